#pragma once

#include "Classes/codebase/component/scribble/ConfinedScribble.h"
#include "Classes/codebase/component/scribble/ScribbleNode.h"

namespace pearl {

/// A painter that paints only where a shape picture is not transparent.
class ScribbleShape final : public ConfinedScribble {
public:
    using ConfinedScribble::ConfinedScribble;

    void setBrushShader() override;
    /// Placed like a target.
    void setShape(Sprite* shape) { confineTo(shape, "s_texture_shape", "v_texSize_shape"); }
};

/// A canvas whose paint keeps inside a shape.
class ScribbleShapeNode final : public ScribbleNode {
public:
    static ScribbleShapeNode* create(Size size) { return makeAndInit<ScribbleShapeNode>(size); }

    ScribbleShapeNode();

    ScribbleShape* getScribble() const override { return static_cast<ScribbleShape*>(ScribbleNode::getScribble()); }

    /// Placed like a target. False when the picture cannot be loaded; nothing can then be painted.
    bool setShape(const std::string& path) { return setShape(path, getCanvasSize().center()); }
    bool setShape(const std::string& path, Vec2 position);
    /// Paints a flat colour from now on.
    void useTargetColor(Color color) { getScribble()->setTarget(color); }
};

}  // namespace pearl
