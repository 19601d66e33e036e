#pragma once

#include "Classes/codebase/component/coloring/ColoringLineFrameNode.h"
#include "Classes/codebase/component/coloring/ScribbleLineFrameNode.h"

namespace pearl {

/// A line drawing that is painted with the brush and filled by taps, on one canvas.
class FillNode final : public ScribbleLineFrameNode {
public:
    static FillNode* create(Size size) { return makeAndInit<FillNode>(size); }
    bool init(Size size) override;

    /// What does the filling; at first with flat red.
    ColoringLineFrameNode* getColoringNode() const { return coloring_; }

    bool setPattern(const std::string& path, bool generate, int tolerance) override;
    void loadEnded(Pattern* pattern) override;

private:
    Ref<ColoringLineFrameNode> coloring_;
};

}  // namespace pearl
