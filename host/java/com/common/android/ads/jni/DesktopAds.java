package com.common.android.ads.jni;

import pearl.host.Desktop;

/** A kind of ad. The desktop has none, so every load fails. */
abstract class DesktopAds {
    private volatile boolean autoShow;

    abstract void fail(String message);

    public void preload() {
        Desktop.note(this, "preload");
        fail("There are no ads on the desktop.");
    }

    public void setAutoShow(boolean autoShow) {
        Desktop.note(this, "setAutoShow", autoShow);
        this.autoShow = autoShow;
    }

    public boolean isAutoShow() {
        return autoShow;
    }

    public void setDebugMode(boolean debug) {
        Desktop.note(this, "setDebugMode", debug);
    }
}
