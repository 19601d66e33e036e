/*
 * Turns touches into strokes: a stamp where the finger lands, a line for each move and a last
 * stamp where it lifts.
 */
#include "Classes/codebase/component/scribble/ScribbleTouchNode.h"

#include "engine/input/Events.h"

namespace pearl {
namespace {

constexpr int kTouchPriority = 1;

}  // namespace

bool ScribbleTouchNode::init(Size size) {
    if (!ScribbleNode::init(size)) return false;
    // `swallowsTouches` is asked once, here rather than in a constructor, where a subclass's
    // override would not be reached yet.
    Events::get().onTouch(this, kTouchPriority,
                          {.swallows = swallowsTouches(),
                           .began = [this](Touch* touch) { return touchBegan(touch); },
                           .moved = [this](Touch* touch) { touchMoved(touch); },
                           .ended = [this](Touch* touch) { touchEnded(touch); },
                           // Left empty, a cancelled touch would end with a stamp.
                           .cancelled = [](Touch*) {}});
    return true;
}

bool ScribbleTouchNode::touchBegan(Touch* touch) {
    if (enabled_) paint(touch->getLocation());
    return enabled_;
}

void ScribbleTouchNode::touchMoved(Touch* touch) {
    // Runs from the new place back to the old, because a stroke leaves out its end: the stamp
    // under the finger is made at once, and the old place already has its own.
    paint(touch->getLocation(), touch->getPreviousLocation());
}

void ScribbleTouchNode::touchEnded(Touch* touch) {
    paint(touch->getLocation());
}

}  // namespace pearl
