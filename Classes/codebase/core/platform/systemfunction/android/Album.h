#pragma once

#include <functional>
#include <string>

namespace pearl {

class Image;
class SystemPeer;

/// Writes the image as `fileName` into that folder of the host's storage, calls `done` if there is one, and tells the
/// host's gallery of a picture that was written. Without a storage path nothing is.
void saveToHostAlbum(SystemPeer& host, const Image* image, const std::string& folder, const std::string& fileName,
                     const std::function<void(bool saved)>& done);

}  // namespace pearl
