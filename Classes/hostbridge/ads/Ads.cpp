/*
 * Turns each facade call into a call on the kind's JNI peer, which the virtual `peer` looks up.
 * The forwarding is written once in the shared classes, and each final class supplies the peer
 * singleton it belongs to.
 */
#include "Classes/hostbridge/ads/Ads.h"

#include "Classes/hostbridge/ads/AdsJNI.h"

namespace pearl {

void AdsFacade::preload() {
    peer()->preload();
}

bool AdsFacade::show() {
    return peer()->show();
}

void AdsFacade::setAutoShow(bool autoShow) {
    peer()->setAutoShow(autoShow);
}

bool AdsFacade::isAutoShow() {
    return peer()->isAutoShow();
}

void AdsFacade::setDebugMode(bool debug) {
    peer()->setDebugMode(debug);
}

void InlineAds::remove() {
    peer()->remove();
}

void InlineAds::setVisible(bool visible) {
    peer()->setVisible(visible);
}

void PlacedAds::setLayout(LAYOUT_TYPE layout) {
    peer()->setLayout(layout);
}

// Inline kinds have no such call, because their method tables have no row for it.
bool FullScreenAds::isPreloaded() {
    return peer()->isPreloaded();
}

// The host counts in whole numbers, and the value is converted without scaling: 320 becomes 320.0.
float BannerAds::getBannerWidth() {
    return static_cast<float>(peer()->getAdViewWidth());
}

float BannerAds::getBannerHeight() {
    return static_cast<float>(peer()->getAdViewHeight());
}

AdsJNI* BannerAds::peer() const {
    return BannerAdsJNI::getInstance();
}

AdsJNI* RectAds::peer() const {
    return RectAdsJNI::getInstance();
}

AdsJNI* InterstitialAds::peer() const {
    return InterstitialAdsJNI::getInstance();
}

AdsJNI* CrosspromoAds::peer() const {
    return CrosspromoAdsJNI::getInstance();
}

AdsJNI* NativeBannerAds::peer() const {
    return NativeBannerAdsJNI::getInstance();
}

}  // namespace pearl
