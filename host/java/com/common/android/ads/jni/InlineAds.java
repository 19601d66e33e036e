package com.common.android.ads.jni;

import pearl.host.Desktop;

/** An ad that would share the screen with the game. */
abstract class InlineAds extends DesktopAds {
    public void show() {
        Desktop.note(this, "show");
    }

    public void remove() {
        Desktop.note(this, "remove");
    }

    public void setVisible(boolean visible) {
        Desktop.note(this, "setVisible", visible);
    }

    public void setLayout(int layout) {
        Desktop.note(this, "setLayout", layout);
    }
}
