/*
 * Links the host's ad events to the state of a scene change. showAd records the wanted kind, and
 * the ad is requested once the loading scene's entry transition has finished. From then on the
 * handlers report through SceneController::setAdClose whether a full-screen ad is up or done;
 * other kinds leave that flag alone. Leaving the stage unregisters the callbacks and forgets the
 * request.
 */
#include "Classes/shell/LoadingLayerBase.h"

#include "Classes/shell/SceneController.h"
#include "engine/action/Actions.h"
#include "engine/core/Scheduler.h"

namespace pearl {
namespace {

bool isFullScreen(ADS_TYPE kind) {
    return kind == kTypeInterstitialAds || kind == kTypeCrosspromoAds;
}

}  // namespace

Ref<LoadingLayerBase> LoadingLayerBase::_adInstance;

bool LoadingLayerBase::init() {
    // The static Ref keeps the layer alive between scene changes, until another layer's init
    // replaces it.
    _adInstance = this;
    return true;
}

void LoadingLayerBase::showAd(ADS_TYPE kind) {
    registerAdsCallback();
    SceneController* switcher = SceneController::getInstance();
    // A layer without a parent is not in a scene yet, so it gets a loading scene of its own.
    if (!getParent()) switcher->pushScene(switcher->getLoadingScene(this));
    pendingKind_ = kind;
    adPending_ = true;
}

void LoadingLayerBase::registerAdsCallback() {
    // The host calls on a thread of its own.
    const auto handedOver = [self = Weak<LoadingLayerBase>(this)](auto handler) {
        // Takes the arguments by value, because the handler runs later, when the host's call may
        // have returned.
        return [self, handler](auto... arguments) {
            Scheduler::get().runOnMainThread([self, handler, arguments...] {
                // Both tests run on the main thread at delivery: the layer may be gone by then, or
                // unregistered after the event was queued.
                if (self && self->registered_) (self->*handler)(arguments...);
            });
        };
    };
    registered_ = true;
    AdsManager* ads = AdsManager::getInstance();
    ads->onAdsClicked = handedOver(&LoadingLayerBase::onAdsClicked);
    ads->onAdsCollapsed = handedOver(&LoadingLayerBase::onAdsCollapsed);
    ads->onAdsExpanded = handedOver(&LoadingLayerBase::onAdsExpanded);
    ads->onAdsLoaded = handedOver(&LoadingLayerBase::onAdsLoaded);
    ads->onAdsLoadFailed = handedOver(&LoadingLayerBase::onAdsLoadFailed);
}

void LoadingLayerBase::unRegisterAdsCallback() {
    // Clearing the host's functions stops new events; this flag also drops those already queued.
    registered_ = false;
    AdsManager* ads = AdsManager::getInstance();
    ads->onAdsClicked = nullptr;
    ads->onAdsCollapsed = nullptr;
    ads->onAdsExpanded = nullptr;
    ads->onAdsLoaded = nullptr;
    ads->onAdsLoadFailed = nullptr;
}

void LoadingLayerBase::onAdsLoaded(ADS_TYPE kind) {
    // An ad that arrives after loading has ended, or of another kind than the one requested, is
    // not shown.
    if (SceneController::getInstance()->isInloading() && kind == pendingKind_) AdsManager::getInstance()->showAds(kind);
}

void LoadingLayerBase::onAdsLoadFailed(const std::string&, ADS_TYPE kind) {
    // A failed full-screen ad counts as closed, as there will be no collapse event for it.
    if (isFullScreen(kind)) SceneController::getInstance()->setAdClose(true);
}

void LoadingLayerBase::onAdsExpanded(ADS_TYPE kind) {
    if (!isFullScreen(kind)) return;
    SceneController::getInstance()->setAdClose(false);
    SceneController::getInstance()->setAdsShow();
}

void LoadingLayerBase::onAdsCollapsed(ADS_TYPE kind) {
    if (!isFullScreen(kind)) return;
    SceneController::getInstance()->setAdClose(true);
    unRegisterAdsCallback();
}

void LoadingLayerBase::onEnterTransitionFinished() {
    Layer::onEnterTransitionFinished();
    SceneController::getInstance()->enterLoading();
    // With no ad requested there is nothing to wait for, so it is reported closed at once.
    if (!adPending_) return SceneController::getInstance()->setAdClose(true);
    run(call([this] { showPendingAd(); }));
}

void LoadingLayerBase::onExit() {
    Layer::onExit();
    // Covers an exit without a collapse event; after one, this repeats the clearing harmlessly.
    unRegisterAdsCallback();
    SceneController::getInstance()->exitLoading();
    // The same layer can serve the next scene change, where a flag left set would show the ad
    // again.
    adPending_ = false;
}

void LoadingLayerBase::showPendingAd() {
    AdsManager::getInstance()->showAds(pendingKind_);
    if (isFullScreen(pendingKind_)) SceneController::getInstance()->setAdClose(false);
}

}  // namespace pearl
