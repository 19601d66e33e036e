#pragma once

#include <string>

#include "Classes/hostbridge/ads/AdsManager.h"
#include "engine/scene/Layer.h"

namespace pearl {

/// What a loading screen shows. It can hold the screen for a full-screen ad of the host's.
class LoadingLayerBase : public Layer {
public:
    /// The layer of every scene change: the one initialised last.
    static Ref<LoadingLayerBase> _adInstance;

    static LoadingLayerBase* create() { return makeAndInit<LoadingLayerBase>(); }
    virtual bool init();

    /// Shows the ad once the loading screen is up. Outside a scene change, pushes one for it.
    void showAd(ADS_TYPE kind);
    /// While registered, the host's events reach the five handlers below, on the main thread.
    void registerAdsCallback();
    void unRegisterAdsCallback();
    void onAdsLoaded(ADS_TYPE kind);
    void onAdsLoadFailed(const std::string& message, ADS_TYPE kind);
    void onAdsClicked(ADS_TYPE) {}
    void onAdsExpanded(ADS_TYPE kind);
    void onAdsCollapsed(ADS_TYPE kind);

    void onEnterTransitionFinished() override;
    void onExit() override;

private:
    void showPendingAd();

    ADS_TYPE pendingKind_{};
    bool adPending_ = false;
    bool registered_ = false;
};

}  // namespace pearl
