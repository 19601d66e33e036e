#pragma once

#include "Classes/shell/Dialog.h"
#include "Classes/shell/StudioLayer.h"
#include "engine/scene/Scene.h"

namespace pearl {

/// The title: two customers before the shop, and the button that starts a visit.
class HomeScene final : public StudioLayer, public DialogCallback {
public:
    static HomeScene* create() { return makeAndInit<HomeScene>(); }
    static Scene* scene() { return Scene::create(create()); }

    bool init();

    void onEnter() override;
    bool onBackKeyDown() override;
    void onButtonClick(Node* sender, TouchEvent event) override;
    void onPositiveClick(Dialog* dialog) override;
    void onNegativeClick(Dialog*) override { busy_ = false; }

private:
    void onFirstEntry() override;
    void initFigures();
    void initUI();
    void initMoreGame();
    void clickedMoreGameButton();
    void gotoNextScene();

    bool busy_ = false;
};

}  // namespace pearl
