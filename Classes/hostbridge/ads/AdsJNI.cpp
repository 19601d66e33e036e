/*
 * Lists the Java methods that each kind of ad has. A row begins with the key that AdsJNI passes to
 * `call` or `ask`; a PeerTable joins the rows to the messages for failures, and each constructor
 * hands its own table to the base class.
 */
#include "Classes/hostbridge/ads/AdsJNI.h"

namespace pearl {
namespace {

using namespace signature;

/// The banner has them all, the native banner and the rectangle the first few.
constexpr JavaMethod kInlineMethods[] = {
    {"preload", "preload", kPlain},
    {"setAutoShow", "setAutoShow", kTakesFlag},
    {"show", "show", kPlain},
    {"isAutoShow", "isAutoShow", kGivesFlag},
    {"setVisible", "setVisible", kTakesFlag},
    {"remove", "remove", kPlain},
    {"setDebugMode", "setDebugMode", kTakesFlag},
    {"setLayout", "setLayout", "(I)V"},
    {"getAdViewWidth", "getAdViewWidth", "()I", "getAdviewWidth"},
    {"getAdViewHeight", "getAdViewHeight", "()I", "getAdviewHeight"},
};
// Ends with setDebugMode, leaving out setLayout and the two sizes. The order of the rows above
// therefore matters: one inserted near the top would push setDebugMode out of this view.
constexpr auto kRectMethods = std::span(kInlineMethods).first<7>();
// One row more than the rectangle has, which is setLayout.
constexpr auto kNativeBannerMethods = std::span(kInlineMethods).first<8>();

// Kept apart from the inline rows because show gives a flag here and nothing there, so its
// signature differs.
constexpr JavaMethod kFullScreenMethods[] = {
    {"preload", "preload", kPlain},
    {"setAutoShow", "setAutoShow", kTakesFlag},
    {"show", "show", kGivesFlag},
    {"isAutoShow", "isAutoShow", kGivesFlag},
    {"isPreloaded", "isPreloaded", kGivesFlag},
    {"setDebugMode", "setDebugMode", kTakesFlag},
};

constexpr PeerTable adsTable(std::span<const JavaMethod> methods, const char* noClass) {
    return {methods, noClass, "Cache JNI jobject Java Failed!", "JNI get Java method %s Failed!"};
}

constexpr PeerTable kBanner = adsTable(kInlineMethods, "initial JNI BannerAds class Failed!");
constexpr PeerTable kRect = adsTable(kRectMethods, "initial JNI RectAds class Failed!");
constexpr PeerTable kInterstitial = adsTable(kFullScreenMethods, "initial JNI InterstitialAds class Failed!");
constexpr PeerTable kCrosspromo = adsTable(kFullScreenMethods, "initial JNI CrosspromoAds class Failed!");
constexpr PeerTable kNativeBanner = adsTable(kNativeBannerMethods, "initial JNI NativeBannerAds class Failed!");

}  // namespace

BannerAdsJNI::BannerAdsJNI() : AdsPeer(kBanner) {}

RectAdsJNI::RectAdsJNI() : AdsPeer(kRect) {}

InterstitialAdsJNI::InterstitialAdsJNI() : AdsPeer(kInterstitial) {}

CrosspromoAdsJNI::CrosspromoAdsJNI() : AdsPeer(kCrosspromo) {}

NativeBannerAdsJNI::NativeBannerAdsJNI() : AdsPeer(kNativeBanner) {}

}  // namespace pearl
