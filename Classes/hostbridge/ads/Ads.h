#pragma once

#include "Classes/hostbridge/Slot.h"
#include "Classes/hostbridge/ads/AdsDelegates.h"

namespace pearl {

class AdsJNI;

/// One kind of the host's ads. Without a host it does nothing and answers false or 0.
class AdsFacade {
public:
    void preload();
    /// For a full-screen kind, whether the host had one to show.
    bool show();
    void setAutoShow(bool autoShow);
    bool isAutoShow();
    void setDebugMode(bool debug);

    Slot<> onLoaded;
    Slot<const std::string&> onLoadFailed;
    Slot<> onClicked;
    Slot<> onExpanded;
    Slot<> onCollapsed;

protected:
    AdsFacade() = default;
    virtual ~AdsFacade() = default;

    virtual AdsJNI* peer() const = 0;
};

/// An ad that shares the screen with the game.
class InlineAds : public AdsFacade {
public:
    void remove();
    void setVisible(bool visible);
};

/// An inline ad whose place the game chooses.
class PlacedAds : public InlineAds {
public:
    void setLayout(LAYOUT_TYPE layout);
};

/// An ad that covers the game.
class FullScreenAds : public AdsFacade {
public:
    bool isPreloaded();
};

/// Makes `Facade` a singleton with a delegate, which is told after the slots.
template <class Facade, class Shape, class ItsDelegate>
class AdsKind : public Shape {
public:
    using Delegate = ItsDelegate;

    static Facade* getInstance() {
        static auto* instance = new Facade;
        return instance;
    }

    DelegateSlot<Delegate> delegate;
};

class BannerAds final : public AdsKind<BannerAds, PlacedAds, BannerAdsDelegate> {
public:
    /// In pixels.
    float getBannerWidth();
    float getBannerHeight();

private:
    AdsJNI* peer() const override;
};

class RectAds final : public AdsKind<RectAds, InlineAds, RectAdsDelegate> {
    AdsJNI* peer() const override;
};

class InterstitialAds final : public AdsKind<InterstitialAds, FullScreenAds, InterstitialAdsDelegate> {
    AdsJNI* peer() const override;
};

class CrosspromoAds final : public AdsKind<CrosspromoAds, FullScreenAds, CrosspromoAdsDelegate> {
    AdsJNI* peer() const override;
};

class NativeBannerAds final : public AdsKind<NativeBannerAds, PlacedAds, NativeBannerAdsDelegate> {
    AdsJNI* peer() const override;
};

}  // namespace pearl
