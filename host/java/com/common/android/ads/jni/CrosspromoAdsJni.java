package com.common.android.ads.jni;

/** The cross-promotion. */
public class CrosspromoAdsJni extends FullScreenAds {
    public native void nativeInit();

    public native void nativeOnCrosspromoLoaded();

    public native void nativeOnCrosspromoFailed(String message);

    public native void nativeOnCrosspromoClicked();

    public native void nativeOnCrosspromoExpanded();

    public native void nativeOnCrosspromoCollapsed();

    @Override
    void fail(String message) {
        nativeOnCrosspromoFailed(message);
    }
}
