package com.common.android.ads.jni;

/** The rectangle ad. */
public class RectAdsJni extends InlineAds {
    public native void nativeInit();

    public native void nativeOnRectLoaded();

    public native void nativeOnRectFailed(String message);

    public native void nativeOnRectClicked();

    public native void nativeOnRectExpanded();

    public native void nativeOnRectCollapsed();

    @Override
    void fail(String message) {
        nativeOnRectFailed(message);
    }
}
