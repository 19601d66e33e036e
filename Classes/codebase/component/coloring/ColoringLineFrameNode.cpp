/*
 * Gives the colouring page its region map from a pattern, either one it loads and scans itself or
 * one that is lent to it.
 */
#include "Classes/codebase/component/coloring/ColoringLineFrameNode.h"

namespace pearl {

bool ColoringLineFrameNode::init(RenderTexture* canvas) {
    if (canvas) useCanvas(canvas);
    return canvas != nullptr;
}

bool ColoringLineFrameNode::setPattern(const std::string& path, int tolerance) {
    Pattern* pattern = loadPattern(this, getContentSize().center(), path, tolerance);
    if (pattern) pattern->fillPatternAsync();
    showLineArt(path);
    updatePattern();
    return pattern != nullptr;
}

void ColoringLineFrameNode::setPattern(Pattern* pattern) {
    setPatternNode(pattern);
    updatePattern();
}

void ColoringLineFrameNode::updatePattern() {
    const Pattern* pattern = getPatternNode();
    // While a scan runs the texture is set but the pixels are empty, which makes `coloring` refuse
    // touches.
    useRegionMap(pattern ? pattern->getLineArt()->getTexture() : nullptr,
                 isPatternReady() ? pattern->getPatternImage() : Image());
}

void ColoringLineFrameNode::loadEnded(Pattern* pattern) {
    // The finished map is taken before the news goes on, so a delegate can colour from within its
    // own `loadEnded`.
    updatePattern();
    PatternHolder::loadEnded(pattern);
}

void ColoringLineFrameNode::uncoverPattern() {
    showLineArt({});
    getCanvas()->clear();
}

}  // namespace pearl
