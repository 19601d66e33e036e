/*
 * Saves one image into a folder on the host's storage and reports how it went.
 */
#include "Classes/codebase/core/platform/systemfunction/android/Album.h"

#include "Classes/codebase/core/platform/systemfunction/android/SystemPeers.h"
#include "Classes/hostbridge/KWTInternalLibManager.h"
#include "engine/render/Image.h"

namespace pearl {

void saveToHostAlbum(SystemPeer& host, const Image* image, const std::string& folder, const std::string& fileName,
                     const std::function<void(bool saved)>& done) {
    const std::string storage = host.getSdCardPath();
    const std::string dir = storage + "/" + folder;
    const std::string path = dir + "/" + fileName;
    // The chain stops at the first failure, so an empty storage path never turns into a folder at
    // the file system's root.
    const bool saved =
        image && !storage.empty() && KWTInternalLibManager::getInstance()->createDirectory(dir) && image->save(path);
    if (done) done(saved);
    if (saved) host.refreshDCIM(path);
}

}  // namespace pearl
