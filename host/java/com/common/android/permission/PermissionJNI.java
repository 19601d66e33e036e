package com.common.android.permission;

import pearl.host.Desktop;

/** Runtime permissions. The desktop needs none, and so grants them all. */
public class PermissionJNI {
    public native void nativeInit();

    public native void nativeNotifyGranted(int requestCode, boolean granted);

    public void requestRuntimePermissions(int requestCode, long permissions) {
        Desktop.note(this, "requestRuntimePermissions", requestCode, permissions);
        nativeNotifyGranted(requestCode, true);
    }
}
