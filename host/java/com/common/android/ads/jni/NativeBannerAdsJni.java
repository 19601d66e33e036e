package com.common.android.ads.jni;

/** The native banner. */
public class NativeBannerAdsJni extends InlineAds {
    public native void nativeInit();

    public native void nativeOnNativeAdsLoaded();

    public native void nativeOnNativeAdsFailed(String message);

    public native void nativeOnNativeAdsClicked();

    public native void nativeOnNativeAdsExpanded();

    public native void nativeOnNativeAdsCollapsed();

    @Override
    void fail(String message) {
        nativeOnNativeAdsFailed(message);
    }
}
