#pragma once

#include "engine/render/Texture.h"

namespace pearl {

/// A texture that can be drawn into. Game code uses it through `RenderTexture`.
class RenderTarget final : public Object {
public:
    RenderTarget(int width, int height);
    ~RenderTarget() override;

    Texture* getTexture() const { return texture_; }

private:
    friend class Renderer;

    void bind();
    /// Most targets never clip, so the stencil buffer is added on first need. The target must be bound.
    void requireStencil();

    Ref<Texture> texture_;
    unsigned int framebuffer_ = 0;
    unsigned int stencil_ = 0;
};

}  // namespace pearl
