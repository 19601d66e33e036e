/*
 * Lets a touch that begins on the visible, enabled sprite drag it by the finger's movements, and
 * reports begin, move and end through callbacks.
 */
#include "Classes/myComponent/FindPosSprite.h"

#include "engine/core/Callback.h"
#include "engine/core/Log.h"
#include "engine/input/Events.h"
#include "engine/render/TextureCache.h"
#include "engine/scene/Director.h"

namespace pearl {

FindPosSprite* FindPosSprite::create(const std::string& file) {
    return createWithSpriteFrame({TextureCache::get().load(file)});
}

FindPosSprite::FindPosSprite(const SpriteFrame& frame) : moveRect_(Rect::from({}, Director::get().getVisibleSize())) {
    setFrame(frame);
    Events::get().onTouch(this, {.oneAtATime = true,
                                 .began = [this](Touch* touch) { return touchBegan(touch); },
                                 .moved = [this](Touch* touch) { touchMoved(touch); },
                                 .ended = [this](Touch*) { touchEnded(); }});
}

bool FindPosSprite::touchBegan(Touch* touch) {
    if (!isVisible() || !enabled_ || !getParent()) return false;
    // The bounding box is in the parent's coordinates, so the touch is converted to those and not
    // to the sprite's own.
    if (!getBoundingBox().contains(getParent()->toLocal(touch->getLocation()))) return false;
    savedZOrder_ = getZOrder();
    callIfSet(onBegin_, this);
    return true;
}

void FindPosSprite::touchMoved(Touch* touch) {
    if (!enabled_) return;
    const Vec2 position = getPosition() + touch->getDelta();
    // A step that would leave the rectangle is dropped whole, not shortened: with a right edge at
    // 100, a sprite at 95 stays there on a move of 10, and the move callback is not called.
    if (!moveRect_.contains(position)) return Log::debug("==== out of range ====");
    setPosition(position);
    callIfSet(onMove_, this);
}

void FindPosSprite::touchEnded() {
    if (!enabled_) return;
    setZOrder(savedZOrder_);
    Log::debug("Vec2(%.f, %.f)", getPosition().x, getPosition().y);
    callIfSet(onEnd_, this);
}

}  // namespace pearl
