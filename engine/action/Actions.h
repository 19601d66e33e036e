#pragma once

#include <functional>
#include <string>
#include <vector>

#include "engine/action/Action.h"
#include "engine/core/Color.h"
#include "engine/core/Geometry.h"

/// The words of a storyboard: `node->run(sequence(moveTo(0.5f, home), fadeOut(0.2f), call([this] { ... })))`.
/// Times are seconds and angles clockwise degrees. Each starts from the state that the node has when its turn comes.
namespace pearl {

IntervalAction* moveTo(float seconds, Vec2 position);
/// Adds to whatever else moves the node meanwhile, as `jumpBy` does.
IntervalAction* moveBy(float seconds, Vec2 step);
IntervalAction* jumpTo(float seconds, Vec2 position, float height, int jumps);
IntervalAction* jumpBy(float seconds, Vec2 step, float height, int jumps);

/// Takes the shorter way round.
IntervalAction* rotateTo(float seconds, float degrees);
IntervalAction* rotateBy(float seconds, float degrees);

IntervalAction* scaleTo(float seconds, float scale);
IntervalAction* scaleTo(float seconds, float scaleX, float scaleY);
IntervalAction* scaleBy(float seconds, float factor);

IntervalAction* fadeTo(float seconds, int opacity);
IntervalAction* fadeIn(float seconds);
IntervalAction* fadeOut(float seconds);
IntervalAction* tintTo(float seconds, Color color);
/// Hides and shows the node, and leaves it as it was.
IntervalAction* blink(float seconds, int times);

/// Shows the pictures on a sprite one after the other, and stays on the last. Each is loaded when its turn comes.
IntervalAction* flipThrough(std::vector<std::string> pictures, float secondsEach);
/// Fills or empties a `ProgressPicture`.
IntervalAction* progressTo(float seconds, float percent);

IntervalAction* delay(float seconds);
IntervalAction* eased(Ease ease, IntervalAction* action);

/// The function goes with the action's node, so it may hold that node, or whoever owns it, by a plain pointer.
Action* call(std::function<void()> function);
Action* hideSelf();
Action* removeSelf();

Action* sequence(const std::vector<Action*>& steps);
/// Lasts as long as the longest of them.
Action* together(const std::vector<Action*>& parts);
Action* repeat(int times, Action* action);
Action* forever(Action* action);
/// For `Node::isRunningAction` and `Node::stopAction`.
Action* tagged(int tag, Action* action);

template <std::derived_from<Action>... Steps>
Action* sequence(Steps*... steps) {
    return sequence(std::vector<Action*>{steps...});
}

template <std::derived_from<Action>... Parts>
Action* together(Parts*... parts) {
    return together(std::vector<Action*>{parts...});
}

}  // namespace pearl
