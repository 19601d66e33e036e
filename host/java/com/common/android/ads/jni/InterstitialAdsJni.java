package com.common.android.ads.jni;

/** The interstitial. */
public class InterstitialAdsJni extends FullScreenAds {
    public native void nativeInit();

    public native void nativeOnInterstitialLoaded();

    public native void nativeOnInterstitialFailed(String message);

    public native void nativeOnInterstitialClicked();

    public native void nativeOnInterstitialExpanded();

    public native void nativeOnInterstitialCollapsed();

    @Override
    void fail(String message) {
        nativeOnInterstitialFailed(message);
    }
}
