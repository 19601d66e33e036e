#pragma once

#include <atomic>
#include <functional>

#include "Classes/hostbridge/ads/AdsManager.h"
#include "Classes/shell/WholeSeconds.h"
#include "engine/scene/Layer.h"

namespace pearl {

/// A layer that blocks the screen under it while an interstitial ad loads and shows, and then removes itself.
class AdLoadingLayerBase : public Layer, public AdsManagerDelegate {
public:
    /// Called when a layer has finished.
    static std::function<void()> loadingDoneCallback;

    static AdLoadingLayerBase* create() { return make<AdLoadingLayerBase>(); }
    /// Lays a new layer over the running scene and asks for the ad. While one is up, returns that.
    static AdLoadingLayerBase* showLoading();
    /// Null while none is on stage.
    static AdLoadingLayerBase* getCurrent();

    AdLoadingLayerBase();
    ~AdLoadingLayerBase() override;

    /// Asks for the ad and starts to count. With `resume`, what is known of the ad and the time so far stays.
    void loadAd(bool resume = false);

    /// In whole seconds of the wall clock. An ad that is on screen outlasts the longest time.
    float getMinTime() const { return minTime_; }
    void setMinTime(float seconds) { minTime_ = seconds; }
    float getMaxTime() const { return maxTime_; }
    void setMaxTime(float seconds) { maxTime_ = seconds; }

    void onAdsLoadFailed(const std::string& message, ADS_TYPE kind) override;
    void onAdsExpanded(ADS_TYPE kind) override;
    void onAdsCollapsed(ADS_TYPE kind) override;

    void onEnter() override;
    void onExit() override;

private:
    enum class AdState { Awaited, OnScreen, Over };

    void note(ADS_TYPE kind, AdState state);
    void check();
    void stopListening();

    float minTime_ = 0;
    float maxTime_ = 5;
    WholeSeconds waited_;
    /// Written by the host's thread.
    std::atomic<AdState> state_ = AdState::Awaited;
};

}  // namespace pearl
