package com.common.android.ads.jni;

import pearl.host.Desktop;

/** An ad that would cover the game. */
abstract class FullScreenAds extends DesktopAds {
    public boolean show() {
        Desktop.note(this, "show");
        return false;
    }

    public boolean isPreloaded() {
        return false;
    }
}
