#pragma once

#include <functional>

#include "Classes/codebase/component/runtimetool/tool_core/Effect.h"
#include "Classes/codebase/component/runtimetool/tool_core/Tool.h"
#include "engine/action/Actions.h"

/// Defines and registers an effect class. The body that follows is its storyboard, and knows the `tool`, its
/// pictures `normal`, `select` and `use`, and `retake`. Callbacks may hold these: they run on the tool's own pictures.
#define PEARL_EFFECT(Class)                                                                                         \
    class Class final : public Effect {                                                                             \
    public:                                                                                                         \
        PEARL_RUNTIME_CLASS(Class);                                                                                 \
        void execute(Tool* tool, bool retake) override {                                                            \
            play(tool, tool->getNormalSprite(), tool->getSelectSprite(), tool->getUseSprite(), retake);             \
        }                                                                                                           \
                                                                                                                    \
    private:                                                                                                        \
        static void play(Tool*, Sprite*, Sprite*, Sprite*, bool);                                                   \
    };                                                                                                              \
    PEARL_REGISTER(Class);                                                                                          \
    void Class::play([[maybe_unused]] Tool* tool, [[maybe_unused]] Sprite* normal, [[maybe_unused]] Sprite* select, \
                     [[maybe_unused]] Sprite* use, [[maybe_unused]] bool retake)

/// The words that several effects share.
namespace pearl::storyboard {

void show(std::initializer_list<Node*> pictures);
void hide(std::initializer_list<Node*> pictures);
/// Shows them at full opacity.
void restore(std::initializer_list<Node*> pictures);

void lockAndStop(Tool* tool);
/// The last step of a locked effect: whatever it has left to do, then the unlock.
Action* unlock(Tool* tool, std::function<void()> lastTouches = {});

/// Two hops in half a second; those of a negative height dip.
Action* hopTo(Vec2 position, float height);
/// Moves there, turning upright in the first 0.3 s.
Action* straightenTo(float seconds, Vec2 position);
/// Rocks from side to side without end, reaching the first side after `quarter` seconds.
Action* swing(float degrees, float quarter);
/// Dims and brightens without end, to catch the eye.
Action* beckon();

/// The select picture takes the normal one's place, rises and swings, while the use picture glides to the finger.
void liftAndSwing(Tool* tool);
/// The use picture glides to the finger, and tilts even when there is none.
void tiltIntoHand(Tool* tool, float seconds, float degrees);

}  // namespace pearl::storyboard
