package com.common.android.ads.jni;

/** The banner. */
public class BannerAdsJni extends InlineAds {
    public native void nativeInit();

    public native void nativeOnBannerLoaded();

    public native void nativeOnBannerFailed(String message);

    public native void nativeOnBannerClicked();

    public native void nativeOnBannerExpanded();

    public native void nativeOnBannerCollapsed();

    @Override
    void fail(String message) {
        nativeOnBannerFailed(message);
    }

    public int getAdViewWidth() {
        return 0;
    }

    public int getAdViewHeight() {
        return 0;
    }
}
