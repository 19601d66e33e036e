/*
 * Adds a pattern to the canvas and loads it twice: as a sprite whose texture the shader compares,
 * and as an image whose pixels can be read directly.
 */
#include "Classes/codebase/component/scribble/ScribblePatternNode.h"

namespace pearl {

ScribblePatternNode::ScribblePatternNode() : ScribbleNode(std::make_unique<ScribblePattern>(Sprite::create())) {}

bool ScribblePatternNode::setPattern(const std::string& path) {
    return setPattern(path, getCanvasSize().center());
}

bool ScribblePatternNode::setPattern(const std::string& path, Vec2 position) {
    // A file that cannot be loaded gives a sprite without a texture, which the painter treats as
    // no pattern. The former one is dropped, and painting stops.
    Sprite* pattern = Sprite::createOrEmpty(path);
    pattern->setPosition(position);
    getScribble()->setPattern(pattern);
    patternImage_ = Image::load(path).value_or(Image());
    return pattern->getTexture() && !patternImage_.isEmpty();
}

bool ScribblePatternNode::setPatternColor(Color color) {
    getScribble()->setPatternColor(color);
    return true;
}

bool ScribblePatternNode::useTarget(Color color) {
    getScribble()->setTarget(color);
    return true;
}

}  // namespace pearl
