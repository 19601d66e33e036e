#include "engine/render/Image.h"

#include <SDL_image.h>

#include <algorithm>
#include <memory>

#include "engine/core/Log.h"
#include "engine/storage/Files.h"

namespace pearl {
namespace {

constexpr int kJpegQuality = 90;
constexpr int kPixelBits = 32;

using Surface = std::unique_ptr<SDL_Surface, decltype(&SDL_FreeSurface)>;

void startCodecs() {
    [[maybe_unused]] static const int started = IMG_Init(IMG_INIT_PNG | IMG_INIT_JPG);
}

/// A view of the image's pixels, not a copy.
Surface surfaceOver(Image& image) {
    const int pitch = image.getWidth() * static_cast<int>(sizeof(Color));
    return {SDL_CreateRGBSurfaceWithFormatFrom(image.getPixels().data(), image.getWidth(), image.getHeight(),
                                               kPixelBits, pitch, SDL_PIXELFORMAT_RGBA32),
            SDL_FreeSurface};
}

/// The JPEG decoder would fill in what is cut off with grey, so both kinds are checked for their end marks.
bool isWholeFile(std::string_view bytes) {
    constexpr std::size_t kTail = 32;
    const std::string_view tail = bytes.substr(bytes.size() - std::min(bytes.size(), kTail));
    return (bytes.starts_with("\x89PNG") && contains(tail, "IEND")) ||
           (bytes.starts_with("\xff\xd8") && contains(tail, "\xff\xd9"));
}

std::optional<Image> decode(std::string_view bytes) {
    if (!isWholeFile(bytes)) return {};
    startCodecs();
    const Surface decoded(IMG_Load_RW(SDL_RWFromConstMem(bytes.data(), static_cast<int>(bytes.size())), SDL_TRUE),
                          SDL_FreeSurface);
    if (!decoded) return {};

    Image image(decoded->w, decoded->h);
    SDL_SetSurfaceBlendMode(decoded.get(), SDL_BLENDMODE_NONE);
    if (SDL_BlitSurface(decoded.get(), nullptr, surfaceOver(image).get(), nullptr) != 0) return {};
    for (Color& pixel : image.getPixels()) {
        if (pixel.a != kOpaque) pixel = pixel.a == 0 ? kTransparent : pixel.premultiplied();
    }
    return image;
}

template <class Change>
Color withChannels(Color pixel, std::uint8_t alpha, Change change) {
    const auto changed = [&](int channel) { return static_cast<std::uint8_t>(std::min(change(channel), kOpaque)); };
    return {changed(pixel.r), changed(pixel.g), changed(pixel.b), alpha};
}

Color withAlphaDividedOut(Color pixel) {
    if (pixel.a == 0) return kTransparent;
    return withChannels(pixel, pixel.a, [pixel](int channel) { return (channel * kOpaque + pixel.a / 2) / pixel.a; });
}

Color onWhite(Color pixel) {
    return withChannels(pixel, kOpaque, [pixel](int channel) { return channel + kOpaque - pixel.a; });
}

/// A stream that can only be written to, and appends to `bytes`.
SDL_RWops appendingTo(std::string& bytes) {
    SDL_RWops stream{};
    stream.hidden.unknown.data1 = &bytes;
    stream.seek = [](SDL_RWops*, Sint64, int) -> Sint64 { return 0; };
    stream.write = [](SDL_RWops* self, const void* data, std::size_t size, std::size_t count) {
        static_cast<std::string*>(self->hidden.unknown.data1)->append(static_cast<const char*>(data), size * count);
        return count;
    };
    return stream;
}

std::optional<std::string> encode(Image image, bool asJpeg) {
    if (image.isEmpty()) return {};
    startCodecs();
    std::ranges::transform(image.getPixels(), image.getPixels().begin(), asJpeg ? onWhite : withAlphaDividedOut);

    std::string bytes;
    SDL_RWops stream = appendingTo(bytes);
    const Surface surface = surfaceOver(image);
    const int failed = asJpeg ? IMG_SaveJPG_RW(surface.get(), &stream, SDL_FALSE, kJpegQuality)
                              : IMG_SavePNG_RW(surface.get(), &stream, SDL_FALSE);
    return failed ? std::nullopt : std::optional(std::move(bytes));
}

}  // namespace

Image::Image(int width, int height, Color fill)
    : width_(std::max(width, 0)), height_(std::max(height, 0)), pixels_(index(0, height_), fill) {}

std::optional<Image> Image::load(const std::string& path) {
    const std::optional<std::string> bytes = Files::get().read(path);
    std::optional<Image> image = bytes ? decode(*bytes) : std::nullopt;
    if (!image) Log::badFile(path, bytes ? "the picture is damaged" : "the picture is missing");
    return image;
}

bool Image::save(const std::string& path) const {
    const std::optional<std::string> bytes = encode(*this, path.ends_with(".jpg"));
    const bool saved = bytes && Files::write(path, *bytes);
    if (!saved) Log::error("%s: the picture cannot be saved", path);
    return saved;
}

bool Image::isOpaque() const {
    return std::ranges::all_of(pixels_, [](Color pixel) { return pixel.a == kOpaque; });
}

Rect Image::getInkBounds() const {
    int left = width_, right = 0, top = height_, bottom = 0;
    for (int row = 0; row < height_; ++row) {
        int first = 0, end = width_;
        while (first < end && at(first, row) == kTransparent) ++first;
        if (first == end) continue;
        while (end > right && at(end - 1, row) == kTransparent) --end;
        left = std::min(left, first);
        right = std::max(right, end);
        top = std::min(top, row);
        bottom = row + 1;
    }
    if (left >= right) return {};
    return {static_cast<float>(left), static_cast<float>(top), static_cast<float>(right - left),
            static_cast<float>(bottom - top)};
}

}  // namespace pearl
