#include "Classes/codebase/component/coloring/ScribbleShape.h"

namespace pearl {
namespace {

constexpr const char* ScribbleShapeShader_frag = R"(
precision highp float;
uniform sampler2D s_texture_brush, s_texture_target, s_texture_shape;
uniform vec2 v_texSize_brush, v_texSize_target, v_texSize_shape, v_texCoord_target;
uniform vec4 v_color_target;
uniform float f_alpha_value_brush;
uniform int v_taret_type_color, anti_aliasing_brush, v_solid_brush;
varying vec2 uv;
varying lowp vec4 tint;

void main() {
    vec2 place = v_texCoord_target + uv * v_texSize_brush;
    float coverage = texture2D(s_texture_brush, uv).a;
    if (coverage <= f_alpha_value_brush || texture2D(s_texture_shape, place / v_texSize_shape).a == 0.0) discard;

    vec4 color = v_taret_type_color == 0 ? texture2D(s_texture_target, place / v_texSize_target) : v_color_target;
    color *= anti_aliasing_brush == 1 ? tint * coverage : tint;
    if (v_solid_brush == 0) color.a *= length(uv) / 2.0;
    gl_FragColor = color;
}
)";

}  // namespace

void ScribbleShape::setBrushShader() {
    installShader(ScribbleShapeShader_frag);
}

ScribbleShapeNode::ScribbleShapeNode() : ScribbleNode(std::make_unique<ScribbleShape>(Sprite::create())) {}

bool ScribbleShapeNode::setShape(const std::string& path, Vec2 position) {
    Sprite* shape = Sprite::createOrEmpty(path);
    shape->setPosition(position);
    getScribble()->setShape(shape);
    return shape->getTexture() != nullptr;
}

}  // namespace pearl
