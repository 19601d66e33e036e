/*
 * Pairs a texture with a framebuffer and a stencil buffer that comes and goes; whatever may change
 * the picture goes through `bind`, while `copyTo` only reads it.
 */
#include "engine/render/RenderTarget.h"

#include <GLES3/gl3.h>

#include "engine/render/Renderer.h"

namespace pearl {

RenderTarget::RenderTarget(int width, int height) : texture_(make<Texture>(width, height)) {
    glGenFramebuffers(1, &framebuffer_);
    bind();
    glFramebufferTexture2D(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_TEXTURE_2D, texture_->name_, 0);
}

RenderTarget::~RenderTarget() {
    // Names belong to the context that made them; in a later one the same numbers may name other
    // objects.
    if (texture_->context_ != Renderer::get().getContext()) return;
    glDeleteFramebuffers(1, &framebuffer_);
    glDeleteRenderbuffers(1, &stencil_);
}

void RenderTarget::bind() {
    texture_->changing();
    glBindFramebuffer(GL_FRAMEBUFFER, framebuffer_);
    // What is drawn next may change any pixel, so neither the mipmaps nor the opacity noted before
    // can be relied on.
    texture_->mipmapsFresh_ = false;
    texture_->opaque_ = false;
}

void RenderTarget::attachStencil() {
    if (!stencil_) {
        glGenRenderbuffers(1, &stencil_);
        glBindRenderbuffer(GL_RENDERBUFFER, stencil_);
        glRenderbufferStorage(GL_RENDERBUFFER, GL_STENCIL_INDEX8, texture_->width_, texture_->height_);
    }
    bind();
    glFramebufferRenderbuffer(GL_FRAMEBUFFER, GL_STENCIL_ATTACHMENT, GL_RENDERBUFFER, stencil_);
}

void RenderTarget::detachStencil() {
    bind();
    // Only the attachment goes: the buffer keeps its content for the next `attachStencil`.
    glFramebufferRenderbuffer(GL_FRAMEBUFFER, GL_STENCIL_ATTACHMENT, GL_RENDERBUFFER, 0);
}

void RenderTarget::copyTo(int x, int y) const {
    const int width = texture_->width_;
    const int height = texture_->height_;
    glBindFramebuffer(GL_READ_FRAMEBUFFER, framebuffer_);
    // The source runs from `height` down to 0 to turn the picture over: with a height of 2, row 0
    // lands at `y + 1`.
    glBlitFramebuffer(0, height, width, 0, x, y, x + width, y + height, GL_COLOR_BUFFER_BIT, GL_NEAREST);
    glBindFramebuffer(GL_READ_FRAMEBUFFER, 0);
}

}  // namespace pearl
