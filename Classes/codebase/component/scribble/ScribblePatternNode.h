#pragma once

#include "Classes/codebase/component/scribble/ScribbleNode.h"
#include "Classes/codebase/component/scribble/ScribblePattern.h"

namespace pearl {

/// A canvas that is coloured region by region, after a pattern picture in which each region has a flat colour.
class ScribblePatternNode : public ScribbleNode {
public:
    static ScribblePatternNode* create(Size size) { return makeAndInit<ScribblePatternNode>(size); }

    ScribblePatternNode();

    ScribblePattern* getScribble() const override { return static_cast<ScribblePattern*>(ScribbleNode::getScribble()); }

    /// Placed like a target. False when the picture cannot be loaded; there is then no region to paint in.
    bool setPattern(const std::string& path);
    bool setPattern(const std::string& path, Vec2 position);
    /// The pattern's pixels; empty while there is none.
    const Image& getPatternImage() const { return patternImage_; }

    bool setPatternColor(Color color);
    void setTolerance(int tolerance) { getScribble()->setTolerance(tolerance); }

    using ScribbleNode::useTarget;
    /// Paints a flat colour from now on.
    bool useTarget(Color color);

private:
    Image patternImage_;
};

}  // namespace pearl
