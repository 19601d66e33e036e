// A bottle: the select picture is its cap, which pops off while the bottle is in use.

#include "Classes/codebase/component/runtimetool/tool_effect/effect/Storyboard.h"

namespace pearl {

using namespace storyboard;

namespace {

constexpr int kPopTag = 1;
constexpr float kPopSeconds = 0.5f;
constexpr Vec2 kPopStep{50, -40};
constexpr float kPopHeight = 100;
/// The middle of the cap within its picture, which has the size of the whole bottle.
constexpr Vec2 kCapPivot{0.5f, 0.736f};

Action* popOff() {
    return together(rotateBy(kPopSeconds, 360), jumpBy(kPopSeconds, kPopStep, kPopHeight, 1));
}

Action* spinBack(Action* leap) {
    return together(rotateBy(kPopSeconds, -360), leap);
}

Action* closeAndUnlock(Tool* tool) {
    return unlock(tool, [tool] {
        Sprite* cap = tool->getSelectSprite();
        cap->setAnchor(kMiddle);
        cap->setPosition(tool->getOriginSelect());
        // A pop that was stopped halfway has left it askew.
        cap->setRotation(0);
    });
}

}  // namespace

/// The cap sits over the bottle.
PEARL_EFFECT(DefaultBottleLogic_1) {
    show({normal, select});
    tool->saveOriginPos();
}

/// The cap sits in the bottle, like a stopper.
PEARL_EFFECT(DefaultBottleLogic_2) {
    show({normal, select});
    normal->setZOrder(select->getZOrder() + 1);
    tool->saveOriginPos();
}

/// The cap somersaults off, and the bottle glides to the finger.
PEARL_EFFECT(UsingBottleLogic_1) {
    tool->stopToolAction();
    restore({use});
    normal->hide();
    select->setAnchor(kCapPivot);
    select->run(tagged(kPopTag, popOff()));
    tiltIntoHand(tool, 0.3f, -15);
}

/// The bottle glides home, and the cap somersaults back on once it has landed.
PEARL_EFFECT(AfterBottleLogic_1) {
    tool->setActionLock(true);
    use->stopAllActions();
    use->run(sequence(straightenTo(0.3f, tool->getOriginUse()), call([=] {
                          normal->show();
                          use->hide();
                      })));
    select->run(sequence(delay(select->isRunningAction(kPopTag) ? kPopSeconds : 0),
                         spinBack(jumpTo(kPopSeconds, tool->getOriginSelect(), kPopHeight, 1)), closeAndUnlock(tool)));
}

/// The cap somersaults off and on again.
PEARL_EFFECT(ClickBottleLogic_1) {
    tool->setActionLock(true);
    select->setAnchor(kCapPivot);
    select->run(sequence(popOff(), spinBack(jumpBy(kPopSeconds, -kPopStep, kPopHeight, 1)), closeAndUnlock(tool)));
}

}  // namespace pearl
