/*
 * Starts the game and follows the host's life cycle. `startUp` makes the application object.
 * `onLaunch` sets up the view, the search paths, the ads and the scene table in that order and
 * ends on the splash, whose callback leads to the title. The two background calls halt and resume
 * the frames.
 */
#include "Classes/AppDelegate.h"

#include "Classes/hostbridge/ads/AdsManager.h"
#include "Classes/scene/SceneTable.h"
#include "Classes/scene/title/HomeScene.h"
#include "Classes/scene/title/LaunchScene.h"
#include "Classes/shell/AdsLayer.h"
#include "Classes/shell/SceneController.h"
#include "Classes/util/PZVisibleRect.h"
#include "engine/core/Log.h"
#include "engine/core/Scheduler.h"
#include "engine/platform/View.h"
#include "engine/scene/Director.h"
#include "engine/storage/Files.h"

namespace pearl {
namespace {

constexpr Size kDesignSize{640, 960};
/// Only the host knows what this code means.
constexpr LAYOUT_TYPE kBannerLayout = 167;
constexpr float kTitlePreparedAfter = 0.25f;

}  // namespace

FramebufferFormat AppDelegate::getFramebufferFormat() const {
    return {.red = 8, .green = 8, .blue = 8, .alpha = 8, .depth = 24, .stencil = 8};
}

bool AppDelegate::onLaunch() {
    Director& director = Director::get();
    // A view that is set already is kept. If there is still none after this, the launch gives up
    // before any other set-up.
    if (!director.getView()) director.setView(View::create("My Game"));
    if (!director.getView()) return false;
    director.setFrameInterval(1.0f / 60);
    PZVisibleRect::setupVisibleRect(kDesignSize.width, kDesignSize.height);
    for (const char* folder : {"content/", "sound/", "studio/", "studio/ui/"}) Files::get().addSearchPath(folder);

    AdsManager::getInstance()->preloadAllAds();
    AdsManager::getInstance()->setLayoutBanner(kBannerLayout);
    AdsLayer::create();
    GameController::getInstance()->setScenes(allScenes());

    // The visit to Home is started before the title's scene is built and faded in over the splash.
    Scene* splash = LaunchScene::sceneWithCallBack([] {
        GameController::getInstance()->startVisit(SceneId::Home);
        Director::get().replaceScene(fadeInto(HomeScene::scene()));
    });
    // The title comes without a loading screen, so its files are prepared while the splash shows: once its first
    // frames, for which the driver compiles its drawing code, are drawn.
    Scheduler::get().once(splash, "prepare the title", kTitlePreparedAfter,
                          [](float) { GameController::getInstance()->prepareVisit(SceneId::Home); });
    director.replaceScene(splash);
    return true;
}

void AppDelegate::onEnterBackground() {
    Director::get().stopAnimation();
}

void AppDelegate::onEnterForeground() {
    Director::get().startAnimation();
}

void startUp() {
    Log::write(Log::Level::Debug, "main", __func__);
    // A static local is initialised once, so a second call logs again but makes no second
    // application.
    [[maybe_unused]] static const auto* application = new AppDelegate;
}

}  // namespace pearl
