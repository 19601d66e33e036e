/*
 * Covers the running scene while an interstitial is requested, and polls four times a second for
 * the moment to finish. The ad callbacks only store a state; check reads it on the schedule and
 * does the removing. It finishes once, by dropping the delegate, calling loadingDoneCallback and
 * leaving the scene.
 */
#include "Classes/shell/AdLoadingLayerBase.h"

#include "engine/core/Callback.h"
#include "engine/input/Events.h"
#include "engine/scene/Director.h"

namespace pearl {
namespace {

constexpr float kCheckInterval = 0.25f;
constexpr std::string_view kCheck = "check";
constexpr int kOverEverything = 10000;

// Set in onEnter and cleared in onExit, so a layer that is not on stage does not count.
Weak<AdLoadingLayerBase> current;

}  // namespace

std::function<void()> AdLoadingLayerBase::loadingDoneCallback;

AdLoadingLayerBase* AdLoadingLayerBase::showLoading() {
    Scene* scene = Director::get().getRunningScene();
    if (current || !scene) return current;
    AdLoadingLayerBase* layer = create();
    layer->loadAd();
    scene->addChild(layer, kOverEverything);
    return layer;
}

AdLoadingLayerBase* AdLoadingLayerBase::getCurrent() {
    return current;
}

AdLoadingLayerBase::AdLoadingLayerBase() {
    Events::get().onTouch(this, {.began = [](Touch*) { return true; }});
}

AdLoadingLayerBase::~AdLoadingLayerBase() {
    stopListening();
}

void AdLoadingLayerBase::loadAd(bool resume) {
    if (!resume) {
        state_ = AdState::Awaited;
        waited_.start();
    }
    AdsManager::getInstance()->setDelegate(this);
    scheduleEvery(kCheck, kCheckInterval, [this](float) { check(); });
    AdsManager::getInstance()->showAds(kTypeInterstitialAds);
}

void AdLoadingLayerBase::onAdsLoadFailed(const std::string&, ADS_TYPE kind) {
    note(kind, AdState::Over);
}

void AdLoadingLayerBase::onAdsExpanded(ADS_TYPE kind) {
    note(kind, AdState::OnScreen);
}

void AdLoadingLayerBase::onAdsCollapsed(ADS_TYPE kind) {
    note(kind, AdState::Over);
}

void AdLoadingLayerBase::onEnter() {
    Layer::onEnter();
    current = this;
}

void AdLoadingLayerBase::onExit() {
    Layer::onExit();
    if (current == this) current = nullptr;
}

void AdLoadingLayerBase::note(ADS_TYPE kind, AdState state) {
    if (kind == kTypeInterstitialAds) state_ = state;
}

void AdLoadingLayerBase::check() {
    const float elapsed = waited_.elapsed();
    // Read once, because the state may change between the tests below.
    const AdState state = state_;
    // With a minimum of 2 and a maximum of 5, an ad over after 1 second holds the layer until 2,
    // and one still awaited is given up at 5.
    const bool due = elapsed >= maxTime_ || (state == AdState::Over && elapsed >= minTime_);
    if (!due || state == AdState::OnScreen) return;
    unschedule(kCheck);
    stopListening();
    scheduleOnce("finish", 0, [this](float) {
        callIfSet(loadingDoneCallback);
        removeFromParent();
    });
}

void AdLoadingLayerBase::stopListening() {
    // Leaves the delegate alone if another has taken the place.
    if (AdsManager* ads = AdsManager::getInstance(); ads->getDelegate() == this) ads->setDelegate(nullptr);
}

}  // namespace pearl
