/*
 * Paints a pattern onto a canvas with a brush or with sprinkled powder. The start of a touch picks
 * the pattern colour that the whole stroke works with; then the brush paints from point to point,
 * while powder falls as the finger moves and keeps falling on a timer where it rests. Powder
 * points are in the coordinates of the canvas's sprite. The end or cancellation of a touch stops
 * the timer.
 */
#include "Classes/myComponent/ScribblePatternItem.h"

#include "Classes/codebase/component/scribble/ScribbleUtil.h"
#include "engine/core/Format.h"
#include "engine/core/Random.h"
#include "engine/input/Events.h"
#include "engine/render/TextureCache.h"

namespace pearl {
namespace {

constexpr const char* kBrush = "content/DIY/color/color_brush.png";
constexpr std::string_view kPowderSchedule = "powder_schedule";
constexpr float kPowderInterval = 0.5f;
/// A finger that moves less than this is resting.
constexpr float kRestingDistance = 3;

std::string displayPath(int number) {
    return ScribblePatternItem::getRootPath() + formatted("/%d.png", number);
}

std::string patternPath(int number) {
    return ScribblePatternItem::getRootPath() + formatted("/%da.png", number);
}

}  // namespace

ScribblePatternItem* ScribblePatternItem::create(int number) {
    auto* item = make<ScribblePatternItem>();
    return item->initWithFile(number) ? item : nullptr;
}

bool ScribblePatternItem::initWithFile(int number) {
    display_ = Sprite::createOrEmpty(displayPath(number));
    display_->hide();
    addChild(display_, 1);
    // The display picture, though hidden, gives the item its size, and the pattern node below is
    // created with the same one, so it has to be loaded first.
    setContentSize(display_->getContentSize());

    patternNode_ = ScribblePatternNode::create(getContentSize());
    patternNode_->useBrush(kBrush);
    addChild(patternNode_, 0);
    changeDisplayAndPattern(number);

    // One finger only: a second would choose another region under the first one's stroke.
    Events::get().onTouch(this, {.oneAtATime = true,
                                 .began = [this](Touch* touch) { return touchBegan(touch); },
                                 .moved = [this](Touch* touch) { touchMoved(touch); },
                                 .ended = [this](Touch*) { touchEnded(); },
                                 .cancelled = [this](Touch*) { touchEnded(); }});
    return true;
}

// The item keeps the content size that it got from its first number.
void ScribblePatternItem::changeDisplayAndPattern(int number) {
    number_ = number;
    display_->setTexture(TextureCache::get().load(displayPath(number)));
    patternNode_->setPattern(patternPath(number));
}

void ScribblePatternItem::setType(Type type) {
    type_ = type;
    // A change of type while a finger rests would otherwise leave the powder falling.
    if (type != Type::Powder) unschedule(kPowderSchedule);
}

bool ScribblePatternItem::touchBegan(Touch* touch) {
    const Vec2 location = touch->getLocation();
    const Image& pattern = patternNode_->getPatternImage();
    // The item's origin lies at the middle of the pattern, so half the pattern's size is added: in
    // one of 200 by 100, the local point (0, 0) reads the pixel at (100, 50).
    const Vec2 inPattern = toLocal(location) + pattern.getSize().center();
    patternNode_->setPatternColor(ScribbleUtil::getInstance()->getColor(pattern, inPattern));

    if (type_ == Type::Brush) {
        patternNode_->paint(location);
        return true;
    }
    powderStart_ = picture()->toLocal(location);
    if (!picture()->getContentRect().contains(powderStart_)) return false;
    // The timer only repeats; the call after it drops the first powder at once.
    keepSprinkling(powderStart_);
    sprinkle(powderStart_);
    return true;
}

void ScribblePatternItem::touchMoved(Touch* touch) {
    if (type_ == Type::Powder) return movePowder(touch);
    patternNode_->paint(touch->getLocation(), touch->getPreviousLocation());
}

void ScribblePatternItem::touchEnded() {
    unschedule(kPowderSchedule);
    powderStart_ = {};
}

void ScribblePatternItem::movePowder(Touch* touch) {
    const Vec2 point = picture()->toLocal(touch->getLocation());
    // Small movements near the start still count as the same rest, so the distance is measured
    // from there and not from the last move.
    if (point.distanceTo(powderStart_) > kRestingDistance) unschedule(kPowderSchedule);
    // A slow move with no timer running starts a new rest at this point. After a move of 10, which
    // sprinkles at once and stops the timer, a move of 1 starts it again here.
    if (touch->getDelta().length() < kRestingDistance && !isScheduled(kPowderSchedule)) return keepSprinkling(point);
    unschedule(kPowderSchedule);
    if (picture()->getContentRect().contains(point)) sprinkle(point);
}

void ScribblePatternItem::keepSprinkling(Vec2 point) {
    // The point is fixed when the timer starts, so a finger that moves on needs a new timer.
    scheduleEvery(kPowderSchedule, kPowderInterval, [this, point](float) { sprinkle(point); });
}

void ScribblePatternItem::sprinkle(Vec2 point) {
    // Until a powder picture has been chosen, touches leave no powder.
    if (powderPenName_.empty()) return;
    Sprite* powder = Sprite::createOrEmpty(powderPenName_);
    // A random turn of 0 to 359 degrees keeps repeated powder at one point from looking like a
    // single stamp.
    powder->setRotation(static_cast<float>(Random::next() % 360));
    powder->setPosition(point);
    patternNode_->paint(powder);
}

Sprite* ScribblePatternItem::picture() const {
    return patternNode_->getCanvas()->getSprite();
}

}  // namespace pearl
