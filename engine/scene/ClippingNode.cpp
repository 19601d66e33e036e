/*
 * Draws the node's subtree through a mask, which is made by visiting the stencil under this node's
 * transform.
 */
#include "engine/scene/ClippingNode.h"

#include "engine/render/Renderer.h"

namespace pearl {

void ClippingNode::drawTree(const DrawState& state) {
    if (!stencil_) return Node::drawTree(state);
    Renderer::get().drawMasked([&] { stencil_->visit({state.transform}); }, threshold_, [&] { Node::drawTree(state); });
}

}  // namespace pearl
