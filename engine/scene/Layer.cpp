/*
 * Gives a layer the visible size once, in its constructor, so without a view it starts at zero; a
 * colour layer fills its content rectangle with its tint.
 */
#include "engine/scene/Layer.h"

#include "engine/render/Renderer.h"
#include "engine/scene/Director.h"

namespace pearl {

Layer::Layer() {
    setContentSize(Director::get().getVisibleSize());
    setAnchor(kMiddle);
    setPositionedByAnchor(false);
}

ColorLayer* ColorLayer::create(Color color, Size size) {
    ColorLayer* layer = create(color);
    layer->setContentSize(size);
    return layer;
}

ColorLayer::ColorLayer(Color color) {
    setColor(color);
    setOpacity(color.a);
}

void ColorLayer::draw(const DrawState& state) {
    Renderer::get().draw({.transform = state.transform, .area = getContentRect(), .tint = tintFor(state)});
}

}  // namespace pearl
