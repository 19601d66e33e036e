/*
 * Keeps brush strokes inside one region of a pattern. The stamp at a single point reads the
 * region's colour from the pattern's pixels and sets it for the brush, and the segments that
 * follow keep it. Until the pattern is ready, neither kind of paint does anything.
 */
#include "Classes/codebase/component/coloring/ScribbleLineFrameNode.h"

#include "Classes/codebase/component/scribble/ScribbleUtil.h"
#include "engine/core/Log.h"

namespace pearl {

bool ScribbleLineFrameNode::setPattern(const std::string& path, bool generate, int tolerance) {
    Pattern* pattern = loadPattern(this, {}, path, tolerance);
    // After a failed load a blank sprite takes the place of the earlier regions.
    Sprite* regions = Sprite::create(pattern ? pattern->getLineArt()->getFrame() : SpriteFrame());
    regions->setPosition(getCanvasSize().center());
    getScribble()->setPattern(regions);
    if (!pattern) return false;

    if (generate) {
        pattern->fillPatternAsync();
    } else {
        // No scan will run, so the end of loading is announced here, before this method returns.
        loadEnded(pattern);
    }
    return true;
}

void ScribbleLineFrameNode::setLineFrame(Node* lineFrame, Vec2 position) {
    if (lineFrame_) lineFrame_->removeFromParent();
    lineFrame_ = lineFrame;
    if (lineFrame) lineFrame->setPosition(position);
    addChild(lineFrame, 1);
}

void ScribbleLineFrameNode::paint(Vec2 point) {
    if (!isPatternReady()) return;
    const Pattern* pattern = getPatternNode();
    const Color region = ScribbleUtil::getInstance()->getColor(pattern->getPixels(), pattern->toLocal(point));
    Log::debug("lTouchedColor %d %d %d %d", region.r, region.g, region.b, region.a);
    setPatternColor(region);
    ScribblePatternNode::paint(point);
}

void ScribbleLineFrameNode::paint(Vec2 from, Vec2 to) {
    if (isPatternReady()) ScribblePatternNode::paint(from, to);
}

void ScribbleLineFrameNode::uncoverPattern() {
    setLineFrame(nullptr, {});
    resetCanvas();
}

}  // namespace pearl
