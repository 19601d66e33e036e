/*
 * Steers four kinds of ads by type and gathers their events. A request finds its facade singleton
 * through `adsOf` or `inlineAdsOf`, and for the banner and the rectangle may also update their
 * shown flag and pause count. Each event arrives twice: first through the facade's slot, which
 * feeds the manager's own slot, then through the facade's delegate, which is the manager itself.
 * The second path counts the full-screen ads and tells the manager's delegate.
 */
#include "Classes/hostbridge/ads/AdsManager.h"

#include "Classes/hostbridge/ads/Ads.h"

namespace pearl {
namespace {

constexpr ADS_TYPE kAllTypes[] = {kTypeBannerAds, kTypeRectAds, kTypeInterstitialAds, kTypeCrosspromoAds};

InlineAds* inlineAdsOf(ADS_TYPE type) {
    if (type == kTypeBannerAds) return BannerAds::getInstance();
    return type == kTypeRectAds ? RectAds::getInstance() : nullptr;
}

// Null for a value outside the enum, which is why preloadAds and showAds check the result.
AdsFacade* adsOf(ADS_TYPE type) {
    if (type == kTypeInterstitialAds) return InterstitialAds::getInstance();
    if (type == kTypeCrosspromoAds) return CrosspromoAds::getInstance();
    return inlineAdsOf(type);
}

}  // namespace

AdsManager* AdsManager::getInstance() {
    static auto* instance = new AdsManager;
    return instance;
}

// The fields are built before this body runs, so an event arriving from the host's thread halfway
// through finds them ready.
AdsManager::AdsManager() {
    initBannerAdsDelegate();
    initInterstitialAdsDelegate();
    initCrosspromoAdsDelegate();
    initRectAdsDelegate();
}

void AdsManager::preloadAllAds() {
    for (const ADS_TYPE type : kAllTypes) {
        preloadAds(type);
        if (InlineAds* ads = inlineAdsOf(type)) ads->setAutoShow(false);
    }
}

void AdsManager::preloadAds(ADS_TYPE type) {
    if (AdsFacade* ads = adsOf(type)) ads->preload();
}

bool AdsManager::showAds(ADS_TYPE type) {
    AdsFacade* ads = adsOf(type);
    const bool shown = ads && ads->show();
    Inline* state = stateOf(type);
    if (!state) return shown;
    // For the banner and the rectangle the host's answer is not used: the ad counts as shown,
    // earlier pauses are dropped and the result is true.
    state->shown = true;
    state->pauses = 0;
    return true;
}

void AdsManager::setDebugMode(bool debug) {
    for (const ADS_TYPE type : kAllTypes) adsOf(type)->setDebugMode(debug);
}

void AdsManager::removeAds(ADS_TYPE type) {
    if (InlineAds* ads = inlineAdsOf(type)) ads->remove();
    // A later resume then asks for visibility false, so it does not bring a removed ad back.
    if (Inline* state = stateOf(type)) state->shown = false;
}

void AdsManager::setVisiable(ADS_TYPE type, bool visible) {
    if (InlineAds* ads = inlineAdsOf(type)) ads->setVisible(visible);
}

void AdsManager::pauseAds(ADS_TYPE type) {
    if (Inline* state = stateOf(type)) ++state->pauses;
    setVisiable(type, false);
}

void AdsManager::resumeAds(ADS_TYPE type) {
    // After two pauses, the first resume leaves 1 and changes nothing; the second leaves 0 and
    // restores what `shown` says.
    if (Inline* state = stateOf(type); state && --state->pauses < 1) setVisiable(type, state->shown);
}

void AdsManager::setLayoutBanner(LAYOUT_TYPE layout) {
    BannerAds::getInstance()->setLayout(layout);
}

float AdsManager::getBannerWidth() {
    return BannerAds::getInstance()->getBannerWidth();
}

float AdsManager::getBannerHeight() {
    return BannerAds::getInstance()->getBannerHeight();
}

void AdsManager::initBannerAdsDelegate() {
    forwardSlots(BannerAds::getInstance(), kTypeBannerAds);
    BannerAds::getInstance()->delegate.set(this);
}

void AdsManager::initInterstitialAdsDelegate() {
    forwardSlots(InterstitialAds::getInstance(), kTypeInterstitialAds);
    InterstitialAds::getInstance()->delegate.set(this);
}

void AdsManager::initCrosspromoAdsDelegate() {
    forwardSlots(CrosspromoAds::getInstance(), kTypeCrosspromoAds);
    CrosspromoAds::getInstance()->delegate.set(this);
}

void AdsManager::initRectAdsDelegate() {
    forwardSlots(RectAds::getInstance(), kTypeRectAds);
    RectAds::getInstance()->delegate.set(this);
}

// A slot holds one function, so assigning to a facade's slot elsewhere cuts the manager's slot off
// from that event.
void AdsManager::forwardSlots(AdsFacade* facade, ADS_TYPE type) {
    facade->onLoaded = [this, type] { onAdsLoaded(type); };
    facade->onLoadFailed = [this, type](const std::string& message) { onAdsLoadFailed(message, type); };
    facade->onClicked = [this, type] { onAdsClicked(type); };
    facade->onExpanded = [this, type] { onAdsExpanded(type); };
    facade->onCollapsed = [this, type] { onAdsCollapsed(type); };
}

AdsManager::Inline* AdsManager::stateOf(ADS_TYPE type) {
    if (type == kTypeBannerAds) return &banner_;
    return type == kTypeRectAds ? &rect_ : nullptr;
}

void AdsManager::loaded(ADS_TYPE type) {
    delegate_.tell(&AdsManagerDelegate::onAdsLoaded, type);
}

void AdsManager::failed(const std::string& message, ADS_TYPE type) {
    delegate_.tell(&AdsManagerDelegate::onAdsLoadFailed, message, type);
}

void AdsManager::clicked(ADS_TYPE type) {
    delegate_.tell(&AdsManagerDelegate::onAdsClicked, type);
}

void AdsManager::expanded(ADS_TYPE type) {
    // The slots have already run by now, so an onAdsExpanded slot sees the count without this ad,
    // while the delegate sees it included. Inline ads are not counted.
    if (!stateOf(type)) ++fullScreenCount_;
    delegate_.tell(&AdsManagerDelegate::onAdsExpanded, type);
}

void AdsManager::collapsed(ADS_TYPE type) {
    if (!stateOf(type)) --fullScreenCount_;
    delegate_.tell(&AdsManagerDelegate::onAdsCollapsed, type);
}

}  // namespace pearl
