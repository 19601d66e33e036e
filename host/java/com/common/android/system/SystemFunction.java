package com.common.android.system;

import pearl.host.Desktop;
import pearl.host.DesktopSystem;

/** Rating, asset folders, alerts and the like. */
public class SystemFunction extends DesktopSystem {
    public native void nativeInit();

    public native void nativeDestroy();

    public boolean isTablet() {
        return false;
    }

    public boolean isRate() {
        return false;
    }

    public void endSession() {
        Desktop.note(this, "endSession");
    }
}
