// Default effects lay a tool's pictures out, once, and save where they stand for the other effects to return to.

#include "Classes/codebase/component/runtimetool/tool_effect/effect/Storyboard.h"

namespace pearl {

using namespace storyboard;

namespace {

constexpr Vec2 kTopCentre{0.5f, 1};
constexpr Vec2 kBottomCentre{0.5f, 0};

/// Lays that point of the picture on the same point of the tool, whatever the picture's anchor.
void align(const Tool* tool, Sprite* picture, Vec2 point) {
    picture->setPosition(tool->getContentSize().at(point) + picture->getContentSize().at(picture->getAnchor() - point));
}

Vec2 anchorOffset(const Sprite* picture) {
    return picture->getContentSize().at(picture->getAnchor());
}

/// Shows the normal picture, and the use picture standing on the same ground with its anchor at `x`.
void standUseAt(Tool* tool, float x) {
    Sprite* use = tool->getUseSprite();
    show({tool->getNormalSprite(), use});
    use->setPosition({x, anchorOffset(use).y});
    tool->saveOriginPos();
}

/// Shows the normal picture, and the use picture low in front of it.
void layUseInFront(Tool* tool, float drop) {
    const Vec2 middle = tool->getNormalSprite()->getPosition();
    show({tool->getNormalSprite(), tool->getUseSprite()});
    tool->getSelectSprite()->hide();
    tool->getUseSprite()->setPosition({middle.x, middle.y * 0.4f - drop});
    tool->saveOriginPos();
}

}  // namespace

/// The normal picture alone.
PEARL_EFFECT(Default_1) {
    tool->saveOriginPos();
}

/// The use picture stands at the tool's right edge.
PEARL_EFFECT(Default_2) {
    select->hide();
    standUseAt(tool, tool->getContentSize().width);
}

/// The use picture stands in front of the tool's right half.
PEARL_EFFECT(Default_2_2) {
    standUseAt(tool, tool->getContentSize().width * 0.7f);
}

/// The select picture sits high above the tool's foot, like a lid.
PEARL_EFFECT(Default_2_3) {
    show({normal, select});
    use->hide();
    select->setPosition({tool->getContentSize().width / 2, 210});
    tool->saveOriginPos();
}

/// The use picture stands just clear of the tool, to its right.
PEARL_EFFECT(Default_3) {
    select->hide();
    standUseAt(tool, tool->getContentSize().width + anchorOffset(use).x + 5);
}

/// The use picture lies centred on the normal one.
PEARL_EFFECT(Default_4) {
    show({normal, use});
    select->hide();
    align(tool, use, kMiddle);
    tool->saveOriginPos();
}

/// The select picture lies on the normal one, its shadow.
PEARL_EFFECT(DefaultShadow_1) {
    show({normal, select});
    tool->saveOriginPos();
}

/// All three pictures, centred on each other.
PEARL_EFFECT(DefaultShadow_3) {
    align(tool, select, kMiddle);
    align(tool, use, kMiddle);
    tool->saveOriginPos();
    show({normal, select, use});
}

/// The select picture on its shadow; the use picture will start from there.
PEARL_EFFECT(DefaultShadow_4) {
    show({normal, select});
    use->setPosition(select->getPosition());
    tool->saveOriginPos();
}

/// The select picture on its shadow, wherever that is.
PEARL_EFFECT(DefaultShadow_4_2) {
    show({normal, select});
    select->setPosition(normal->getPosition());
    tool->saveOriginPos();
}

/// The use picture lies low in front of the tool.
PEARL_EFFECT(DefaultShadow_4_3) {
    layUseInFront(tool, 3);
}

/// The same, lower still.
PEARL_EFFECT(DefaultShadow_4_4) {
    layUseInFront(tool, 15);
}

/// The select and use pictures hang together from the tool's top.
PEARL_EFFECT(DefaultShadow_6) {
    show({normal, select, use});
    align(tool, use, kTopCentre);
    select->setAnchor(use->getAnchor());
    select->setPosition(use->getPosition());
    tool->saveOriginPos();
}

/// The select picture at the tool's top, the use picture at its foot.
PEARL_EFFECT(DefaultShadow_7) {
    show({normal, select, use});
    align(tool, select, kTopCentre);
    align(tool, use, kBottomCentre);
    tool->saveOriginPos();
}

/// The select picture at the tool's foot; the use picture will start from there.
PEARL_EFFECT(DefaultShadow_7_1) {
    show({normal, select});
    use->hide();
    align(tool, normal, kTopCentre);
    align(tool, select, kBottomCentre);
    use->setPosition(select->getPosition());
    tool->saveOriginPos();
}

/// The normal picture blinks, asking to be tapped.
PEARL_EFFECT(DefaultNext) {
    normal->show();
    select->hide();
    normal->run(beckon());
    tool->saveOriginPos();
}

/// The normal picture bobs over a pulsing shadow. Saves no origins, so it suits only tools that never return.
PEARL_EFFECT(DefaultNext_2) {
    show({normal, select});
    select->setAnchor({0.5f, 0.1f});
    select->setPosition(select->getPosition() - Vec2{0, 50});
    select->setZOrder(-1);
    normal->run(forever(sequence(moveBy(2, {0, -15}), moveBy(2, {0, 15}))));
    select->run(forever(sequence(scaleTo(2, 1.1f), scaleTo(2, 0.3f))));
}

}  // namespace pearl
