/*
 * Shows a texture as a node of the same size. The ways to create or change a sprite's picture all
 * end in `setTexture`, which keeps texture and content size in step; `draw` then fills the content
 * rectangle.
 */
#include "engine/scene/Sprite.h"

#include "engine/render/Renderer.h"
#include "engine/render/TextureCache.h"

namespace pearl {

Sprite* Sprite::create(const std::string& path) {
    Sprite* sprite = create();
    return sprite->setPicture(path) ? sprite : nullptr;
}

Sprite* Sprite::create(const SpriteFrame& frame) {
    Sprite* sprite = create();
    sprite->setFrame(frame);
    return sprite;
}

// A failed load passes a null texture on, which leaves the sprite with size zero and nothing to
// draw.
Sprite* Sprite::createOrEmpty(const std::string& path) {
    return create(SpriteFrame{TextureCache::get().load(path)});
}

Sprite::Sprite() {
    setAnchor(kMiddle);
}

bool Sprite::setPicture(const std::string& path) {
    Texture* texture = TextureCache::get().load(path);
    if (texture) setTexture(texture);
    return texture != nullptr;
}

// Replaces a content size set by hand, so set such a size afterwards.
void Sprite::setTexture(Texture* texture) {
    texture_ = texture;
    setContentSize(texture ? texture->getSize() : Size{});
}

void Sprite::setProgram(ShaderProgram* program) {
    program_ = program;
}

void Sprite::draw(const DrawState& state) {
    if (!texture_) return;
    // Starting at the right edge with a width of -1 mirrors the picture without moving the area it
    // fills.
    const Rect part = flippedX_ ? Rect{1, 0, -1, 1} : Rect{0, 0, 1, 1};
    Renderer::get().draw({state.transform, getContentRect(), texture_, part, tintFor(state), blend_, program_});
}

}  // namespace pearl
