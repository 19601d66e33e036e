#include "Classes/codebase/component/scribble/ScribblePattern.h"

namespace pearl {
namespace {

constexpr const char* ScribblePatternShader_frag = R"(
precision highp float;
precision highp sampler2D;
uniform sampler2D s_texture_brush;
uniform sampler2D s_texture_target;
uniform sampler2D s_texture_pattern;
uniform vec2 v_texSize_brush;
uniform vec2 v_texSize_target;
uniform vec2 v_texSize_pattern;
uniform vec2 v_texCoord_target;
uniform vec4 v_pattern_color;
uniform vec4 v_color_target;
uniform int v_taret_type_color;
uniform float f_tolerance;
uniform float f_alpha_value_brush;
uniform int anti_aliasing_brush;
varying vec2 uv;
varying lowp vec4 tint;

// Keeps rounding from deciding between values that are equal.
const float slack = 0.0001;

void main() {
    float coverage = texture2D(s_texture_brush, uv).a;
    if (coverage <= f_alpha_value_brush + slack) discard;

    vec2 place = v_texCoord_target + uv * v_texSize_brush;
    vec4 region = texture2D(s_texture_pattern, place / v_texSize_pattern);
    vec3 difference = abs(region.rgb - v_pattern_color.rgb * region.a);
    float tolerance = max(1.0 / 255.0, f_tolerance) + slack;
    if (region.a == 0.0 || any(greaterThan(difference, vec3(tolerance)))) discard;

    vec4 color = v_color_target;
    if (v_taret_type_color == 0) color = texture2D(s_texture_target, clamp(place / v_texSize_target, 0.0, 1.0));
    if (anti_aliasing_brush == 1) color *= coverage;
    gl_FragColor = color * region.a * tint;
}
)";

}  // namespace

void ScribblePattern::setBrushShader() {
    installShader(ScribblePatternShader_frag);
}

void ScribblePattern::setPattern(Sprite* pattern) {
    confineTo(pattern, "s_texture_pattern", "v_texSize_pattern");
    if (const Sprite* regions = getTarget()) regions->getTexture()->setSmooth(false);
}

void ScribblePattern::setPatternColor(Color color) {
    setUniform("v_pattern_color", color);
}

void ScribblePattern::setTolerance(int tolerance) {
    setUniform("f_tolerance", static_cast<float>(tolerance) / kOpaque);
}

}  // namespace pearl
