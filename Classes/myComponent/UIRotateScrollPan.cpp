/*
 * Turns a wheel of items under the finger, lets it coast to a stop and reports which item stands
 * at the marker. The touch handlers turn the wheel and leave flags, a hold time and a release
 * speed; each frame's update then coasts, hands out the places and looks up the selection, in that
 * order, so that the selection matches the places of the same frame. Rotation counts clockwise and
 * item angles counter-clockwise, so an item stands on the screen at its angle minus the rotation.
 */
#include "Classes/myComponent/UIRotateScrollPan.h"

#include <algorithm>

#include "engine/core/Callback.h"
#include "engine/core/Log.h"
#include "engine/input/Events.h"

namespace pearl {
namespace {

constexpr int kWheelZOrder = 100;
constexpr int kFullTurn = 360;
/// How far from the hub a touch counts, in radii.
constexpr float kReach = 1.2f;
// Shorter moves are not lost: the last point stays until the finger is this far from it.
constexpr float kShortestDrag = 3;
// With a grip of 0.5, a finger travel of 10 turns the wheel by one degree.
constexpr float kDistancePerDegree = 5;
/// The share of the finger's travel that a drag passes on to the wheel.
constexpr float kGrip = 0.5f;
constexpr float kTopSpeed = 1000;
// A release at 1000 stops after 1.25 seconds and a distance of about 625, or 125 degrees.
constexpr float kDeceleration = 800;

/// The remainder that is never negative.
int modulo(int value, int divisor) {
    // % keeps the sign of the value: -1 % 8 is -1, and adding 8 before the second % gives 7.
    return (value % divisor + divisor) % divisor;
}

}  // namespace

UIRotateScrollPan* UIRotateScrollPan::create(const std::string& format, float radius, float step, int from, int to) {
    auto* picker = make<UIRotateScrollPan>();
    return picker->initWithFileNames(format, radius, step, from, to) ? picker : nullptr;
}

UIRotateScrollPan* UIRotateScrollPan::create(const std::vector<Ref<Node>>& items, float radius, float step) {
    auto* picker = make<UIRotateScrollPan>();
    return picker->initWithItems(items, radius, step) ? picker : nullptr;
}

bool UIRotateScrollPan::initWithFileNames(const std::string& format, float radius, float step, int from, int to) {
    std::vector<Ref<Node>> sprites;
    for (int number = from; number <= to; ++number) sprites.emplace_back(Sprite::create(formatted(format, number)));
    return initWithItems(sprites, radius, step);
}

bool UIRotateScrollPan::initWithItems(const std::vector<Ref<Node>>& items, float radius, float step) {
    // snap() and refillPlaces() divide by the step.
    if (step <= 0) return false;
    radius_ = radius;
    step_ = step;
    wheel_ = Node::create();
    addChild(wheel_, kWheelZOrder);
    for (Node* node : items) {
        if (!node) continue;
        // Counts only the items kept, so a null entry leaves no gap in the tags and selection
        // numbers.
        const int position = static_cast<int>(items_.size());
        wheel_->addChild(node, 0, position);
        Item& item = items_.emplace_back(Item{node});
        place(item, position);
        node->setVisible(item.angle <= kFullTurn);
    }

    scheduleEveryFrame("update", [this](float seconds) { update(seconds); });
    Events::get().onTouch(wheel_, {.swallows = false,
                                   .oneAtATime = true,
                                   .began = [this](Touch* touch) { return touchBegan(touch); },
                                   .moved = [this](Touch* touch) { touchMoved(touch); },
                                   .ended = [this](Touch* touch) { touchEnded(touch); },
                                   .cancelled = [this](Touch*) { touching_ = false; }});
    return true;
}

void UIRotateScrollPan::setBg(const std::string& file, Vec2 position) {
    if (background_) {
        background_->setPicture(file);
        return;
    }
    background_ = Sprite::createOrEmpty(file);
    background_->setPosition(position);
    addChild(background_);
}

void UIRotateScrollPan::autoRotateWithSpeed(float speed) {
    coasting_ = true;
    coastTime_ = 0;
    // With zero or less, the next frame just snaps the wheel.
    releaseSpeed_ = speed;
}

bool UIRotateScrollPan::touchBegan(Touch* touch) {
    if (!isVisibleWithAncestors() || wheel_->toLocal(touch->getLocation()).length() > radius_ * kReach) return false;
    touching_ = true;
    touchTime_ = 0;
    coasting_ = false;
    lastTouchPoint_ = touch->getLocation();
    return true;
}

void UIRotateScrollPan::touchMoved(Touch* touch) {
    const float distance = lastTouchPoint_.distanceTo(touch->getLocation());
    if (distance < kShortestDrag) return;
    const Vec2 from = wheel_->toLocal(touch->getPreviousLocation());
    const Vec2 to = wheel_->toLocal(touch->getLocation());
    // The sign of the cross product gives the direction: from (1, 0) to (0, -1) it is -1, which is
    // clockwise.
    clockwise_ = from.x * to.y < from.y * to.x;
    turnBy(distance * kGrip);
    lastTouchPoint_ = touch->getLocation();
}

void UIRotateScrollPan::touchEnded(Touch* touch) {
    touching_ = false;
    const float distance = touch->getStartLocation().distanceTo(touch->getLocation());
    // The mean speed over the whole touch: 300 in 0.25 seconds is 1200, cut to 1000. The time
    // grows only in update(), so it is still 0 for a touch that ends before the next frame, and
    // must not be divided by.
    autoRotateWithSpeed(touchTime_ > 0 ? std::min(distance / touchTime_, kTopSpeed) : kTopSpeed);
    Log::debug("%s : %f", "operator()", releaseSpeed_);
}

void UIRotateScrollPan::update(float seconds) {
    if (coasting_) coast(seconds);
    if (touching_) touchTime_ += seconds;
    refillPlaces();
    updateSelection();
}

void UIRotateScrollPan::coast(float seconds) {
    // The speed at the middle of the frame gives the exact distance under steady braking, whatever
    // the frame rate. From 1000, a first frame of 0.1 seconds turns by 960 * 0.1 = 96.
    const float meanSpeed = releaseSpeed_ - kDeceleration * (coastTime_ + seconds / 2);
    coastTime_ += seconds;
    coasting_ = releaseSpeed_ > kDeceleration * coastTime_;
    if (coasting_) {
        turnBy(meanSpeed * seconds);
    } else {
        snap();
    }
}

void UIRotateScrollPan::turnBy(float distance) {
    wheel_->setRotation(wheel_->getRotation() + (clockwise_ ? distance : -distance) / kDistancePerDegree);
}

void UIRotateScrollPan::snap() {
    // Rotation plus marker must be a multiple of the step. With marker 90, step 45 and rotation
    // 100, 190 rounds to 180 and the wheel settles at 90.
    wheel_->setRotation(std::round((wheel_->getRotation() + marker_) / step_) * step_ - marker_);
}

void UIRotateScrollPan::place(Item& item, int slot) const {
    // Slots may be negative or lie beyond one turn. The angle keeps the full value, and only the
    // position is reduced to a single turn.
    item.angle = static_cast<int>(static_cast<float>(slot) * step_);
    const float radians = toRadians(static_cast<float>(item.angle % kFullTurn));
    item.node->setPosition(Vec2{std::cos(radians), std::sin(radians)} * radius_);
}

void UIRotateScrollPan::refillPlaces() {
    const int places = static_cast<int>(kFullTurn / step_);
    const int count = static_cast<int>(items_.size());
    if (places >= count) return;

    // Slots go on round the wheel without end, and the items take them in turn.
    const int first = static_cast<int>(wheel_->getRotation() / step_) - places / 2;
    for (const Item& item : items_) item.node->hide();
    // At rotation 90 with step 45 and 10 items, slots -2 to 5 are filled, and slot -2 shows item
    // 8. There are fewer places than items here, so no item is asked to stand in two places.
    for (int slot = first; slot < first + places; ++slot) {
        Item& item = items_[modulo(slot, count)];
        place(item, slot);
        item.node->show();
    }
}

void UIRotateScrollPan::updateSelection() {
    const auto atMarker = std::ranges::find_if(items_, [this](const Item& item) {
        const int angle = modulo(static_cast<int>(static_cast<float>(item.angle) - wheel_->getRotation()), kFullTurn);
        return item.node->isVisible() && std::abs(static_cast<float>(angle) - marker_) <= step_ / 2;
    });
    const int position = static_cast<int>(atMarker - items_.begin());
    if (atMarker == items_.end() || position == selected_) return;
    // Stored before the callback, so getSelected() already agrees with the position it is given.
    selected_ = position;
    Log::debug("%s : %d selected", "_updateMakerSelected", position);
    callIfSet(onRotate_, this, position);
}

}  // namespace pearl
