/*
 * Takes the game from one scene to the next through a loading scene. A request fades that scene in
 * and starts a check every quarter second, and isChanging simply asks whether the check is still
 * scheduled. Once the least time is over, the resources are loaded and the ad is closed, the check
 * replaces the loading scene with what the factory builds, or pops it.
 */
#include "Classes/shell/SceneController.h"

#include "Classes/shell/LoadingScene.h"
#include "engine/core/Log.h"
#include "engine/core/Scheduler.h"
#include "engine/scene/Director.h"

namespace pearl {
namespace {

constexpr float kFadeSeconds = 0.5f;
constexpr float kCheckInterval = 0.25f;
constexpr std::string_view kTimeCheck = "time check";

bool isLoadingSceneRunning() {
    return dynamic_cast<LoadingScene*>(Director::get().getRunningScene()) != nullptr;
}

}  // namespace

Scene* fadeInto(Scene* scene) {
    return FadeTransition::create(kFadeSeconds, scene, kWhite);
}

SceneController* SceneController::getInstance() {
    // The Ref is allocated and never deleted, so the controller still exists while other statics
    // are destroyed at exit.
    static const auto& instance = *new Ref<SceneController>(new SceneController);
    return instance;
}

Scene* SceneController::getNextScene() const {
    // Called through a copy, so a factory that calls setNextScene does not destroy itself while it
    // runs.
    const Factory factory = factory_;
    return factory ? factory() : nullptr;
}

void SceneController::prepareNextScene() {
    if (const std::function<void()> prepare = std::exchange(prepare_, {})) prepare();
}

void SceneController::replaceLoaing(Node* layer) {
    if (!isChanging()) replaceScene(fadeInto(getLoadingScene(layer)));
}

void SceneController::pushLoaing(Node* layer) {
    if (canPush()) pushScene(fadeInto(getLoadingScene(layer)));
}

Scene* SceneController::getLoadingScene(Node* layer) const {
    // The last loading screen may still be fading out with the layer in it.
    if (layer && !isChanging() && dynamic_cast<LoadingScene*>(layer->getParent())) layer->removeFromParent();
    LoadingScene* scene = LoadingScene::create();
    scene->addLoadingLayer(layer);
    return scene;
}

void SceneController::replaceScene(Scene* scene) {
    Director::get().replaceScene(scene);
    startWaiting();
}

void SceneController::pushScene(Scene* scene) {
    if (!canPush()) return;
    Director::get().pushScene(scene);
    startWaiting();
}

bool SceneController::isChanging() const {
    return Scheduler::get().isScheduled(this, kTimeCheck);
}

bool SceneController::canPush() const {
    return !isChanging() && !Director::get().isInTransition() && !isLoadingSceneRunning();
}

void SceneController::startWaiting() {
    // resourcesLoaded_ is left alone: a LoadingScene, built before this call, has set it, and
    // loadRes may have cleared it since.
    minTimeReached_ = adShowing_ = adClosed_ = false;
    waited_.start();
    Scheduler::get().every(this, kTimeCheck, kCheckInterval, [this](float) { timeCheckSchedule(); });
}

void SceneController::timeCheckSchedule() {
    const float elapsed = waited_.elapsed();
    if (elapsed >= minTime_) minTimeReached_ = true;
    // With a longest time of 5 and no ad showing, both conditions count as met from 5 s on; a
    // showing ad waits for setAdClose.
    if (elapsed >= maxTime_ && !adShowing_) resourcesLoaded_ = adClosed_ = true;
    checkGotoNext();
}

void SceneController::checkGotoNext() {
    // Cancelled only after the next scene is built, so isChanging holds meanwhile. A false result
    // leaves the check to try again.
    if (minTimeReached_ && resourcesLoaded_ && adClosed_ && gotoNextScene()) Scheduler::get().cancel(this, kTimeCheck);
}

bool SceneController::gotoNextScene() {
    Director& director = Director::get();
    if (director.isInTransition()) return false;
    exitLoading();
    if (!isLoadingSceneRunning()) {
        Log::debug("当前场景不是LoadingScene类,直接调用popScene弹出");
        director.popScene();
        return true;
    }
    Scene* next = getNextScene();
    next ? director.replaceScene(next) : director.popScene();
    factory_ = nullptr;
    return true;
}

}  // namespace pearl
