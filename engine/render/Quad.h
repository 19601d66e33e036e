#pragma once

#include "engine/core/Color.h"
#include "engine/core/Geometry.h"
#include "engine/render/Blend.h"

namespace pearl {

class ShaderProgram;
class Texture;

/// One rectangle to draw.
struct Quad {
    AffineTransform transform{};
    /// Where it lies before the transform.
    Rect area{};
    /// Null for a flat colour.
    Texture* texture = nullptr;
    /// The part of the picture, in shares from its top left. A negative extent mirrors it.
    Rect part{0, 0, 1, 1};
    /// Not premultiplied.
    Color tint = kWhite;
    Blend blend{};
    /// Null for the stock program.
    ShaderProgram* program = nullptr;

    bool operator==(const Quad&) const = default;
};

}  // namespace pearl
