#pragma once

#include <cstdint>
#include <optional>
#include <vector>

#include "engine/core/Object.h"
#include "engine/render/Quad.h"

namespace pearl {

/// One drawing of a frame's screen passes, with all that decides its pixels. What lies between a `StartMask` and its
/// first drawing of another kind is the mask.
struct KeptDrawing {
    enum class Kind : std::uint8_t { Draw, Clear, Flush, StartMask, MaskQuad, EndMask };

    bool operator==(const KeptDrawing&) const = default;
    /// Where it may draw, in the units of its pass.
    Rect reach() const {
        const Rect bounds = quad.transform.boundsOf(quad.area);
        return scissor ? bounds.intersection(*scissor) : bounds;
    }

    Kind kind = Kind::Draw;
    /// As given.
    Quad quad{};
    std::uint64_t pictureRevision = 0;
    std::uint64_t programRevision = 0;
    Color color{};
    float threshold = 0;
    std::optional<Rect> scissor{};
};

/// What the screen passes of one frame drew, all into the same place.
struct KeptFrame {
    std::vector<KeptDrawing> drawings;
    /// What is drawn stays until it has been drawn.
    std::vector<Ref<Object>> held;
    /// In pixels of the screen.
    Rect viewport{};
    /// In design units.
    Size size{};
    /// Recorded whole; of the last frame drawn, also that the screen still shows it.
    bool valid = false;
};

}  // namespace pearl
