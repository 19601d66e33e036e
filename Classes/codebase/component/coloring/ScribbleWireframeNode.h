#pragma once

#include "Classes/codebase/component/scribble/ScribblePatternNode.h"

namespace pearl {

/// A pattern canvas under a drawing of its outlines, whose region is chosen by pointing at the drawing.
class ScribbleWireframeNode final : public ScribblePatternNode {
public:
    static ScribbleWireframeNode* create(Size size) { return makeAndInit<ScribbleWireframeNode>(size); }

    /// Shows that node, which has the pattern's size, over the paint and in the place of an earlier one.
    void setWireframe(Node* wireframe, Vec2 position);

    /// The pattern's colour under a point of the world; transparent without a wireframe.
    Color getPatternColor(Vec2 point) const;
    using ScribblePatternNode::setPatternColor;
    void setPatternColor(Vec2 point) { setPatternColor(getPatternColor(point)); }

private:
    Ref<Node> wireframe_;
};

}  // namespace pearl
