#pragma once

#include <optional>
#include <string>

#include "engine/core/Geometry.h"

namespace pearl {

/// The bytes of a PNG or JPEG that have been found whole. Its size is known without the cost of decoding it.
struct PictureFile {
    /// Reads through the search paths. A missing or damaged file is logged and gives nothing.
    static std::optional<PictureFile> read(const std::string& path);

    /// Else it is a JPEG.
    bool isPng() const;

    std::string path;
    std::string bytes;
    Size size;
};

}  // namespace pearl
