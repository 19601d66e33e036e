#pragma once

#include <optional>

#include "engine/core/Geometry.h"
#include "engine/render/Image.h"

namespace pearl {

struct PictureFile;

/// Decodes a PNG of any kind straight into an image's pixels, a row at a time, and premultiplies each row and notes its
/// ink and opacity while the row is still at hand, so that nothing goes over the pixels again.
class PngReader final {
public:
    struct Decoded {
        /// Red and blue swapped when asked for.
        Image image;
        /// What `image.getInkBounds()` and `image.isOpaque()` give.
        Rect ink;
        bool opaque = true;
    };

    /// A file that does not decode, or not to the size that it was found to have, is logged and gives nothing.
    static std::optional<Decoded> decode(const PictureFile& file, bool asBgra);
};

}  // namespace pearl
