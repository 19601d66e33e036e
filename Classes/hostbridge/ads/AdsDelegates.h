/*
 * Names the kinds of ads and declares the interfaces that hear of their events. Each kind has a
 * delegate of its own, told by its JNI peer. AdsManager implements four of these and passes their
 * events to a single AdsManagerDelegate, with the type added. The handlers do nothing by default,
 * so a listener overrides only those it needs.
 */
#pragma once

#include <string>

namespace pearl {

// The values run on from the first, so the rectangle is 2721, the interstitial 2722 and the
// crosspromo 2723; a kind inserted in between renumbers those after it. The native banner has no
// value, since AdsManager does not handle it.
enum ADS_TYPE { kTypeBannerAds = 2720, kTypeRectAds, kTypeInterstitialAds, kTypeCrosspromoAds };

/// A place for the banner, in a code that only the host understands.
using LAYOUT_TYPE = int;

// All of these are called on the host's thread.

/// Hears of the events of every kind of ad.
class AdsManagerDelegate {
public:
    virtual ~AdsManagerDelegate() = default;

    virtual void onAdsLoaded(ADS_TYPE) {}
    // The message is lent for the call, so a handler that keeps it must copy it.
    virtual void onAdsLoadFailed(const std::string& /*message*/, ADS_TYPE) {}
    virtual void onAdsClicked(ADS_TYPE) {}
    virtual void onAdsExpanded(ADS_TYPE) {}
    virtual void onAdsCollapsed(ADS_TYPE) {}
};

class BannerAdsDelegate {
public:
    virtual ~BannerAdsDelegate() = default;

    virtual void onBannerLoaded() {}
    virtual void onBannerLoadFailed(const std::string& /*message*/) {}
    virtual void onBannerClicked() {}
    virtual void onBannerExpanded() {}
    virtual void onBannerCollapsed() {}
};

class RectAdsDelegate {
public:
    virtual ~RectAdsDelegate() = default;

    virtual void onRectLoaded() {}
    virtual void onRectLoadFailed(const std::string& /*message*/) {}
    virtual void onRectClicked() {}
    virtual void onRectExpanded() {}
    virtual void onRectCollapsed() {}
};

class InterstitialAdsDelegate {
public:
    virtual ~InterstitialAdsDelegate() = default;

    virtual void onInterstitialLoaded() {}
    // Paired with the facade's onLoadFailed slot, like the banner's onBannerLoadFailed.
    virtual void onInterstitialFailed(const std::string& /*message*/) {}
    virtual void onInterstitialClicked() {}
    virtual void onInterstitialExpanded() {}
    virtual void onInterstitialCollapsed() {}
};

class CrosspromoAdsDelegate {
public:
    virtual ~CrosspromoAdsDelegate() = default;

    virtual void onCrosspromoLoaded() {}
    virtual void onCrosspromoFailed(const std::string& /*message*/) {}
    virtual void onCrosspromoClicked() {}
    virtual void onCrosspromoExpanded() {}
    virtual void onCrosspromoCollapsed() {}
};

class NativeBannerAdsDelegate {
public:
    virtual ~NativeBannerAdsDelegate() = default;

    virtual void onNativeAdsLoaded() {}
    virtual void onNativeAdsFailed(const std::string& /*message*/) {}
    virtual void onNativeAdsClicked() {}
    virtual void onNativeAdsExpanded() {}
    virtual void onNativeAdsCollapsed() {}
};

}  // namespace pearl
