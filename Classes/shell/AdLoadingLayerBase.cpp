#include "Classes/shell/AdLoadingLayerBase.h"

#include "engine/core/Callback.h"
#include "engine/core/Clock.h"
#include "engine/input/Events.h"
#include "engine/scene/Director.h"

namespace pearl {
namespace {

constexpr float kCheckInterval = 0.25f;
constexpr std::string_view kCheck = "check";
constexpr int kOverEverything = 10000;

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
        startSeconds_ = Clock::get().wallSeconds();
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
    const auto elapsed = static_cast<float>(Clock::get().wallSeconds() - startSeconds_);
    const AdState state = state_;
    if (state == AdState::OnScreen || elapsed < (state == AdState::Over ? std::min(minTime_, maxTime_) : maxTime_))
        return;
    unschedule(kCheck);
    stopListening();
    scheduleOnce("finish", 0, [this](float) {
        callIfSet(loadingDoneCallback);
        removeFromParent();
    });
}

void AdLoadingLayerBase::stopListening() {
    if (AdsManager* ads = AdsManager::getInstance(); ads->getDelegate() == this) ads->setDelegate(nullptr);
}

}  // namespace pearl
