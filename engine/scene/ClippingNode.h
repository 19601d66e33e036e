#pragma once

#include "engine/scene/Node.h"

namespace pearl {

/// Shows its children only where its stencil has pixels. To clip to a rectangle, see `Renderer::drawInside`.
class ClippingNode final : public Node {
public:
    /// The stencil is placed like a child but is none. Without one nothing is clipped.
    static ClippingNode* create(Node* stencil) { return make<ClippingNode>(stencil); }

    explicit ClippingNode(Node* stencil) : stencil_(stencil) {}

    Node* getStencil() const { return stencil_; }
    /// A pixel of the stencil counts when its alpha is above this; 0 at first.
    void setAlphaThreshold(float threshold) { threshold_ = threshold; }

protected:
    void drawTree(const DrawState& state) override;

private:
    Ref<Node> stencil_;
    float threshold_ = 0;
};

}  // namespace pearl
