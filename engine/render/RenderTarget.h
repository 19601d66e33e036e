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
    /// The stencil buffer is made on first need, and attached only while it clips: software GL is slower with it.
    void attachStencil();
    void detachStencil();
    /// Copies the picture into the bound framebuffer, with its lower left corner there. It needs GL ES 3.
    void copyTo(int x, int y) const;

    Ref<Texture> texture_;
    unsigned int framebuffer_ = 0;
    unsigned int stencil_ = 0;
};

}  // namespace pearl
