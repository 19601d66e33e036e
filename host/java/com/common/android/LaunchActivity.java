package com.common.android;

import com.common.android.ads.jni.BannerAdsJni;
import com.common.android.ads.jni.CrosspromoAdsJni;
import com.common.android.ads.jni.InterstitialAdsJni;
import com.common.android.ads.jni.NativeBannerAdsJni;
import com.common.android.ads.jni.RectAdsJni;
import com.common.android.analyticscenter.AnalyticsCenterJni;
import com.common.android.glimwire.Glimwire;
import com.common.android.jni.QXSystemFunction;
import com.common.android.moregame.MoreGamesJni;
import com.common.android.permission.PermissionJNI;
import com.common.android.system.SystemFunction;

/** Where the host's Java side starts. */
public final class LaunchActivity {
    public native void nativeInit();

    /** Hands each of the host's objects to the game, which keeps it. */
    public static void launch() {
        new LaunchActivity().nativeInit();
        new SystemFunction().nativeInit();
        new QXSystemFunction().nativeInit();
        new Glimwire().nativeInit();
        new PermissionJNI().nativeInit();
        new AnalyticsCenterJni().nativeInit();
        new MoreGamesJni().nativeInit();
        new BannerAdsJni().nativeInit();
        new RectAdsJni().nativeInit();
        new InterstitialAdsJni().nativeInit();
        new CrosspromoAdsJni().nativeInit();
        new NativeBannerAdsJni().nativeInit();
    }
}
