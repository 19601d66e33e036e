/*
 * Turns a request for a scene into a change through the loading layer. enter refuses while a
 * change runs or when the table has no row, then updates the workshop flags, closes the current
 * visit's plan and gives SceneController one function that builds the scene and one that prepares
 * it. The flags in GameData decide which workshop enterNextJewelryScene picks.
 */
#include "Classes/shell/GameController.h"

#include "Classes/hostbridge/analytics/Analytics.h"
#include "Classes/shell/GameData.h"
#include "Classes/shell/LoadingLayerBase.h"
#include "Classes/shell/SceneController.h"
#include "Classes/util/PZAudioUtil.h"
#include "engine/core/Log.h"
#include "engine/scene/Director.h"

namespace pearl {
namespace {

/// In the order of their flags, which is the order in which they are visited.
constexpr SceneId kWorkshops[] = {SceneId::Crown, SceneId::Necklace, SceneId::Earing};

/// Null for a scene that starts its own.
const char* musicOf(SceneId id) {
    switch (id) {
        case SceneId::Map: return "sound/bg/home.mp3";
        case SceneId::Reception:
        case SceneId::Cashier:
        case SceneId::Wrapping: return "sound/bg/reception.mp3";
        case SceneId::Crown:
        case SceneId::Necklace:
        case SceneId::Earing: return "sound/bg/necklace.mp3";
        case SceneId::MakeUp: return "sound/bg/make.mp3";
        // Home and Debug end here, and enter then leaves the background music alone.
        default: return nullptr;
    }
}

}  // namespace

Scene* GameController::buildScene(SceneId id) const {
    const auto row = scenes_.find(id);
    return row == scenes_.end() ? nullptr : row->second();
}

void GameController::enter(SceneId id) {
    SceneController* switcher = SceneController::getInstance();
    if (switcher->isChanging()) return;
    if (!scenes_.contains(id)) return Log::error("The table of scenes has no row for scene %d", static_cast<int>(id));

    // Home clears all three flags, while a workshop sets its own: Necklace sets flag 1 and leaves
    // 0 and 2. This comes after both checks, so a refused move changes no flag.
    for (int flag = 0; flag < std::ssize(kWorkshops); ++flag) {
        if (id == SceneId::Home || id == kWorkshops[flag]) {
            GameData::getInstance()->setJewelrySceneFlag(flag, id != SceneId::Home);
        }
    }
    plans_.endVisit();
    switcher->setNextScene(
        [this, id] {
            if (const char* music = musicOf(id)) PZAudioUtil::getInstance()->playBackGroundMusic(music);
            // The visit starts before buildScene, so that loading done during the build falls
            // within it.
            startVisit(id);
            return fadeInto(buildScene(id));
        },
        [this, id] { prepareVisit(id); });
    switcher->replaceLoaing(LoadingLayerBase::_adInstance);
}

long GameController::servedCustomer() {
    return GameData::getInstance()->getModelId();
}

void GameController::enterNextJewelryScene() {
    const GameData::JewelryFlags entered = GameData::getInstance()->getJewelrySceneFlag();
    for (std::size_t flag = 0; flag < std::size(kWorkshops); ++flag) {
        // With flags {true, false, true} the next scene is Necklace; with all three set, the loop
        // falls through to the makeover.
        if (!entered[flag]) return enter(kWorkshops[flag]);
    }
    enterMakeUpScene();
}

void GameController::exitGame() {
    Analytics::getInstance()->endSession();
    Director::get().end();
}

}  // namespace pearl
