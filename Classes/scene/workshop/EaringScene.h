#pragma once

#include "Classes/scene/workshop/WorkshopScene.h"

namespace pearl {

/// The earring workshop: a chain, a small and a large ornament and a drop, each chosen for both ears at once.
class EaringScene final : public WorkshopScene {
public:
    static EaringScene* create() { return makeAndInit<EaringScene>(); }
    static Scene* scene() { return Scene::create(create()); }

    EaringScene();
    bool init();

    /// Stores a picture of the pair, for the makeover to offer.
    void saveEaring();

    bool onBackKeyDown() override { return true; }

private:
    void onFirstEntry() override;
    void initEaring();
    void changeSkin(long index);

    void itemClick(CircularScrollView* strip, long index) override;
    void itemEndCallback(long index, Vec2 point) override;
    void onStepChanged() override;
    DesignerLayer* createDesigner() const override;
    int getNewestDesign() const override;
};

}  // namespace pearl
