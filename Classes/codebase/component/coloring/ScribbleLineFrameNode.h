#pragma once

#include "Classes/codebase/component/coloring/PatternHolder.h"
#include "Classes/codebase/component/scribble/ScribblePatternNode.h"

namespace pearl {

/// A canvas whose brush keeps to the area of a line drawing in which the stroke began.
class ScribbleLineFrameNode : public ScribblePatternNode, public PatternHolder {
public:
    static ScribbleLineFrameNode* create(Size size) { return makeAndInit<ScribbleLineFrameNode>(size); }

    /// With `generate`, the picture is a line drawing and painting waits for the end of its scan; without, it is a
    /// region map already. False when it cannot be loaded.
    virtual bool setPattern(const std::string& path, bool generate, int tolerance);
    /// Shows that node over the paint, in the place of an earlier one.
    void setLineFrame(Node* lineFrame, Vec2 position);

    using ScribbleNode::paint;
    /// Picks the region under the point, and stamps.
    void paint(Vec2 point) override;
    void paint(Vec2 from, Vec2 to) override;

private:
    void uncoverPattern() override;

    Ref<Node> lineFrame_;
};

}  // namespace pearl
