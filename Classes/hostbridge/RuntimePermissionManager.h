#pragma once

#include "Classes/hostbridge/Slot.h"

namespace pearl {

/// The platform's way to ask for permissions.
class RuntimePermission final {
public:
    RuntimePermission() = delete;

    static void requestRuntimePermissions(int code, long permissions);
};

/// Asks the player for permissions, through the host.
class RuntimePermissionManager final {
public:
    static RuntimePermissionManager* getInstance();

    void requestRuntimePermissions(int code, long permissions) {
        RuntimePermission::requestRuntimePermissions(code, permissions);
    }

    /// Gets the request's code and the answer, on the host's thread.
    Slot<int, bool> onPermissionGranted;
};

}  // namespace pearl
