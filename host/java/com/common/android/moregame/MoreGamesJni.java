package com.common.android.moregame;

import java.util.ArrayList;
import java.util.HashMap;
import java.util.TreeMap;
import pearl.host.Desktop;

/** The page of other games. The desktop has none, and so no pictures either. */
public class MoreGamesJni {
    public native void nativeInit();

    public native void nativeMoreGamesIconDownloaded();

    public native void nativeMoreGamesDidAppeared();

    public native void nativeMoreGamesDidDisappeared();

    public void init() {
        Desktop.note(this, "init");
    }

    public void refreshIcons() {
        Desktop.note(this, "refreshIcons");
    }

    public void show(int animation, HashMap<String, String> params) {
        Desktop.note(this, "show", animation, new TreeMap<>(params));
        Desktop.toast("No other games here. This shop is all yours!");
    }

    public ArrayList<String> getIconsPath() {
        return new ArrayList<>();
    }

    public String getButtonImagePath() {
        return "";
    }

    public String getDefaultAppIconPath() {
        return "";
    }

    public String getFirstAppIconPath() {
        return "";
    }

    public String getSmallButtonImagePath() {
        return "";
    }
}
