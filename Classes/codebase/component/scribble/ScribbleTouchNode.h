#pragma once

#include "Classes/codebase/component/scribble/ScribbleNode.h"

namespace pearl {

class Touch;

/// A canvas that paints under the finger. Until it is disabled it takes every touch that no node has swallowed,
/// anywhere on the screen, and whether or not it is on stage.
class ScribbleTouchNode : public ScribbleNode {
public:
    static ScribbleTouchNode* create(Size size) { return makeAndInit<ScribbleTouchNode>(size); }

    bool init(Size size) override;

    bool isEnabled() const { return enabled_; }
    /// For good: from now on it is painted only through `paint`.
    void disable() { enabled_ = false; }

protected:
    virtual bool swallowsTouches() const { return true; }
    virtual bool touchBegan(Touch* touch);
    virtual void touchMoved(Touch* touch);
    virtual void touchEnded(Touch* touch);

private:
    bool enabled_ = true;
};

}  // namespace pearl
