#pragma once

#include "Classes/codebase/component/coloring/ColoringNode.h"
#include "Classes/codebase/component/coloring/PatternHolder.h"

namespace pearl {

/// A page of a colouring book that works its regions out from a plain line drawing.
class ColoringLineFrameNode : public ColoringNode, public PatternHolder {
public:
    /// Draws into that canvas and has its size. Null without one.
    static ColoringLineFrameNode* createWithCanvas(RenderTexture* canvas) {
        return makeAndInit<ColoringLineFrameNode>(canvas);
    }

    bool init(RenderTexture* canvas);

    /// Shows the drawing and starts its scan; colouring waits for the end of it. False when it cannot be loaded.
    bool setPattern(const std::string& path, int tolerance);
    /// Works on somebody else's pattern, who calls `updatePattern` when its scan has ended.
    void setPattern(Pattern* pattern);
    /// Takes the pattern's present pixels as the region map.
    void updatePattern();

    void loadEnded(Pattern* pattern) override;

private:
    void uncoverPattern() override;
};

}  // namespace pearl
