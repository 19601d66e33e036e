#pragma once

#include <functional>

#include "engine/render/Image.h"
#include "engine/scene/Sprite.h"

namespace pearl {

class RenderTarget;

/// An offscreen picture, one pixel to a design unit, transparent at first. Its sprite, which is its child, shows it
/// upright and centred on this node's origin. So does any other sprite of its texture: nothing needs flipping.
class RenderTexture final : public Node {
public:
    /// The size is cut to whole pixels, one at least.
    static RenderTexture* create(Size size) { return make<RenderTexture>(size); }
    /// The size in pixels of one created with `size`.
    static Size wholeSize(Size size);

    explicit RenderTexture(Size size);

    Sprite* getSprite() const { return sprite_; }
    Texture* getTexture() const;
    Size getSize() const { return getTexture()->getSize(); }

    /// Draws `node` over what is there, by its own transform and not its ancestors'. (0, 0) is the lower left corner.
    /// Whatever draws or reads the picture afterwards sees the result; the call does not wait for the GPU.
    void paint(Node* node);
    /// The same for whatever `drawing` visits.
    void paint(const std::function<void()>& drawing);
    void clear(Color color = kTransparent);

    Image readPixels() const;

private:
    Ref<RenderTarget> target_;
    Ref<Sprite> sprite_;
};

}  // namespace pearl
