/*
 * Limits painting to the parts of a pattern picture that have a chosen colour. The pattern becomes
 * the picture that `getTarget` returns, so stamps are measured in it, while the colour laid down
 * comes from the target picture or a flat colour.
 */
#include "Classes/codebase/component/scribble/ScribblePattern.h"

namespace pearl {
namespace {

constexpr const char* ScribblePatternShader_frag = R"(
uniform sampler2D s_texture_pattern;
uniform vec2 v_texSize_pattern;
uniform vec4 v_pattern_color;
uniform float f_tolerance;

void main() {
    float weight = brushWeight();
    vec4 region = texture2D(s_texture_pattern, place() / v_texSize_pattern);
    vec3 difference = abs(region.rgb - v_pattern_color.rgb * region.a);
    float tolerance = max(1.0 / 255.0, f_tolerance) + slack;
    if (region.a == 0.0 || any(greaterThan(difference, vec3(tolerance)))) discard;
    gl_FragColor = targetColor() * tint * weight * region.a;
}
)";

}  // namespace

// Reached from the node's constructor, before any pattern or colour is set.
void ScribblePattern::setBrushShader() {
    installShader(ScribblePatternShader_frag);
}

void ScribblePattern::setPattern(Sprite* pattern) {
    confineTo(pattern, "s_texture_pattern", "v_texSize_pattern");
    // Smooth sampling would mix the colours of neighbouring regions along their border, and the
    // mixture could match neither, or a third region.
    if (const Sprite* regions = getTarget()) regions->getTexture()->setSmooth(false);
}

void ScribblePattern::setPatternColor(Color color) {
    setUniform("v_pattern_color", color);
}

void ScribblePattern::setTolerance(int tolerance) {
    // The shader never goes below one step, so 0 and 1 act alike; 5 gives about 0.0196.
    setUniform("f_tolerance", static_cast<float>(tolerance) / kOpaque);
}

}  // namespace pearl
