#pragma once

#include <atomic>
#include <string>

#include "Classes/hostbridge/Slot.h"
#include "Classes/hostbridge/ads/AdsDelegates.h"

namespace pearl {

class AdsFacade;

/// Decides which of the host's ads are showing, and passes their events on. Events arrive on the host's thread, and
/// everything here may be called from there.
class AdsManager final : public BannerAdsDelegate,
                         public RectAdsDelegate,
                         public InterstitialAdsDelegate,
                         public CrosspromoAdsDelegate {
public:
    static AdsManager* getInstance();

    void preloadAllAds();
    void preloadAds(ADS_TYPE type);
    /// For a full-screen kind, whether the host had one to show.
    bool showAds(ADS_TYPE type);
    bool isFullScreenShowing() const { return fullScreenCount_ > 0; }
    void setDebugMode(bool debug);

    /// These four concern only the banner and the rectangle. Pauses nest.
    void removeAds(ADS_TYPE type);
    void setVisiable(ADS_TYPE type, bool visible);
    void pauseAds(ADS_TYPE type);
    void resumeAds(ADS_TYPE type);

    void setLayoutBanner(LAYOUT_TYPE layout);
    /// In pixels.
    float getBannerWidth();
    float getBannerHeight();

    Slot<ADS_TYPE> onAdsLoaded;
    Slot<const std::string&, ADS_TYPE> onAdsLoadFailed;
    Slot<ADS_TYPE> onAdsClicked;
    Slot<ADS_TYPE> onAdsExpanded;
    Slot<ADS_TYPE> onAdsCollapsed;

    /// Told after the slots. Waits for an event under way, so that a delegate may go once it has been replaced.
    void setDelegate(AdsManagerDelegate* delegate) { delegate_.set(delegate); }
    AdsManagerDelegate* getDelegate() const { return delegate_.get(); }

private:
    /// What the game has asked of the banner or the rectangle.
    struct Inline {
        std::atomic<bool> shown = false;
        std::atomic<int> pauses = 0;
    };

    AdsManager();

    void initBannerAdsDelegate();
    void initInterstitialAdsDelegate();
    void initCrosspromoAdsDelegate();
    void initRectAdsDelegate();
    void initNativeAdsDelegate() {}
    void forwardSlots(AdsFacade* facade, ADS_TYPE type);
    /// Null for a full-screen kind.
    Inline* stateOf(ADS_TYPE type);

    void loaded(ADS_TYPE type);
    void failed(const std::string& message, ADS_TYPE type);
    void clicked(ADS_TYPE type);
    void expanded(ADS_TYPE type);
    void collapsed(ADS_TYPE type);

    void onBannerLoaded() override { loaded(kTypeBannerAds); }
    void onBannerLoadFailed(const std::string& message) override { failed(message, kTypeBannerAds); }
    void onBannerClicked() override { clicked(kTypeBannerAds); }
    void onBannerExpanded() override { expanded(kTypeBannerAds); }
    void onBannerCollapsed() override { collapsed(kTypeBannerAds); }
    void onRectLoaded() override { loaded(kTypeRectAds); }
    void onRectLoadFailed(const std::string& message) override { failed(message, kTypeRectAds); }
    void onRectClicked() override { clicked(kTypeRectAds); }
    void onRectExpanded() override { expanded(kTypeRectAds); }
    void onRectCollapsed() override { collapsed(kTypeRectAds); }
    void onInterstitialLoaded() override { loaded(kTypeInterstitialAds); }
    void onInterstitialFailed(const std::string& message) override { failed(message, kTypeInterstitialAds); }
    void onInterstitialClicked() override { clicked(kTypeInterstitialAds); }
    void onInterstitialExpanded() override { expanded(kTypeInterstitialAds); }
    void onInterstitialCollapsed() override { collapsed(kTypeInterstitialAds); }
    void onCrosspromoLoaded() override { loaded(kTypeCrosspromoAds); }
    void onCrosspromoFailed(const std::string& message) override { failed(message, kTypeCrosspromoAds); }
    void onCrosspromoClicked() override { clicked(kTypeCrosspromoAds); }
    void onCrosspromoExpanded() override { expanded(kTypeCrosspromoAds); }
    void onCrosspromoCollapsed() override { collapsed(kTypeCrosspromoAds); }

    std::atomic<int> fullScreenCount_ = 0;
    Inline banner_;
    Inline rect_;
    DelegateSlot<AdsManagerDelegate> delegate_;
};

}  // namespace pearl
