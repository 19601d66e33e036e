#pragma once

#include <cstdint>
#include <memory>
#include <string>

#include "engine/core/Geometry.h"
#include "engine/core/Object.h"
#include "engine/render/Image.h"

namespace pearl {

struct PictureFile;

/// A picture on the GPU, clamped at its edges. Coordinate (0, 0) is its top left, also when it is drawn into. The first
/// time that GL refuses its pixels, which then show as nothing, is logged.
class Texture final : public Object {
public:
    /// An image as GL is to have it, and what the renderer wants to know of it. Any thread may make one.
    struct Pixels {
        Pixels(Image source, bool asBgra);
        /// Of pixels as GL is to have them, whose ink and opacity are known.
        Pixels(Image source, Rect inkBounds, bool isOpaque)
            : image(std::move(source)), ink(inkBounds), opaque(isOpaque) {}

        Image image;
        Rect ink;
        bool opaque;
    };

    /// On the calling thread, which may be any; `asBgra` as the renderer is software or not. A file that turns out not
    /// to decode is logged, and gives a transparent picture of its size.
    static Pixels decode(const PictureFile& file, bool asBgra);

    explicit Texture(const Image& image);
    /// Takes pixels decoded ahead, which go to GL as it is first drawn.
    Texture(Size size, Pixels pixels);
    /// Decodes the file on another thread, so that a scene's pictures are decoded side by side while it is being
    /// built. Drawing waits for the pixels. A file that turns out not to decode is logged, and shows nothing.
    explicit Texture(PictureFile file);
    /// With undefined content, to be drawn into.
    Texture(int width, int height);
    ~Texture() override;

    static int getLiveCount();

    Size getSize() const { return {static_cast<float>(width_), static_cast<float>(height_)}; }

    /// Replaces the pixels, and with them the size.
    void update(const Image& image);

    /// Smooth (the default) or nearest-pixel sampling.
    void setSmooth(bool smooth);
    bool isSmooth() const { return smooth_; }

    /// Samples through mipmaps from now on. A picture drawn much smaller than it is gets them unasked.
    void generateMipmaps();
    bool hasMipmaps() const { return mipmapped_; }
    /// Whether mipmaps of the present pixels are built, whether or not drawing uses them.
    bool hasBuiltMipmaps() const { return mipmapsFresh_; }
    /// Builds the mipmaps from `pixels`, which must be what the picture holds, as a render texture reads them back:
    /// the same mipmaps as those built from GL's own pixels, without reading them once more.
    void buildMipmapsFrom(Image pixels);

private:
    friend class FrameKeeper;
    friend class Renderer;
    friend class RenderTarget;
    friend class ShaderProgram;
    friend class TextureCache;

    struct Decoding;

    /// True when nothing is left to wait for before the pixels can be handed to GL.
    bool isDecoded() const;
    void awaitPixels();
    void take(const Pixels& pixels);
    void upload(int width, int height, const void* pixels);
    /// Logs the first error that GL reports as it takes pixels.
    void noteRefusal(int width, int height);
    void buildMipmaps();
    void buildMipmapLevels(Image bgra);
    /// Builds the mipmaps now, if they are not up to date, without changing how the picture is sampled.
    void prepareMipmaps();
    void bind(int unit, bool shrunk = false);
    /// Before the pixels, or how they are sampled, change.
    void changing();

    std::unique_ptr<Decoding> decoding_;
    /// What a failure to hand the pixels to GL is logged under; empty for a picture made in memory.
    std::string file_;
    bool refusedByGl_ = false;
    unsigned int name_ = 0;
    int context_ = 0;
    int width_ = 0;
    int height_ = 0;
    int filter_ = 0;
    /// In pixels from the top left. All outside it is transparent.
    Rect ink_;
    bool opaque_ = false;
    bool smooth_ = true;
    bool mipmapped_ = false;
    bool mipmapsFresh_ = false;
    /// Whether it was last drawn as much shrunk, through mipmaps.
    bool drawnShrunk_ = false;
    /// Changes with the pixels and with how they are sampled, to a value that no texture has had before.
    std::uint64_t revision_ = 0;
    /// The last frame whose screen passes drew it.
    std::uint64_t shownInFrame_ = 0;
};

}  // namespace pearl
