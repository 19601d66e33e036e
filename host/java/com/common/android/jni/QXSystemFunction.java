package com.common.android.jni;

import pearl.host.Desktop;
import pearl.host.DesktopSystem;

/** The system functions under their other names. */
public class QXSystemFunction extends DesktopSystem {
    public native void nativeInit();

    public native void nativeDestroy();

    public boolean isTabletAvailable() {
        return false;
    }

    public void rating() {
        rateUs();
    }

    public void showMoreGame() {
        Desktop.note(this, "showMoreGame");
    }

    public void go2MarketDetail(String app) {
        Desktop.note(this, "go2MarketDetail", app);
    }

    public void contactUs() {
        Desktop.note(this, "contactUs");
        Desktop.toast(NO_MAIL);
    }

    public void sendEmailAndAssetPic(String subject, String message, String asset) {
        Desktop.note(this, "sendEmailAndAssetPic", subject, message, asset);
        Desktop.toast(NO_MAIL);
    }

    public void glimwire() {
        Desktop.note(this, "glimwire");
    }
}
