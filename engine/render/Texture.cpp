/*
 * Carries a picture from memory or a file into a GL texture and keeps its mipmaps and filters in
 * step. Each constructor creates the GL name at once; pixels decoded ahead or on another thread
 * wait in `decoding_` until `awaitPixels`, which `bind` calls, passes them through `take` to
 * `upload`. An upload marks the mipmaps stale, and they are rebuilt when a later `bind` or
 * `prepareMipmaps` needs them. GL work is skipped where the texture's context is no longer the
 * renderer's.
 */
#include "engine/render/Texture.h"

#include <GLES2/gl2.h>
#include <GLES2/gl2ext.h>

#include <future>

#include "engine/core/Log.h"
#include "engine/core/Threads.h"
#include "engine/render/FrameNotes.h"
#include "engine/render/PictureFile.h"
#include "engine/render/PngReader.h"
#include "engine/render/Renderer.h"

namespace pearl {
namespace {

int liveTextures = 0;

/// Leaves the window's framebuffer bound.
Image readBgra(GLuint texture, int width, int height) {
    GLuint framebuffer = 0;
    glGenFramebuffers(1, &framebuffer);
    glBindFramebuffer(GL_FRAMEBUFFER, framebuffer);
    glFramebufferTexture2D(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_TEXTURE_2D, texture, 0);
    Image image(width, height);
    glReadPixels(0, 0, width, height, GL_BGRA_EXT, GL_UNSIGNED_BYTE, image.getPixels().data());
    // Deleting the framebuffer that is bound makes GL fall back to framebuffer 0.
    glDeleteFramebuffers(1, &framebuffer);
    return image;
}

}  // namespace

// `ink` and `opaque` must read `image`, not `source`, which has been moved from by then. This
// relies on `image` being declared first.
Texture::Pixels::Pixels(Image source, bool asBgra)
    : image(std::move(source)), ink(image.getInkBounds()), opaque(image.isOpaque()) {
    if (!asBgra) return;
    for (Color& pixel : image.getPixels()) std::swap(pixel.r, pixel.b);
}

struct Texture::Decoding {
    std::future<Pixels> pixels;
};

Texture::Pixels Texture::decode(const PictureFile& file, bool asBgra) {
    // A PNG that fails here is not tried with `Image::decode`; it goes straight to the blank
    // picture below.
    if (file.isPng()) {
        if (std::optional<PngReader::Decoded> png = PngReader::decode(file, asBgra)) {
            return {std::move(png->image), png->ink, png->opaque};
        }
    } else if (std::optional<Image> image = Image::decode(file)) {
        return {std::move(*image), asBgra};
    }
    return {Image(static_cast<int>(file.size.width), static_cast<int>(file.size.height)), asBgra};
}

Texture::Texture(const Image& image) : Texture(0, 0) {
    update(image);
}

// The promise is fulfilled at once, so these pixels take the same path as those of a decoding
// thread. The size is set by hand because the delegated constructor left it at 0 by 0.
Texture::Texture(Size size, Pixels pixels) : Texture(0, 0) {
    width_ = static_cast<int>(size.width);
    height_ = static_cast<int>(size.height);
    std::promise<Pixels> decoded;
    decoded.set_value(std::move(pixels));
    decoding_ = std::make_unique<Decoding>(Decoding{decoded.get_future()});
}

Texture::Texture(PictureFile file) : Texture(0, 0) {
    width_ = static_cast<int>(file.size.width);
    height_ = static_cast<int>(file.size.height);
    // Copied before `file` is moved into the thread below.
    file_ = file.path;
    // `asBgra` is captured here, so the renderer is asked on the calling thread and not on the
    // decoding one.
    const auto decodeApart = [asBgra = Renderer::get().isSoftware()](const PictureFile& whole) {
        giveWayToFrames();
        return orOnThrow(whole.path, Pixels(Image(), {}, false), [&] { return decode(whole, asBgra); });
    };
    // A future from `std::async` waits in its destructor, so dropping `decoding_` early blocks
    // until the decoding ends.
    decoding_ = std::make_unique<Decoding>(Decoding{std::async(std::launch::async, decodeApart, std::move(file))});
}

Texture::Texture(int width, int height) : context_(Renderer::get().getContext()) {
    ++liveTextures;
    glGenTextures(1, &name_);
    // Null pixels only allocate storage. It also leaves the texture bound, which the two calls
    // below rely on.
    upload(width, height, nullptr);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_CLAMP_TO_EDGE);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE);
}

Texture::~Texture() {
    --liveTextures;
    // In a newer context the same number may name another texture.
    if (context_ == Renderer::get().getContext()) glDeleteTextures(1, &name_);
}

int Texture::getLiveCount() {
    return liveTextures;
}

void Texture::update(const Image& image) {
    Renderer::get().flush();
    // Pixels still pending would otherwise replace the new ones at the next `awaitPixels`.
    decoding_.reset();
    take({image, Renderer::get().isSoftware()});
}

void Texture::setSmooth(bool smooth) {
    Renderer::get().flush();
    if (smooth == smooth_) return;
    changing();
    smooth_ = smooth;
}

void Texture::generateMipmaps() {
    Renderer::get().flush();
    if (mipmapped_) return;
    changing();
    mipmapped_ = true;
}

bool Texture::isDecoded() const {
    return !decoding_ || decoding_->pixels.wait_for(std::chrono::seconds(0)) == std::future_status::ready;
}

void Texture::awaitPixels() {
    // `decoding_` is emptied as it is taken, so the pixels are uploaded once; `get` blocks while a
    // thread is still decoding.
    if (decoding_ && context_ == Renderer::get().getContext()) take(std::exchange(decoding_, {})->pixels.get());
}

void Texture::take(const Pixels& pixels) {
    upload(pixels.image.getWidth(), pixels.image.getHeight(), pixels.image.getPixels().data());
    // Must follow `upload`, which resets the ink to the whole picture.
    ink_ = pixels.ink;
    opaque_ = pixels.opaque;
}

void Texture::upload(int width, int height, const void* pixels) {
    changing();
    FrameNotes::firstDrawing();
    glActiveTexture(GL_TEXTURE0);
    glBindTexture(GL_TEXTURE_2D, name_);
    const GLint format = Renderer::get().isSoftware() ? GL_BGRA_EXT : GL_RGBA;
    glTexImage2D(GL_TEXTURE_2D, 0, format, width, height, 0, format, GL_UNSIGNED_BYTE, pixels);
    noteRefusal(width, height);
    width_ = width;
    height_ = height;
    ink_ = Rect::from({}, getSize());
    mipmapsFresh_ = false;
}

/// Software GL's own way compiles programs that it does not cache, and so stalls the game for a tenth of a second.
void Texture::buildMipmaps() {
    FrameNotes::firstDrawing();
    if (!Renderer::get().isSoftware()) return glGenerateMipmap(GL_TEXTURE_2D);
    buildMipmapLevels(readBgra(name_, width_, height_));
}

void Texture::buildMipmapLevels(Image bgra) {
    // Level 0 is left alone. A picture of 8 by 8 gets levels 1 to 3, of 4, 2 and 1 pixels a side.
    // The texture must already be bound.
    for (int level = 1; bgra.getPixels().size() > 1; ++level) {
        bgra = bgra.halved();
        glTexImage2D(GL_TEXTURE_2D, level, GL_BGRA_EXT, bgra.getWidth(), bgra.getHeight(), 0, GL_BGRA_EXT,
                     GL_UNSIGNED_BYTE, bgra.getPixels().data());
    }
}

void Texture::buildMipmapsFrom(Image pixels) {
    if (decoding_ || context_ != Renderer::get().getContext() || pixels.getSize() != getSize()) return;
    Renderer::get().flush();
    FrameNotes::firstDrawing();
    mipmapsFresh_ = true;
    glActiveTexture(GL_TEXTURE0);
    glBindTexture(GL_TEXTURE_2D, name_);
    if (!Renderer::get().isSoftware()) return glGenerateMipmap(GL_TEXTURE_2D);
    // Halving treats the four channels alike, so they may as well be swapped first.
    for (Color& pixel : pixels.getPixels()) std::swap(pixel.r, pixel.b);
    buildMipmapLevels(std::move(pixels));
}

void Texture::prepareMipmaps() {
    if (decoding_ || context_ != Renderer::get().getContext() || width_ <= 0 || height_ <= 0) return;
    if (std::exchange(mipmapsFresh_, true)) return;
    glActiveTexture(GL_TEXTURE0);
    glBindTexture(GL_TEXTURE_2D, name_);
    buildMipmaps();
}

void Texture::bind(int unit, bool shrunk) {
    // Comes before the unit is chosen, since an upload makes unit 0 active.
    awaitPixels();
    glActiveTexture(GL_TEXTURE0 + unit);
    if (context_ != Renderer::get().getContext()) return glBindTexture(GL_TEXTURE_2D, 0);
    glBindTexture(GL_TEXTURE_2D, name_);

    const bool throughMipmaps = smooth_ && (mipmapped_ || shrunk) && width_ > 0 && height_ > 0;
    // The flag is set only when mipmaps are wanted, thanks to the short circuit.
    if (throughMipmaps && !std::exchange(mipmapsFresh_, true)) buildMipmaps();

    const int enlarging = smooth_ ? GL_LINEAR : GL_NEAREST;
    const int shrinking = throughMipmaps ? GL_LINEAR_MIPMAP_LINEAR : enlarging;
    const int before = std::exchange(filter_, shrinking);
    // Comparing the shrinking filter is enough: `GL_NEAREST` goes with nearest enlarging, the
    // other two with `GL_LINEAR`. `filter_` starts at 0, which matches none, so the first bind
    // sets both.
    if (before == shrinking) return;
    if (before == 0) FrameNotes::firstDrawing();
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, shrinking);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, enlarging);
}

void Texture::noteRefusal(int width, int height) {
    const unsigned int error = Renderer::get().takeGlError();
    // Without an error the flag stays untouched, so a later refusal is still logged.
    if (error == GL_NO_ERROR || std::exchange(refusedByGl_, true)) return;
    const std::string reason = formatted("GL refuses a picture of %d by %d (error 0x%04x)", width, height, error);
    if (file_.empty()) return Log::error("%s", reason);
    Log::badFile(file_, reason);
}

void Texture::changing() {
    FrameNotes::changing(shownInFrame_);
    revision_ = FrameNotes::nextRevision();
}

}  // namespace pearl
