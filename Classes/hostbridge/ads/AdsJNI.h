/*
 * Links the facades with the host in both directions. Requests go out through AdsJNI, whose
 * methods hand a key and arguments to JavaPeer. Events come in through the `on` methods of the
 * final peers, each of which pairs a slot common to all facades with a handler of its kind's
 * delegate and gives both to `relay`. The peers here add no fields, as the listeners are held by
 * the facade singletons.
 */
#pragma once

#include "Classes/hostbridge/ads/Ads.h"
#include "Classes/hostbridge/jni/JavaPeer.h"

namespace pearl {

/// The calls of all the ads peers; each kind's table says which of them its host has.
class AdsJNI : public JavaPeer {
public:
    using JavaPeer::JavaPeer;

    // `__func__` gives "preload", which must equal the first column of the kind's table. Renaming
    // a method here means changing its key in AdsJNI.cpp too.
    void preload() { call(__func__); }
    /// Only the full-screen kinds answer.
    bool show() { return ask(__func__, false); }
    // The full-screen table has no row for this or for setVisible, so only InlineAds offers them.
    void remove() { call(__func__); }
    void setVisible(bool visible) { call(__func__, {visible}); }
    void setAutoShow(bool autoShow) { call(__func__, {autoShow}); }
    bool isAutoShow() { return ask(__func__, false); }
    bool isPreloaded() { return ask(__func__, false); }
    void setDebugMode(bool debug) { call(__func__, {debug}); }
    void setLayout(LAYOUT_TYPE layout) { call(__func__, {layout}); }
    // Only the banner's table has rows for the two sizes; 0 is the answer when there is no host.
    int getAdViewWidth() { return ask(__func__, 0); }
    int getAdViewHeight() { return ask(__func__, 0); }
};

/// An ads peer, which hands the host's events to its facade's slot and then to its delegate.
template <class Peer, class Facade>
class AdsPeer : public AdsJNI, public SinglePeer<Peer> {
protected:
    using AdsJNI::AdsJNI;
    using Delegate = typename Facade::Delegate;

    // Args is deduced from the slot, the handler and the arguments, which must all agree. A failed
    // load gives std::string, matching Slot<const std::string&> and a handler that takes the
    // message; a plain event gives an empty pack and Slot<>.
    template <class... Args>
    static void relay(Slot<const Args&...> AdsFacade::*slot, void (Delegate::*method)(const Args&...),
                      const Args&... args) {
        (Facade::getInstance()->*slot)(args...);
        // The delegate's lock is held while its handler runs, so another thread that replaces the
        // delegate waits for it. The slot above calls a copy of its function without holding a
        // lock.
        Facade::getInstance()->delegate.tell(method, args...);
    }
};

class BannerAdsJNI final : public AdsPeer<BannerAdsJNI, BannerAds> {
public:
    BannerAdsJNI();

    void onBannerLoaded() { relay(&AdsFacade::onLoaded, &Delegate::onBannerLoaded); }
    void onBannerLoadFailed(const std::string& message) {
        relay(&AdsFacade::onLoadFailed, &Delegate::onBannerLoadFailed, message);
    }
    void onBannerClicked() { relay(&AdsFacade::onClicked, &Delegate::onBannerClicked); }
    void onBannerExpanded() { relay(&AdsFacade::onExpanded, &Delegate::onBannerExpanded); }
    void onBannerCollapsed() { relay(&AdsFacade::onCollapsed, &Delegate::onBannerCollapsed); }
};

class RectAdsJNI final : public AdsPeer<RectAdsJNI, RectAds> {
public:
    RectAdsJNI();

    void onRectLoaded() { relay(&AdsFacade::onLoaded, &Delegate::onRectLoaded); }
    void onRectLoadFailed(const std::string& message) {
        relay(&AdsFacade::onLoadFailed, &Delegate::onRectLoadFailed, message);
    }
    void onRectClicked() { relay(&AdsFacade::onClicked, &Delegate::onRectClicked); }
    void onRectExpanded() { relay(&AdsFacade::onExpanded, &Delegate::onRectExpanded); }
    void onRectCollapsed() { relay(&AdsFacade::onCollapsed, &Delegate::onRectCollapsed); }
};

class InterstitialAdsJNI final : public AdsPeer<InterstitialAdsJNI, InterstitialAds> {
public:
    InterstitialAdsJNI();

    void onInterstitialLoaded() { relay(&AdsFacade::onLoaded, &Delegate::onInterstitialLoaded); }
    // The slot is the shared onLoadFailed, though this kind's names leave out the word Load.
    void onInterstitialFailed(const std::string& message) {
        relay(&AdsFacade::onLoadFailed, &Delegate::onInterstitialFailed, message);
    }
    void onInterstitialClicked() { relay(&AdsFacade::onClicked, &Delegate::onInterstitialClicked); }
    void onInterstitialExpanded() { relay(&AdsFacade::onExpanded, &Delegate::onInterstitialExpanded); }
    void onInterstitialCollapsed() { relay(&AdsFacade::onCollapsed, &Delegate::onInterstitialCollapsed); }
};

class CrosspromoAdsJNI final : public AdsPeer<CrosspromoAdsJNI, CrosspromoAds> {
public:
    CrosspromoAdsJNI();

    void onCrosspromoLoaded() { relay(&AdsFacade::onLoaded, &Delegate::onCrosspromoLoaded); }
    void onCrosspromoFailed(const std::string& message) {
        relay(&AdsFacade::onLoadFailed, &Delegate::onCrosspromoFailed, message);
    }
    void onCrosspromoClicked() { relay(&AdsFacade::onClicked, &Delegate::onCrosspromoClicked); }
    void onCrosspromoExpanded() { relay(&AdsFacade::onExpanded, &Delegate::onCrosspromoExpanded); }
    void onCrosspromoCollapsed() { relay(&AdsFacade::onCollapsed, &Delegate::onCrosspromoCollapsed); }
};

// AdsManager does not listen to this kind, so its events end at the slots and delegate of
// NativeBannerAds.
class NativeBannerAdsJNI final : public AdsPeer<NativeBannerAdsJNI, NativeBannerAds> {
public:
    NativeBannerAdsJNI();

    void onNativeAdsLoaded() { relay(&AdsFacade::onLoaded, &Delegate::onNativeAdsLoaded); }
    void onNativeAdsFailed(const std::string& message) {
        relay(&AdsFacade::onLoadFailed, &Delegate::onNativeAdsFailed, message);
    }
    void onNativeAdsClicked() { relay(&AdsFacade::onClicked, &Delegate::onNativeAdsClicked); }
    void onNativeAdsExpanded() { relay(&AdsFacade::onExpanded, &Delegate::onNativeAdsExpanded); }
    void onNativeAdsCollapsed() { relay(&AdsFacade::onCollapsed, &Delegate::onNativeAdsCollapsed); }
};

}  // namespace pearl
