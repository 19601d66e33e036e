#include "engine/render/Texture.h"

#include <GLES2/gl2.h>
#include <GLES2/gl2ext.h>

#include "engine/render/Renderer.h"

namespace pearl {
namespace {

int liveTextures = 0;

Image withRedAndBlueSwapped(Image image) {
    for (Color& pixel : image.getPixels()) std::swap(pixel.r, pixel.b);
    return image;
}

}  // namespace

Texture::Texture(const Image& image) : Texture(0, 0) {
    update(image);
}

Texture::Texture(int width, int height) : context_(Renderer::get().getContext()) {
    ++liveTextures;
    glGenTextures(1, &name_);
    upload(width, height, nullptr);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_CLAMP_TO_EDGE);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE);
}

Texture::~Texture() {
    --liveTextures;
    if (context_ == Renderer::get().getContext()) glDeleteTextures(1, &name_);
}

int Texture::getLiveCount() {
    return liveTextures;
}

void Texture::update(const Image& image) {
    Renderer::get().flush();
    const Image swapped = Renderer::get().isSoftware() ? withRedAndBlueSwapped(image) : Image();
    upload(image.getWidth(), image.getHeight(), (swapped.isEmpty() ? image : swapped).getPixels().data());
    opaque_ = image.isOpaque();
    ink_ = image.getInkBounds();
}

void Texture::setSmooth(bool smooth) {
    Renderer::get().flush();
    smooth_ = smooth;
}

void Texture::generateMipmaps() {
    Renderer::get().flush();
    mipmapped_ = true;
}

void Texture::upload(int width, int height, const void* pixels) {
    glActiveTexture(GL_TEXTURE0);
    glBindTexture(GL_TEXTURE_2D, name_);
    const GLint format = Renderer::get().isSoftware() ? GL_BGRA_EXT : GL_RGBA;
    glTexImage2D(GL_TEXTURE_2D, 0, format, width, height, 0, format, GL_UNSIGNED_BYTE, pixels);
    width_ = width;
    height_ = height;
    ink_ = Rect::from({}, getSize());
    mipmapsFresh_ = false;
}

void Texture::bind(int unit, bool shrunk) {
    glActiveTexture(GL_TEXTURE0 + unit);
    glBindTexture(GL_TEXTURE_2D, context_ == Renderer::get().getContext() ? name_ : 0);

    const bool throughMipmaps = smooth_ && (mipmapped_ || shrunk) && width_ > 0 && height_ > 0;
    if (throughMipmaps && !std::exchange(mipmapsFresh_, true)) glGenerateMipmap(GL_TEXTURE_2D);

    const int enlarging = smooth_ ? GL_LINEAR : GL_NEAREST;
    const int shrinking = throughMipmaps ? GL_LINEAR_MIPMAP_LINEAR : enlarging;
    if (std::exchange(filter_, shrinking) == shrinking) return;
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, shrinking);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, enlarging);
}

}  // namespace pearl
