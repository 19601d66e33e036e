#pragma once

#include <functional>
#include <string>

#include "engine/scene/Sprite.h"

namespace pearl {

class Touch;

/// A picture that one finger drags about inside a rectangle.
class FindPosSprite final : public Sprite {
public:
    using Callback = std::function<void(FindPosSprite* sender)>;

    /// Never null: without its picture it is empty, and cannot be hit until it is given a content size.
    static FindPosSprite* create(const std::string& file);
    static FindPosSprite* createWithSpriteFrame(const SpriteFrame& frame) { return make<FindPosSprite>(frame); }

    explicit FindPosSprite(const SpriteFrame& frame);

    /// Switched off during a drag, it ignores the rest of that drag, the end included.
    void setEnable(bool enabled) { enabled_ = enabled; }
    bool isEnabled() const { return enabled_; }
    /// The positions that a drag may take it to; the visible area at first.
    void setMoveRect(const Rect& rect) { moveRect_ = rect; }

    /// The begin callback may raise the sprite: its z-order is put back before the end callback.
    void setBeginCallback(Callback callback) { onBegin_ = std::move(callback); }
    void setMoveCallback(Callback callback) { onMove_ = std::move(callback); }
    void setEndCallback(Callback callback) { onEnd_ = std::move(callback); }

private:
    bool touchBegan(Touch* touch);
    void touchMoved(Touch* touch);
    void touchEnded();

    bool enabled_ = true;
    int savedZOrder_ = 0;
    Rect moveRect_;
    Callback onBegin_;
    Callback onMove_;
    Callback onEnd_;
};

}  // namespace pearl
