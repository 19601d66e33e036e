// Using effects put the use picture into the player's hand. None locks the tool, so its after effect always runs.

#include "Classes/codebase/component/runtimetool/tool_core/ToolManager.h"
#include "Classes/codebase/component/runtimetool/tool_effect/effect/Storyboard.h"
#include "engine/scene/Director.h"

namespace pearl {

using namespace storyboard;

namespace {

/// The use picture takes the place of the other two.
void leaveNothing(Tool* tool) {
    tool->stopToolAction();
    hide({tool->getNormalSprite(), tool->getSelectSprite()});
    tool->getUseSprite()->show();
}

/// The use picture appears, and the select picture fades off the normal one.
void fadeSelect(Tool* tool, float seconds) {
    tool->stopToolAction();
    show({tool->getNormalSprite(), tool->getUseSprite()});
    tool->getSelectSprite()->run(fadeOut(seconds));
}

/// The use picture takes the place of the select picture, and the normal one fades.
void fadeNormal(Tool* tool, float seconds) {
    tool->stopToolAction();
    show({tool->getNormalSprite(), tool->getUseSprite()});
    tool->getSelectSprite()->hide();
    tool->getNormalSprite()->run(fadeOut(seconds));
}

/// For a tool that stays in hand: true when this use takes it up. One that is in hand already goes back if the touch
/// was on the tool itself, and else just works on.
bool takeUp(Tool* tool, bool retake) {
    ToolManager* manager = ToolManager::getInstance();
    if (manager->isActive(tool)) {
        if (!retake) manager->exitActive();
        return false;
    }
    tool->stopToolAction();
    manager->enterActive(tool);
    return true;
}

}  // namespace

// The whole tool leaves the shelf

/// It glides to the finger.
PEARL_EFFECT(Using_1) {
    leaveNothing(tool);
    tool->moveUseToTouchPos(true);
}

/// It glides to the finger, leaning left.
PEARL_EFFECT(Using_6) {
    leaveNothing(tool);
    tiltIntoHand(tool, 0.3f, -45);
}

// A part of it stays

/// The use picture glides to the finger, away from the normal one.
PEARL_EFFECT(Using_2) {
    tool->moveUseToTouchPos(true);
    restore({normal});
    select->hide();
    use->show();
}

/// A use picture that shows already glides to the finger, and turns on its side.
PEARL_EFFECT(Using_4) {
    normal->setOpacity(kOpaque);
    tool->stopToolAction();
    tiltIntoHand(tool, 0.3f, -90);
}

/// The same, leaning left.
PEARL_EFFECT(Using_5) {
    normal->setOpacity(kOpaque);
    tool->stopToolAction();
    tiltIntoHand(tool, 0.3f, -45);
}

/// The use picture is at the finger at once, and the select picture stays on the shelf.
PEARL_EFFECT(Using_7) {
    normal->hide();
    show({select, use});
    tool->moveUseToTouchPos(false);
}

/// The select picture turns clear, and the use picture glides to the finger.
PEARL_EFFECT(MyUsing_2) {
    normal->setOpacity(kOpaque);
    select->setOpacity(0);
    use->show();
    tool->moveUseToTouchPos(true);
}

/// The select picture leaps off like a lid, and the rest glides to the finger.
PEARL_EFFECT(MyUsing_2_3) {
    tool->stopToolAction();
    normal->hide();
    select->run(jumpBy(0.5f, {50, -100}, 100, 1));
    use->show();
    tool->moveUseToTouchPos(true);
}

/// The use picture takes the select picture's place and glides to the finger.
PEARL_EFFECT(MyUsing_3) {
    show({normal, use});
    select->hide();
    tool->moveUseToTouchPos(true);
}

// The select picture fades from the shelf

/// The use picture darts to the finger, leaning left.
PEARL_EFFECT(UsingShadow_3) {
    fadeSelect(tool, 0.15f);
    tiltIntoHand(tool, 0.15f, -45);
}

/// The same, leaning only a little.
PEARL_EFFECT(UsingShadow_3_ext) {
    fadeSelect(tool, 0.15f);
    tiltIntoHand(tool, 0.15f, -15);
}

/// The same, leaning right.
PEARL_EFFECT(UsingShadow_6) {
    fadeSelect(tool, 0.3f);
    tiltIntoHand(tool, 0.15f, 45);
}

/// The same, on its side.
PEARL_EFFECT(UsingShadow_11) {
    fadeSelect(tool, 0.15f);
    tiltIntoHand(tool, 0.15f, -90);
}

/// The use picture is at the finger at once, upright.
PEARL_EFFECT(UsingShadow_5) {
    fadeSelect(tool, 0.15f);
    use->setOpacity(kOpaque);
    tool->moveUseToTouchPos(false);
}

/// The same, and the normal picture goes too.
PEARL_EFFECT(UsingShadow_5_1) {
    fadeSelect(tool, 0.15f);
    normal->hide();
    use->setOpacity(kOpaque);
    tool->moveUseToTouchPos(false);
}

// The normal picture fades from the shelf

/// The use picture glides to the finger, upright.
PEARL_EFFECT(UsingShadow_4) {
    tool->stopToolAction();
    normal->run(fadeOut(0.3f));
    select->hide();
    restore({use});
    tool->moveUseToTouchPos(true);
}

/// The same, leaning left.
PEARL_EFFECT(UsingShadow_7) {
    fadeNormal(tool, 0.3f);
    tiltIntoHand(tool, 0.3f, -45);
}

/// The use picture darts to the finger, leaning right.
PEARL_EFFECT(UsingShadow_8) {
    fadeNormal(tool, 0.15f);
    tiltIntoHand(tool, 0.15f, 45);
}

/// The same, tipped over to the left as if to pour.
PEARL_EFFECT(UsingShadow_9) {
    fadeNormal(tool, 0.3f);
    tiltIntoHand(tool, 0.15f, -120);
}

/// The same, leaning a little to the right.
PEARL_EFFECT(UsingShadow_9_M) {
    fadeNormal(tool, 0.3f);
    tiltIntoHand(tool, 0.15f, 30);
}

/// The same, on its side; the select picture stays as it is.
PEARL_EFFECT(UsingShadow_11_1) {
    tool->stopToolAction();
    normal->run(fadeOut(0.15f));
    use->show();
    tiltIntoHand(tool, 0.15f, -90);
}

// The tool stays in hand between touches; these go with `After_4` and `AfterShadow_2`

/// The use picture glides to the finger, and the select picture swings on the shelf, waiting to be touched.
PEARL_EFFECT(Using_3) {
    if (takeUp(tool, retake)) liftAndSwing(tool);
}

/// The use picture appears in the middle of the screen; the select picture rises, swinging, off its fading shadow.
PEARL_EFFECT(UsingShadow_10) {
    if (!takeUp(tool, retake)) return;
    use->setPosition(tool->toLocal(Director::get().getVisibleSize().center()));
    show({select, use});
    select->run(moveTo(0.4f, tool->getOriginSelect() + Vec2{0, 40}));
    select->run(swing(20, 0.5f));
    normal->run(together(moveTo(0.8f, tool->getOriginDefault() + Vec2{0, -5}), fadeOut(0.6f)));
}

}  // namespace pearl
