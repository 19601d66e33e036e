#pragma once

#include "Classes/codebase/component/scribble/Scribble.h"

namespace pearl {

/// A painter that keeps inside one region: it paints only where a pattern picture has the chosen colour.
class ScribblePattern final : public Scribble {
public:
    using Scribble::Scribble;

    void setBrushShader() override;

    /// Placed like a target. A sprite that shows the present pattern's picture changes nothing.
    void setPattern(Sprite* pattern);
    /// The colour of the region to paint in.
    void setPatternColor(Color color);
    /// By how many steps of 255 a channel may differ and still belong to the region; 1 always may.
    void setTolerance(int tolerance);

    /// Paints a picture, or a flat colour.
    void setTarget(Sprite* target) override;
    void setTarget(Color color);
    /// The pattern, since stamps are measured in it.
    Sprite* getTarget() const override { return pattern_; }

private:
    bool hasColor() const override;

    Ref<Sprite> pattern_;
    bool flatColor_ = false;
};

}  // namespace pearl
