/*
 * Lets the brush and a colouring page work on one canvas and one pattern, which the brush's side
 * loads.
 */
#include "Classes/codebase/component/coloring/FillNode.h"

namespace pearl {

bool FillNode::init(Size size) {
    if (!ScribbleLineFrameNode::init(size)) return false;
    coloring_ = ColoringLineFrameNode::createWithCanvas(getCanvas());
    coloring_->setPosition(-size.center());
    coloring_->setColoringMode(ColoringNode::ColoringMode::Flat);
    coloring_->setStartColor({255, 0, 0});
    addChild(coloring_);
    return true;
}

bool FillNode::setPattern(const std::string& path, bool generate, int tolerance) {
    const bool loaded = ScribbleLineFrameNode::setPattern(path, generate, tolerance);
    // If the scan is still running, the page refuses touches until `loadEnded` hands it the same
    // pattern again.
    coloring_->setPattern(getPatternNode());
    return loaded;
}

void FillNode::loadEnded(Pattern* pattern) {
    coloring_->setPattern(pattern);
    ScribbleLineFrameNode::loadEnded(pattern);
}

}  // namespace pearl
