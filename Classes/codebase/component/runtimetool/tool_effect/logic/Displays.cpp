/*
 * Plays an action on a display that is off stage, and takes it off again before calling `done`.
 */
#include "Classes/codebase/component/runtimetool/tool_effect/logic/Displays.h"

#include "engine/action/Actions.h"
#include "engine/scene/Node.h"

namespace pearl {

void animateDisplay(Node* display, Action* action, std::function<void()> done) {
    // This also drops the last step of an animation under way: its `done` never runs and its
    // display stays on stage, hence the test below.
    display->stopAllActions();
    if (!display->isOnStage()) display->onEnter();
    display->run(sequence(action, call([display, done = std::move(done)] {
                              display->onExit();
                              if (done) done();
                          })));
}

}  // namespace pearl
