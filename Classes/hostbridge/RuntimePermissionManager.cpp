/*
 * Passes permission requests on to the host's peer, and builds the manager on first use without
 * ever deleting it, so its slot stays valid.
 */
#include "Classes/hostbridge/RuntimePermissionManager.h"

#include "Classes/codebase/core/platform/systemfunction/android/SystemPeers.h"

namespace pearl {

void RuntimePermission::requestRuntimePermissions(int code, long permissions) {
    RuntimePermissionJNI::getInstance()->requestRuntimePermissions(code, permissions);
}

RuntimePermissionManager* RuntimePermissionManager::getInstance() {
    static auto* instance = new RuntimePermissionManager;
    return instance;
}

}  // namespace pearl
