/*
 * Launches the game and plays it as a user would, by finding nodes in the running scene and
 * tapping them. Steps wait on a condition, frame by frame, and throw through require when it does
 * not come true in time. The destructor resets the state that the game's singletons would carry
 * into the next test.
 */
#include "tests/support/game/GameTest.h"

#include <stdexcept>

#include "Classes/AppDelegate.h"
#include "Classes/shell/CommonUI.h"
#include "Classes/shell/Dialog.h"
#include "Classes/shell/GameData.h"
#include "Classes/shell/LoadingLayerBase.h"
#include "Classes/shell/SceneController.h"
#include "Classes/util/PZAudioUtil.h"
#include "engine/core/Scheduler.h"

namespace pearl {
namespace {

// Depth first, a parent before its children and those in their order, so the first match is the
// outermost on its branch. A null node gives null.
Node* search(Node* node, const std::function<bool(Node*)>& matches) {
    if (!node || matches(node)) return node;
    for (Node* child : node->getChildren()) {
        if (Node* found = search(child, matches)) return found;
    }
    return nullptr;
}

}  // namespace

// The game's singletons outlive a test when several run in one process.
GameTest::~GameTest() {
    // This body runs before the driver's destructor, so the engine is still up here.
    LoadingLayerBase::_adInstance = nullptr;
    // Pending callbacks go first, so that none runs for a scene change this test had begun.
    Scheduler::get().cancelAll(SceneController::getInstance());
    SceneController::getInstance()->setNextScene({});
    PZAudioUtil::getInstance()->closeAllAudio();
    PZAudioUtil::getInstance()->openAllAudio();

    GameData* data = GameData::getInstance();
    data->setModelId(1);
    data->setCrownID(0);
    data->setIsFromHomePage(true);
    data->clearMakeMap();
    for (const int flag : {GameData::kTiara, GameData::kNecklace, GameData::kEarrings})
        data->setJewelrySceneFlag(flag, false);
}

void GameTest::launch(Size screen) {
    startUp();
    openWindow(screen);
    require(Application::current()->onLaunch(), "the game has not launched");
    runFrames();
}

void GameTest::launchInto(SceneId scene, Size screen) {
    launch(screen);
    // Filled after launch and before the scene is entered.
    GameData::getInstance()->setupDressDataMap();
    GameController::getInstance()->enter(scene);
    waitForArrival();
}

void GameTest::waitForArrival() {
    require(runUntil([] { return !SceneController::getInstance()->isChanging(); }), "the loading screen stays");
    // The fade may not have begun at the moment the change is reported over. Without a frame
    // between, the next wait could pass at once.
    runFrames();
    require(runUntil([] { return !Director::get().isInTransition(); }), "the fade does not end");
}

Node* GameTest::findShown(std::string_view name) {
    return findNode([name](Node* node) { return node->getName() == name && node->isVisibleWithAncestors(); });
}

void GameTest::tapWidget(std::string_view name) {
    // The widget is looked up afresh each frame, and again for the tap, because a scene change may
    // replace it. An empty width would mean there is nothing to hit yet. A node of that name that
    // is not a Widget counts as not ready.
    const auto isReady = [name] {
        const auto* widget = dynamic_cast<Widget*>(findShown(name));
        return widget && widget->isTouchEnabled() && widget->getWorldBounds().width > 0;
    };
    require(runUntil(isReady), formatted("%s cannot be tapped", name));
    tap(findShown(name));
}

void GameTest::tapInBar(std::string_view name) {
    // Unfolds only a bar that is closed. If it is open but the button is not shown yet, tapWidget
    // does the waiting, as another tap on "btn_Unfold" could close the bar.
    if (!findShown(name) && !waitFor<CommonUI>()->isListOpened()) tapWidget("btn_Unfold");
    tapWidget(name);
}

void GameTest::answerDialog(bool yes) {
    // "yes" wakes when the dialog has come to rest.
    require(
        runUntil([] { return findShown("btn_yes") && static_cast<Widget*>(findShown("btn_yes"))->isTouchEnabled(); }),
        "no dialog is open");
    tapWidget(yes ? "btn_yes" : "btn_no");
    // Waits for the dialog to go, so that the next tap does not land on it.
    require(runUntil([] { return !Dialog::getCurrent(); }), "the dialog stays");
}

Node* GameTest::findNode(const std::function<bool(Node*)>& matches) {
    return search(Director::get().getRunningScene(), matches);
}

void GameTest::require(bool holds, std::string_view complaint) {
    if (!holds) throw std::runtime_error(std::string(complaint));
}

}  // namespace pearl
