/*
 * Gives the effects their shared steps. Some functions change the tool or its pictures at once,
 * while those that return an `Action*` only build one, which does nothing until a picture runs it.
 * `lockAndStop` and `unlock` form a pair: the first locks at once, the second only when its action
 * is reached.
 */
#include "Classes/codebase/component/runtimetool/tool_effect/effect/Storyboard.h"

namespace pearl::storyboard {

void show(std::initializer_list<Node*> pictures) {
    for (Node* picture : pictures) picture->show();
}

void hide(std::initializer_list<Node*> pictures) {
    for (Node* picture : pictures) picture->hide();
}

void restore(std::initializer_list<Node*> pictures) {
    for (Node* picture : pictures) picture->setOpacity(kOpaque);
    show(pictures);
}

void lockAndStop(Tool* tool) {
    tool->setActionLock(true);
    tool->stopToolAction();
}

Action* unlock(Tool* tool, std::function<void()> lastTouches) {
    // The tool is still locked while `lastTouches` runs; an empty one is skipped.
    return call([tool, lastTouches = std::move(lastTouches)] {
        if (lastTouches) lastTouches();
        tool->setActionLock(false);
    });
}

Action* hopTo(Vec2 position, float height) {
    return jumpTo(0.5f, position, height, 2);
}

Action* straightenTo(float seconds, Vec2 position) {
    return together(moveTo(seconds, position), rotateTo(0.3f, 0));
}

Action* swing(float degrees, float quarter) {
    // The middle turn covers twice the angle, so it gets twice the time and the speed stays even.
    // `swing(15, 1)` takes 1 s to 15 degrees, 2 s to -15 and 1 s back to 0.
    return forever(sequence(rotateTo(quarter, degrees), rotateTo(2 * quarter, -degrees), rotateTo(quarter, 0)));
}

Action* beckon() {
    return forever(sequence(delay(0.25f), fadeTo(0.85f, 25), delay(0.25f), fadeIn(0.85f)));
}

void liftAndSwing(Tool* tool) {
    Sprite* select = tool->getSelectSprite();
    tool->stopToolAction();
    tool->getNormalSprite()->hide();
    show({select, tool->getUseSprite()});
    select->run(sequence(moveTo(0.5f, tool->getOriginSelect() + Vec2{0, 20}), swing(15, 1)));
    tool->moveUseToTouchPos(true);
}

void tiltIntoHand(Tool* tool, float seconds, float degrees) {
    tool->glideUseToTouch(seconds);
    tool->getUseSprite()->run(rotateTo(seconds, degrees));
}

}  // namespace pearl::storyboard
