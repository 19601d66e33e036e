/*
 * Puts an outline drawing over the paint and turns a world point into the pattern's colour there,
 * using the drawing's local coordinates as pattern image coordinates.
 */
#include "Classes/codebase/component/coloring/ScribbleWireframeNode.h"

#include "Classes/codebase/component/scribble/ScribbleUtil.h"

namespace pearl {

void ScribbleWireframeNode::setWireframe(Node* wireframe, Vec2 position) {
    if (wireframe_) wireframe_->removeFromParent();
    wireframe_ = wireframe;
    if (wireframe) wireframe->setPosition(position);
    addChild(wireframe, 1);
}

Color ScribbleWireframeNode::getPatternColor(Vec2 point) const {
    if (!wireframe_) return kTransparent;
    return ScribbleUtil::getInstance()->getColor(getPatternImage(), wireframe_->toLocal(point));
}

}  // namespace pearl
