#pragma once

#include "engine/scene/Node.h"

namespace pearl {

/// A node of the visible size that is positioned by its corner but scales about its middle.
class Layer : public Node {
public:
    static Layer* create() { return make<Layer>(); }

    Layer();
};

/// A layer filled with one colour, whose alpha is the layer's opacity.
class ColorLayer : public Layer {
public:
    static ColorLayer* create(Color color = kTransparent) { return make<ColorLayer>(color); }
    static ColorLayer* create(Color color, Size size);

    explicit ColorLayer(Color color = kTransparent);

protected:
    void draw(const DrawState& state) override;
};

}  // namespace pearl
