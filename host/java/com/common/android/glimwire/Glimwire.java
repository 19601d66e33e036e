package com.common.android.glimwire;

import pearl.host.Desktop;

/** The news feature. The desktop has no news. */
public class Glimwire {
    public native void nativeInit();

    public native void nativeDestroy();

    public void doGlimwire_always() {
        Desktop.note(this, "doGlimwire_always");
    }
}
