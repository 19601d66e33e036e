#pragma once

#include "Classes/scene/SceneTable.h"
#include "Classes/shell/CommonUICallback.h"
#include "engine/scene/Scene.h"
#include "tests/support/game/GameTest.h"

namespace pearl {

/// A scene with nothing but the bar, which notes what it is told.
class BareScene final : public StudioLayer, public CommonUICallback {
public:
    explicit BareScene(SceneId scene) : id(scene) { setBackground("bg/home_bg1.jpg"); }

    void onFirstEntry() override { buildBar(this, NextButton::Shown); }
    void onButtonClick(Node*, TouchEvent event) override { nextTaps += event == TouchEvent::Ended; }
    void customDialogOnClick() override { answers += 'y'; }
    void onNegativeClick(Dialog*) override { answers += 'n'; }

    const SceneId id;
    int nextTaps = 0;
    std::string answers;
};

/// The real game, with a bare scene in the place of each one after the title.
class ShellTest : public GameTest {
protected:
    void launchShell(Size screen = kPhone) {
        launch(screen);
        SceneTable scenes{{SceneId::Home, allScenes().at(SceneId::Home)}};
        for (const SceneId id : {SceneId::Map, SceneId::Reception, SceneId::Crown, SceneId::Necklace, SceneId::Earing,
                                 SceneId::MakeUp, SceneId::Cashier, SceneId::Wrapping, SceneId::Debug}) {
            scenes[id] = [id] { return Scene::create(make<BareScene>(id)); };
        }
        controller->setScenes(scenes);
    }

    BareScene* arrival() {
        waitForArrival();
        return waitFor<BareScene>(0);
    }

    BareScene* openBareScene() {
        launchShell();
        controller->enterCrownScene();
        return arrival();
    }

    GameController* const controller = GameController::getInstance();
};

}  // namespace pearl
