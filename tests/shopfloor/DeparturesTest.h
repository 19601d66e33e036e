#pragma once

#include <vector>

#include "Classes/scene/SceneTable.h"
#include "tests/support/game/GameTest.h"

namespace pearl {

/// A test of one scene that notes where the game goes from there, and finds an empty stage in every other scene's
/// place.
class DeparturesTest : public GameTest {
protected:
    template <class T>
    T* launchAlone(SceneId tested, Size screen = kPhone) {
        T* scene = launchInto<T>(tested, screen);
        SceneTable scenes = allScenes();
        for (SceneId id : {SceneId::Home, SceneId::Map, SceneId::Reception, SceneId::Crown, SceneId::Necklace,
                           SceneId::Earing, SceneId::MakeUp, SceneId::Cashier, SceneId::Wrapping}) {
            if (id == tested) continue;
            scenes[id] = [this, id] {
                departures_.push_back(id);
                return Scene::create();
            };
        }
        GameController::getInstance()->setScenes(scenes);
        return scene;
    }

    void goBackTo(SceneId tested) {
        GameController::getInstance()->enter(tested);
        waitForArrival();
    }

    std::vector<SceneId> departures_;
};

}  // namespace pearl
