package com.common.android.analyticscenter;

import java.util.HashMap;
import java.util.TreeMap;
import pearl.host.Desktop;

/** Analytics, which go to the verbose log and nowhere else. */
public class AnalyticsCenterJni {
    private volatile boolean debug;

    public native void nativeInit();

    public void sendEvent(String event, String value) {
        Desktop.note(this, "sendEvent", event, value);
    }

    public void sendEvent(String event, HashMap<String, String> params) {
        Desktop.note(this, "sendEvent", event, new TreeMap<>(params));
    }

    public void sendEvent(String category, String action, String label, long value) {
        Desktop.note(this, "sendEvent", category, action, label, value);
    }

    public void sendScreenEvent(String screen) {
        Desktop.note(this, "sendScreenEvent", screen);
    }

    public void setDebugMode(boolean debug) {
        this.debug = debug;
    }

    public boolean getDebugMode() {
        return debug;
    }

    public void endSession() {
        Desktop.note(this, "endSession");
    }
}
