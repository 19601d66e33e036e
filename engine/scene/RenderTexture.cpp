/*
 * Keeps an offscreen target and a child sprite that shows its texture. Painting and clearing both
 * go through the `paint` that takes a function, which opens a pass on the target and ends it
 * afterwards.
 */
#include "engine/scene/RenderTexture.h"

#include <algorithm>

#include "engine/render/Renderer.h"

namespace pearl {
namespace {

// 100.7 becomes 100. Anything below 1, and a NaN, becomes 1, and the cap is applied before the
// cast so that a huge length cannot overflow the int.
int wholePixels(float length) {
    constexpr float kLongest = 8192;
    return length >= 1 ? static_cast<int>(std::min(length, kLongest)) : 1;
}

}  // namespace

Size RenderTexture::wholeSize(Size size) {
    return {static_cast<float>(wholePixels(size.width)), static_cast<float>(wholePixels(size.height))};
}

// `target_` must stay declared before `sprite_`, whose initializer already asks it for the
// texture.
RenderTexture::RenderTexture(Size size)
    : target_(make<RenderTarget>(wholePixels(size.width), wholePixels(size.height))),
      sprite_(Sprite::create(SpriteFrame{getTexture()})) {
    addChild(sprite_);
    clear();
}

Texture* RenderTexture::getTexture() const {
    return target_->getTexture();
}

void RenderTexture::paint(Node* node) {
    if (node) paint([node] { node->visit(); });
}

void RenderTexture::paint(const std::function<void()>& drawing) {
    Renderer::get().beginTarget(target_);
    drawing();
    Renderer::get().endPass();
}

void RenderTexture::clear(Color color) {
    paint([color] { Renderer::get().clear(color.premultiplied()); });
}

Image RenderTexture::readPixels() const {
    Renderer::get().beginTarget(target_);
    Image image = Renderer::get().readPixels();
    Renderer::get().endPass();
    return image;
}

}  // namespace pearl
