#pragma once

#include <cstddef>
#include <optional>
#include <string>

#include "engine/core/Geometry.h"

namespace pearl {

/// The bytes of a PNG or JPEG that have been found whole. Its size is known without the cost of decoding it.
struct PictureFile {
    /// The most pixels that a picture may have along either side: several times those of any screen. A file that claims
    /// more is refused as it is read, before anything is made of that size.
    static constexpr int kLargestSide = 8192;
    /// The most bytes that a picture's file may have: several times those of any the game ships or saves. A larger
    /// file is taken for a damaged one without being read.
    static constexpr std::size_t kLargestFile = 64 << 20;

    /// Reads through the search paths. A missing, damaged or too large file is logged and gives nothing.
    static std::optional<PictureFile> read(const std::string& path);

    /// Else it is a JPEG.
    bool isPng() const;

    std::string path;
    std::string bytes;
    Size size;
};

}  // namespace pearl
