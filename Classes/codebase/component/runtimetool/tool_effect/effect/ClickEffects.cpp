// Click effects answer a tap, most with half a second of hopping under the lock.

#include "Classes/codebase/component/runtimetool/tool_effect/effect/Storyboard.h"

namespace pearl {

using namespace storyboard;

namespace {

/// Locks the tool, and undoes a before effect's paling of `picture`.
void beginHop(Tool* tool, Sprite* picture) {
    lockAndStop(tool);
    picture->setOpacity(kOpaque);
}

/// A hidden picture does not hop, and then nothing unlocks the tool.
void hopIfShowing(Tool* tool, Sprite* picture, Vec2 position, float height) {
    if (picture->isVisible()) picture->run(sequence(hopTo(position, height), unlock(tool)));
}

void hopUse(Tool* tool) {
    beginHop(tool, tool->getNormalSprite());
    hopIfShowing(tool, tool->getUseSprite(), tool->getOriginUse(), 30);
}

/// Shows the select picture on the normal one, and lets it hop.
void hopSelectOnShadow(Tool* tool, Vec2 position, float height) {
    beginHop(tool, tool->getNormalSprite());
    show({tool->getNormalSprite(), tool->getSelectSprite()});
    tool->getSelectSprite()->run(hopTo(position, height));
}

/// The normal picture answers the hop, and ends the effect.
void answerWithShadow(Tool* tool, Action* answer) {
    Sprite* normal = tool->getNormalSprite();
    normal->run(sequence(answer, unlock(tool, [=] { show({normal, tool->getSelectSprite()}); })));
}

}  // namespace

// One picture hops

/// The use picture, which must be showing.
PEARL_EFFECT(Click_1) {
    hopUse(tool);
}

/// The same.
PEARL_EFFECT(Click_4) {
    hopUse(tool);
}

/// The select picture, which must be showing. It may still be fading back in after a use, and the hop stops that
/// fade, so it hops whole.
PEARL_EFFECT(Click_1_1) {
    beginHop(tool, normal);
    select->setOpacity(kOpaque);
    hopIfShowing(tool, select, tool->getOriginSelect(), 30);
}

/// The normal picture, which must be showing, to the use picture's place.
PEARL_EFFECT(MyClick_1) {
    beginHop(tool, normal);
    hopIfShowing(tool, normal, tool->getOriginUse(), 20);
}

/// The select picture, which must be showing, to the use picture's place.
PEARL_EFFECT(MyClick_2) {
    beginHop(tool, select);
    hopIfShowing(tool, select, tool->getOriginUse(), 20);
}

/// The select picture, standing in for the normal one, to the use picture's place.
PEARL_EFFECT(Click_2) {
    beginHop(tool, normal);
    normal->hide();
    select->show();
    select->run(sequence(hopTo(tool->getOriginUse(), 30), unlock(tool, [=] {
                             normal->show();
                             select->hide();
                         })));
}

/// The select picture, over a still shadow, to the use picture's place.
PEARL_EFFECT(ClickShadow_3) {
    beginHop(tool, normal);
    show({normal, select});
    hopIfShowing(tool, select, tool->getOriginUse(), 30);
}

// A picture hops, and its shadow answers

/// The select picture hops and the normal one dips, both to the use picture's place.
PEARL_EFFECT(ClickShadow_1) {
    hopSelectOnShadow(tool, tool->getOriginUse(), 30);
    answerWithShadow(tool, hopTo(tool->getOriginUse(), -30));
}

/// The same, half as high.
PEARL_EFFECT(MyClickShadow_1) {
    hopSelectOnShadow(tool, tool->getOriginUse(), 15);
    answerWithShadow(tool, hopTo(tool->getOriginUse(), -15));
}

/// The select picture hops, and the normal one shrinks beneath each hop.
PEARL_EFFECT(MyClick_3) {
    hopSelectOnShadow(tool, tool->getOriginSelect(), 30);
    answerWithShadow(tool, repeat(2, sequence(scaleBy(0.125f, 0.5f), scaleBy(0.125f, 2))));
}

/// The use picture hops and the normal one dips; then all three show.
PEARL_EFFECT(ClickShadow_1_1) {
    beginHop(tool, normal);
    show({normal, use});
    select->hide();
    use->run(hopTo(tool->getOriginUse(), 30));
    answerWithShadow(tool, hopTo(tool->getOriginDefault(), -30));
}

/// The use picture, which must be showing, hops and the select picture dips.
PEARL_EFFECT(ClickShadow_2) {
    beginHop(tool, normal);
    if (!use->isVisible()) return;
    use->run(sequence(hopTo(tool->getOriginUse(), 30), call([=] { normal->setOpacity(kOpaque); })));
    select->run(sequence(hopTo(tool->getOriginSelect(), -30), unlock(tool)));
}

// Nothing hops

/// The normal picture stops being pale.
PEARL_EFFECT(Click_3) {
    tool->stopToolAction();
    normal->setOpacity(kOpaque);
}

/// The normal and select pictures change places, like a switch.
PEARL_EFFECT(Click_Switch_1) {
    select->setVisible(!select->isVisible());
    normal->setVisible(!normal->isVisible());
}

}  // namespace pearl
