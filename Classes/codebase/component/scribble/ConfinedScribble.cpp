#include "Classes/codebase/component/scribble/ConfinedScribble.h"

namespace pearl {

void ConfinedScribble::setTarget(Sprite* target) {
    Scribble::setTarget(target);
    flatColor_ = false;
    setUniform("v_taret_type_color", 0);
}

void ConfinedScribble::setTarget(Color color) {
    flatColor_ = true;
    setUniform("v_color_target", color);
    setUniform("v_taret_type_color", 1);
}

void ConfinedScribble::confineTo(Sprite* picture, std::string_view sampler, std::string_view size) {
    if (picture && confines_ && picture->getTexture() == confines_->getTexture()) return;
    confines_ = picture && picture->getTexture() ? picture : nullptr;
    setPictureUniforms(sampler, size, confines_);
}

bool ConfinedScribble::hasColor() const {
    // The eraser needs none: what it rubs out may be powder, sprinkled before any colour was chosen.
    return flatColor_ || Scribble::hasColor() || getBrushType() == BrushType::Clear;
}

}  // namespace pearl
