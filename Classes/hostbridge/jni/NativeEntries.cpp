#include "Classes/hostbridge/jni/NativeEntries.h"

#include <jni.h>

#include "Classes/codebase/core/platform/systemfunction/android/SystemPeers.h"
#include "Classes/hostbridge/RuntimePermissionManager.h"
#include "Classes/hostbridge/ads/AdsJNI.h"
#include "Classes/hostbridge/analytics/AnalyticsJNI.h"
#include "Classes/hostbridge/moregames/MoreGamesJNI.h"
#include "engine/core/Format.h"

namespace pearl {
namespace {

using signature::kPlain;

void launch(JNIEnv* env, jobject) {
    JNIHelper::logProgress("LaunchActivity.nativeInit()");
    JNIHelper::getInstance()->init(env);
}

template <class Peer>
void setUp(JNIEnv* env, jobject object) {
    JNIHelper::logProgress(__PRETTY_FUNCTION__);
    Peer::getInstance()->init(env, object);
}

template <class Peer>
void takeDown(JNIEnv*, jobject) {
    Peer::destroy();
}

template <class Peer, void (Peer::*event)()>
void tell(JNIEnv*, jobject) {
    (Peer::getInstance()->*event)();
}

template <class Peer, void (Peer::*event)(const std::string&)>
void tellText(JNIEnv* env, jobject, jstring text) {
    (Peer::getInstance()->*event)(JNIHelper::toString(env, text));
}

void notifyGranted(JNIEnv*, jobject, jint requestCode, jboolean granted) {
    const auto& callback = RuntimePermissionManager::getInstance()->onPermissionGranted;
    JNIHelper::logProgress(formatted("nativeNotifyGranted: request %d, granted %d", requestCode, granted));
    JNIHelper::logProgress(callback ? "nativeNotifyGranted: telling the game" : "nativeNotifyGranted: nobody to tell");
    callback(requestCode, granted != JNI_FALSE);
    JNIHelper::logProgress("nativeNotifyGranted: done");
}

template <class Peer>
bool bindPeer(JNIEnv* env, const char* className) {
    return bindNatives(env, className, {{"nativeInit", kPlain, setUp<Peer>}});
}

template <class Peer>
bool bindDestroyablePeer(JNIEnv* env, const char* className) {
    return bindPeer<Peer>(env, className) && bindNatives(env, className, {{"nativeDestroy", kPlain, takeDown<Peer>}});
}

template <class Peer, auto loaded, auto failed, auto clicked, auto expanded, auto collapsed>
bool bindAds(JNIEnv* env, const std::string& kind, const std::string& eventKind) {
    const std::string className = "com/common/android/ads/jni/" + kind + "AdsJni";
    const auto entry = [&](const char* event) { return "nativeOn" + eventKind + event; };
    return bindPeer<Peer>(env, className.c_str()) &&
           bindNatives(env, className.c_str(),
                       {{entry("Loaded").c_str(), kPlain, tell<Peer, loaded>},
                        {entry("Failed").c_str(), signature::kTakesText, tellText<Peer, failed>},
                        {entry("Clicked").c_str(), kPlain, tell<Peer, clicked>},
                        {entry("Expanded").c_str(), kPlain, tell<Peer, expanded>},
                        {entry("Collapsed").c_str(), kPlain, tell<Peer, collapsed>}});
}

bool bindAllAds(JNIEnv* env) {
    using B = BannerAdsJNI;
    using R = RectAdsJNI;
    using I = InterstitialAdsJNI;
    using C = CrosspromoAdsJNI;
    using N = NativeBannerAdsJNI;
    return bindAds<B, &B::onBannerLoaded, &B::onBannerLoadFailed, &B::onBannerClicked, &B::onBannerExpanded,
                   &B::onBannerCollapsed>(env, "Banner", "Banner") &&
           bindAds<R, &R::onRectLoaded, &R::onRectLoadFailed, &R::onRectClicked, &R::onRectExpanded,
                   &R::onRectCollapsed>(env, "Rect", "Rect") &&
           bindAds<I, &I::onInterstitialLoaded, &I::onInterstitialFailed, &I::onInterstitialClicked,
                   &I::onInterstitialExpanded, &I::onInterstitialCollapsed>(env, "Interstitial", "Interstitial") &&
           bindAds<C, &C::onCrosspromoLoaded, &C::onCrosspromoFailed, &C::onCrosspromoClicked, &C::onCrosspromoExpanded,
                   &C::onCrosspromoCollapsed>(env, "Crosspromo", "Crosspromo") &&
           bindAds<N, &N::onNativeAdsLoaded, &N::onNativeAdsFailed, &N::onNativeAdsClicked, &N::onNativeAdsExpanded,
                   &N::onNativeAdsCollapsed>(env, "NativeBanner", "NativeAds");
}

bool bindMoreGames(JNIEnv* env) {
    using M = MoreGamesJNI;
    return bindNatives(env, "com/common/android/moregame/MoreGamesJni",
                       {{"nativeInit", kPlain, setUp<M>},
                        {"nativeMoreGamesIconDownloaded", kPlain, tell<M, &M::onDownloadImagesFinished>},
                        {"nativeMoreGamesDidAppeared", kPlain, tell<M, &M::onDidAppear>},
                        {"nativeMoreGamesDidDisappeared", kPlain, tell<M, &M::onDidDisappear>}});
}

}  // namespace

bool bindNatives(JNIEnv* env, const char* className, std::initializer_list<NativeEntry> entries) {
    std::vector<JNINativeMethod> methods;
    for (const NativeEntry& entry : entries) {
        methods.push_back({const_cast<char*>(entry.name), const_cast<char*>(entry.signature), entry.function});
    }
    const jclass type = env->FindClass(className);
    if (JNIHelper::caught(env)) return false;
    env->RegisterNatives(type, methods.data(), static_cast<jint>(methods.size()));
    const bool bound = !JNIHelper::caught(env);
    env->DeleteLocalRef(type);
    return bound;
}

bool bindBridge(JNIEnv* env) {
    return bindNatives(env, "com/common/android/LaunchActivity", {{"nativeInit", kPlain, launch}}) &&
           bindDestroyablePeer<SystemFunctionJNI>(env, "com/common/android/system/SystemFunction") &&
           bindDestroyablePeer<GlimwireJNI>(env, "com/common/android/glimwire/Glimwire") &&
           bindDestroyablePeer<SystemFunctionManager>(env, "com/common/android/jni/QXSystemFunction") &&
           bindNatives(env, "com/common/android/permission/PermissionJNI",
                       {{"nativeInit", kPlain, setUp<RuntimePermissionJNI>},
                        {"nativeNotifyGranted", "(IZ)V", notifyGranted}}) &&
           bindPeer<AnalyticsJNI>(env, "com/common/android/analyticscenter/AnalyticsCenterJni") && bindAllAds(env) &&
           bindMoreGames(env);
}

}  // namespace pearl
