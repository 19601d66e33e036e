#pragma once

#include <functional>
#include <optional>

#include "engine/render/KeptFrame.h"

namespace pearl {

/// The handful of calls that a kept frame is drawn again with.
class FramePainter {
public:
    virtual void clipTo(const std::optional<Rect>& scissor) = 0;
    virtual void draw(const Quad& quad) = 0;
    virtual void clear(Color color) = 0;
    virtual void flush() = 0;
    /// Until `endMask`, draws only where `mask` draws pixels of an alpha above `threshold`.
    virtual void startMask(const std::function<void()>& mask, float threshold) = 0;
    virtual void endMask() = 0;

protected:
    ~FramePainter() = default;
};

/// Calls what the drawings were kept from, in their order, so that GL is given the same work as when they were drawn
/// as they came.
void replay(const std::vector<KeptDrawing>& drawings, FramePainter& painter);

}  // namespace pearl
