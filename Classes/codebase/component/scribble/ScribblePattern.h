#pragma once

#include "Classes/codebase/component/scribble/ConfinedScribble.h"

namespace pearl {

/// A painter that keeps inside one region: it paints only where a pattern picture has the chosen colour.
class ScribblePattern final : public ConfinedScribble {
public:
    using ConfinedScribble::ConfinedScribble;

    void setBrushShader() override;

    /// Placed like a target. A sprite that shows the present pattern's picture changes nothing.
    void setPattern(Sprite* pattern);
    /// The colour of the region to paint in.
    void setPatternColor(Color color);
    /// By how many steps of 255 a channel may differ and still belong to the region; 1 always may.
    void setTolerance(int tolerance);
};

}  // namespace pearl
