/*
 * Paints a flat target colour through a brush, but only where the shape picture has some alpha.
 * The shader samples the shape at the fragment's place, and the node puts the picture at a
 * position and hands it to the scribble.
 */
#include "Classes/codebase/component/coloring/ScribbleShape.h"

namespace pearl {
namespace {

constexpr const char* ScribbleShapeShader_frag = R"(
uniform sampler2D s_texture_shape;
uniform vec2 v_texSize_shape;

void main() {
    vec4 color = targetColor() * tint * brushWeight();
    if (texture2D(s_texture_shape, place() / v_texSize_shape).a == 0.0) discard;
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
    // A picture that fails to load still replaces the earlier shape; only the missing texture
    // tells the caller.
    Sprite* shape = Sprite::createOrEmpty(path);
    shape->setPosition(position);
    getScribble()->setShape(shape);
    return shape->getTexture() != nullptr;
}

}  // namespace pearl
