#pragma once

#include "Classes/codebase/component/scribble/Scribble.h"

namespace pearl {

/// A painter that a second picture keeps within bounds, and that lays down a picture or a flat colour.
class ConfinedScribble : public Scribble {
public:
    using Scribble::Scribble;

    void setTarget(Sprite* target) override;
    void setTarget(Color color);
    /// The confining picture, since stamps are measured in it.
    Sprite* getTarget() const override { return confines_; }

protected:
    /// Hands the picture to those two uniforms, unless it is the present one.
    void confineTo(Sprite* picture, std::string_view sampler, std::string_view size);

private:
    bool hasColor() const override;

    Ref<Sprite> confines_;
    bool flatColor_ = false;
};

}  // namespace pearl
