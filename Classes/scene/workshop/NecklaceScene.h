#pragma once

#include "Classes/scene/workshop/BeadRow.h"
#include "Classes/scene/workshop/WorkshopScene.h"
#include "engine/input/Events.h"

namespace pearl {

/// The necklace workshop: a chain, a pendant, and then beads, which can be set between others, moved and taken off.
class NecklaceScene final : public WorkshopScene {
public:
    static NecklaceScene* create() { return makeAndInit<NecklaceScene>(); }
    static Scene* scene() { return Scene::create(create()); }

    NecklaceScene();
    bool init();

    const BeadRow& getBeads(BeadRow::Side side) const { return side == BeadRow::Side::Left ? left_ : right_; }
    /// 1 on the ellipse that the beads run on, less inside it.
    float countPositionInEllipse(Vec2 point) const;
    /// Stores a picture of the necklace, for the makeover to offer.
    void saveNecklace();

    void onButtonClick(Node* sender, TouchEvent event) override;
    bool onBackKeyDown() override { return !blocked_; }

private:
    static _ccEllipseConfig initPath();

    void onFirstEntry() override;
    void initNecklace();
    bool isThreading() const { return getCategory() == "bead"; }
    Skin* dress(long index);

    void itemClick(CircularScrollView* strip, long index) override;
    void itemMoveCallback(long, Vec2 point) { dragPoint_ = point; }
    void itemEndCallback(long index, Vec2 point) override;
    void onStepChanged() override;
    DesignerLayer* createDesigner() const override;
    int getNewestDesign() const override;

    void detectedItemPosition();
    void dropBead(long number, Vec2 point);
    void addLeftBead(long number) { addBead(left_, number); }
    void addRightBead(long number) { addBead(right_, number); }
    void addBead(BeadRow& row, long number);
    Sprite* createBead(long number);

    bool pickBead(Touch* touch);
    void moveBead(Touch* touch);
    void releaseBead();

    const _ccEllipseConfig ellipse_ = initPath();
    BeadRow left_{BeadRow::Side::Left, ellipse_};
    BeadRow right_{BeadRow::Side::Right, ellipse_};
    /// The row over which the dragged bead hovers, if any.
    BeadRow* hovered_ = nullptr;
    /// (0, 0) while no bead is being dragged.
    Vec2 dragPoint_;
    Ref<Sprite> pickedBead_;
    Ref<Listener> beadListener_;
};

}  // namespace pearl
