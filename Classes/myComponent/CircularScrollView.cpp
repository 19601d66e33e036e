/*
 * Moves a row of items as a closed ring. Finger drags, glides, snaps and scrolls to an item end in
 * moveItems, which shifts the items by one distance and wraps those past a bound. The cell width,
 * ring width and bounds that this relies on come from layOut. A release starts a glide, which
 * slows frame by frame and then hands over to the snap, while scrollToItem stops these movements
 * before it starts its own.
 */
#include "Classes/myComponent/CircularScrollView.h"

#include <algorithm>

#include "engine/core/Callback.h"
#include "engine/core/Log.h"

namespace pearl {
namespace {

constexpr std::string_view kGlide = "glide";
constexpr std::string_view kSnap = "snap";
constexpr std::string_view kScroll = "scroll";
/// How far a snap moves in a frame.
constexpr float kSnapStep = 3;

}  // namespace

CircularScrollView* CircularScrollView::create(Size size) {
    auto* strip = make<CircularScrollView>();
    return strip->initWithSize(size) ? strip : nullptr;
}

bool CircularScrollView::initWithSize(Size size) {
    setViewSize(size);
    setTouchEnable(true);
    return true;
}

// The new space takes effect at the next layout, which also puts the items back in their starting
// cells.
void CircularScrollView::setSpace(float space) {
    space_ = space;
    markLayoutDirty();
}

// The x is kept even when snapping is off, since scrollToItem aims at it too.
void CircularScrollView::setEnableAdjust(bool on, float x) {
    snaps_ = on;
    snapX_ = x;
}

void CircularScrollView::scrollToItem(long index, float duration) {
    Node* target = getItemNode(index);
    if (!target) return Log::debug("CircularScrollView : %s : index is out of range", __func__);
    // The distance below is measured from the item's position, which is out of date until a
    // pending layout has run.
    layOutIfDirty();
    for (const std::string_view movement : {kGlide, kSnap, kScroll}) unschedule(movement);

    const float speed = speedFor(std::abs(snapX_ - target->getPosition().x), duration);
    if (speed == 0) return;
    scheduleEveryFrame(kScroll,
                       [this, item = Weak<Node>(target), speed](float seconds) { stepTowards(item, speed * seconds); });
}

bool CircularScrollView::touchBegin(Touch*) {
    leftView_ = false;
    velocity_ = 0;
    unschedule(kScroll);
    return true;
}

void CircularScrollView::touchMove(Touch* touch) {
    // Once the finger has left the view, the strip stops following it until the next touch, even
    // if it comes back, and the release then skips the glide.
    leftView_ = leftView_ || !getViewRect().contains(touch->getLocation());
    if (!leftView_) handleMoveLogic(touch);
    trackPress(touch);
}

void CircularScrollView::touchEnd(Touch*) {
    // Started before the callback, so that a scroll which it asks for takes over.
    if (glides_ && !leftView_) {
        scheduleEveryFrame(kGlide, [this](float) { glide(); });
    } else {
        startSnap();
    }
    const long index = releasePress();
    if (index > 0) callIfSet(onItemClick_, this, index);
}

void CircularScrollView::handleMoveLogic(Touch* touch) {
    // The glide starts from the distance of the last move, so a finger that was slow at the end
    // gives a short one.
    velocity_ = touch->getDelta().x;
    moveItems(velocity_);
}

void CircularScrollView::layOut() {
    Size cell;
    for (const Node* item : items()) {
        cell.width = std::max(cell.width, item->getContentSize().width);
        cell.height = std::max(cell.height, item->getContentSize().height);
    }
    cellWidth_ = cell.width + space_;
    ringWidth_ = cellWidth_ * static_cast<float>(items().size());
    setViewSize({std::max(getViewSize().width, cellWidth_), std::max(getViewSize().height, cell.height)});

    // The last item waits in the cell left of the first, unless it is the first.
    const float leftmost = cellWidth_ * (items().size() > 1 ? -0.5f : 0.5f);
    const float y = getViewSize().height / 2;
    float cells = 0.5f;
    for (Node* item : items()) item->setPosition({cellWidth_ * cells++, y});
    if (!items().empty()) items().back()->setPosition({leftmost, y});
    // The bounds lie one cell further apart than the ring is wide, so an item that has just
    // wrapped does not jump back at a small reversal. With five cells of 100, the items start at
    // 50, 150, 250, 350 and -50, and the bounds are -150 and 450.
    leftBound_ = leftmost - cellWidth_;
    rightBound_ = leftmost + ringWidth_;
}

float CircularScrollView::wrapped(float x) const {
    // Without a layout or without items the width is zero, and the divisions below would fail.
    if (ringWidth_ <= 0) return x;
    // The rounding up takes off as many whole rings as a long move needs. With a ring of 500 and a
    // right bound of 450, 460 becomes -40.
    if (x > rightBound_) return x - ringWidth_ * std::ceil((x - rightBound_) / ringWidth_);
    if (x < leftBound_) return x + ringWidth_ * std::ceil((leftBound_ - x) / ringWidth_);
    return x;
}

void CircularScrollView::moveItems(float distance) {
    for (Node* item : items()) item->setPosition({wrapped(item->getPosition().x + distance), item->getPosition().y});
    callIfSet(onScroll_);
}

void CircularScrollView::glide() {
    velocity_ *= kGlideFriction;
    if (std::abs(velocity_) <= kGlideRest) {
        unschedule(kGlide);
        startSnap();
    }
    moveItems(velocity_);
}

void CircularScrollView::startSnap() {
    if (snaps_) scheduleEveryFrame(kSnap, [this](float) { snap(); });
}

void CircularScrollView::snap() {
    float distance = 0;
    for (const Node* item : items()) {
        const float toSnap = snapX_ - item->getPosition().x;
        // Only an item within half a cell of the goal counts; if there is none, the distance stays
        // 0 and the snap ends. From a distance of 10 it takes steps of 3, 3, 3 and 1.
        if (std::abs(toSnap) <= cellWidth_ / 2) distance = toSnap;
    }
    if (std::abs(distance) <= kSnapStep) unschedule(kSnap);
    moveItems(std::clamp(distance, -kSnapStep, kSnapStep));
}

void CircularScrollView::stepTowards(Node* target, float reach) {
    // The item may have been destroyed or moved to another parent since the scroll began.
    if (!target || target->getParent() != this) return unschedule(kScroll);
    layOutIfDirty();
    const float x = target->getPosition().x;
    const bool arrives = std::abs(snapX_ - x) <= reach + kArrivalTolerance;
    // The last step is exactly the remaining distance, so a long frame cannot overshoot the goal.
    const float step = arrives ? snapX_ - x : std::copysign(reach, snapX_ - x);
    // An item that wraps on its way would go round for ever: the goal lies beyond the ring.
    if (arrives || wrapped(x + step) != x + step) unschedule(kScroll);
    moveItems(step);
}

}  // namespace pearl
