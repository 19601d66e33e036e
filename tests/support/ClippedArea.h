#pragma once

#include "engine/render/Renderer.h"
#include "engine/scene/Node.h"

namespace pearl {

/// Shows its children only inside `area`, a rectangle of the screen that a test may change between frames.
class ClippedArea final : public Node {
public:
    explicit ClippedArea(const Rect& shown) : area(shown) {}

    Rect area;

private:
    void drawTree(const DrawState& state) override {
        Renderer::get().drawInside(area, [&] { Node::drawTree(state); });
    }
};

}  // namespace pearl
