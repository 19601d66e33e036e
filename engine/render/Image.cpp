/*
 * Turns picture files into premultiplied RGBA pixels, and such pixels back into PNG or JPEG. PNG
 * files are decoded by `PngReader`, the others by SDL_image, whose result must have the size that
 * the `PictureFile` states. Saving works on a copy of the image, since premultiplied colours must
 * first be divided by their alpha for PNG or laid on white for JPEG. Halving and the search for
 * ink read the pixels directly and leave them as they are.
 */
#include "engine/render/Image.h"

#include <SDL_image.h>
#include <png.h>

#include <algorithm>
#include <bit>
#include <cstdint>
#include <memory>

#include "engine/core/Log.h"
#include "engine/render/PictureFile.h"
#include "engine/render/PngReader.h"
#include "engine/storage/Files.h"

namespace pearl {
namespace {

constexpr int kJpegQuality = 90;
constexpr int kPixelBits = 32;

using Surface = std::unique_ptr<SDL_Surface, decltype(&SDL_FreeSurface)>;

// The static makes the codecs start once, even when several threads decode their first picture
// together.
void startCodecs() {
    [[maybe_unused]] static const int started = IMG_Init(IMG_INIT_PNG | IMG_INIT_JPG);
}

/// A view of the image's pixels, not a copy.
Surface surfaceOver(Image& image) {
    const int pitch = image.getWidth() * static_cast<int>(sizeof(Color));
    // The surface borrows the pixels, so the image must outlive it; freeing the surface leaves
    // them in place.
    return {SDL_CreateRGBSurfaceWithFormatFrom(image.getPixels().data(), image.getWidth(), image.getHeight(),
                                               kPixelBits, pitch, SDL_PIXELFORMAT_RGBA32),
            SDL_FreeSurface};
}

/// SDL keeps an error text for each thread, and frees it by itself only for the threads that it has started.
struct ThreadCleanup {
    ~ThreadCleanup() { SDL_TLSCleanup(); }
};

std::optional<Image> decodeBytes(std::string_view bytes) {
    // Built at a thread's first decoding, so that its destructor runs when that thread ends.
    thread_local const ThreadCleanup cleanup;
    startCodecs();
    // `SDL_TRUE` has the stream closed on failure too. The stream reads `bytes` in place, without
    // a copy.
    const Surface decoded(IMG_Load_RW(SDL_RWFromConstMem(bytes.data(), static_cast<int>(bytes.size())), SDL_TRUE),
                          SDL_FreeSurface);
    if (!decoded) return {};

    Image image(decoded->w, decoded->h);
    // A surface with alpha blends by default, which would mix it with what the image holds instead
    // of copying all four channels.
    SDL_SetSurfaceBlendMode(decoded.get(), SDL_BLENDMODE_NONE);
    if (SDL_BlitSurface(decoded.get(), nullptr, surfaceOver(image).get(), nullptr) != 0) return {};
    for (Color& pixel : image.getPixels()) {
        // Whatever colour lies under an alpha of 0 is dropped, as `getInkBounds` takes only
        // `kTransparent` itself for empty.
        if (pixel.a != kOpaque) pixel = pixel.a == 0 ? kTransparent : pixel.premultiplied();
    }
    return image;
}

template <class Change>
Color withChannels(Color pixel, std::uint8_t alpha, Change change) {
    // Capped before it is narrowed to eight bits, where 256 would wrap round to 0.
    const auto changed = [&](int channel) { return static_cast<std::uint8_t>(std::min(change(channel), kOpaque)); };
    return {changed(pixel.r), changed(pixel.g), changed(pixel.b), alpha};
}

Color withAlphaDividedOut(Color pixel) {
    if (pixel.a == 0) return kTransparent;
    // Half the alpha is added to round to the nearest: a channel of 64 at alpha 128 gives (16320 +
    // 64) / 128 = 128.
    return withChannels(pixel, pixel.a, [pixel](int channel) { return (channel * kOpaque + pixel.a / 2) / pixel.a; });
}

// The colour is premultiplied already, so only the white that shows through is added: 64 at alpha
// 128 becomes 64 + 255 - 128 = 191.
Color onWhite(Color pixel) {
    return withChannels(pixel, kOpaque, [pixel](int channel) { return channel + kOpaque - pixel.a; });
}

/// A place between two neighbouring pixels of a row or a column.
struct Between {
    static constexpr int kWhole = 256;

    Color mix(Color a, Color b) const {
        const auto mixed = [this](int from, int to) {
            // Rounds to the nearest: from 10 to 13 with a share of 64 is 10.75, and (1920 + 832 +
            // 128) / 256 gives 11.
            return static_cast<std::uint8_t>((from * (kWhole - share) + to * share + kWhole / 2) / kWhole);
        };
        return {mixed(a.r, b.r), mixed(a.g, b.g), mixed(a.b, b.b), mixed(a.a, b.a)};
    }

    int first;
    int second;
    // The weight of `second` out of `kWhole`; `first` has the rest.
    int share;
};

/// What `Between::mix` gives halfway, for all four channels at once: each rounded up, and none carried into the next.
std::uint32_t halfwayOf(std::uint32_t a, std::uint32_t b) {
    constexpr std::uint32_t kLowSevenBits = 0x7f7f7f7f;
    // For 3 and 6 this is 7 - (5 >> 1) = 5, which is 4.5 rounded up. The mask clears the bit that
    // the shift brings in from the neighbouring channel, and no byte subtracts more than it holds,
    // so nothing is borrowed either.
    return (a | b) - (((a ^ b) >> 1) & kLowSevenBits);
}

/// Halves an image of even width and height, where every new pixel lies halfway among four old ones.
void halveEvenly(const Color* from, int width, int height, Color* to) {
    const auto read = [](const Color* pixel) { return std::bit_cast<std::uint32_t>(*pixel); };
    for (int row = 0; row < height; row += 2) {
        const Color* top = from + static_cast<std::size_t>(row) * width;
        const Color* bottom = top + width;
        for (int column = 0; column < width; column += 2, ++to) {
            // Across first and then down, as `halved` does for odd sizes. Both steps round up, so
            // 0, 0, 0 and 1 make 1.
            const std::uint32_t upper = halfwayOf(read(top + column), read(top + column + 1));
            const std::uint32_t lower = halfwayOf(read(bottom + column), read(bottom + column + 1));
            *to = std::bit_cast<Color>(halfwayOf(upper, lower));
        }
    }
}

/// Where each pixel's middle lies among those of a line that is twice as long, or one more than that.
std::vector<Between> halvingOf(int length) {
    const int half = std::max(length / 2, 1);
    std::vector<Between> places;
    for (int i = 0; i < half; ++i) {
        // A length of 5 gives two places: 0.75, between pixels 0 and 1 with a share of 192, and
        // 3.25, between 3 and 4 with a share of 64. An even length always lands halfway, with a
        // share of 128.
        const double middle = (i + 0.5) * length / half - 0.5;
        const auto first = static_cast<int>(middle);
        // The cap matters for a length of 1, where pixel 0 is its own neighbour.
        places.push_back(
            {first, std::min(first + 1, length - 1), static_cast<int>((middle - first) * Between::kWhole)});
    }
    return places;
}

/// A stream that can only be written to, and appends to `bytes`.
SDL_RWops appendingTo(std::string& bytes) {
    SDL_RWops stream{};
    stream.hidden.unknown.data1 = &bytes;
    stream.seek = [](SDL_RWops*, Sint64, int) -> Sint64 { return 0; };
    stream.write = [](SDL_RWops* self, const void* data, std::size_t size, std::size_t count) {
        static_cast<std::string*>(self->hidden.unknown.data1)->append(static_cast<const char*>(data), size * count);
        // SDL counts items written, not bytes; fewer than `count` would mean failure.
        return count;
    };
    return stream;
}

std::optional<std::string> encodeJpeg(Image image) {
    if (image.isEmpty()) return {};
    startCodecs();
    std::ranges::transform(image.getPixels(), image.getPixels().begin(), onWhite);

    std::string bytes;
    SDL_RWops stream = appendingTo(bytes);
    // `SDL_FALSE` leaves the stream alone, which lives on the stack and has nothing to close.
    if (IMG_SaveJPG_RW(surfaceOver(image).get(), &stream, SDL_FALSE, kJpegQuality) != 0) return {};
    return bytes;
}

/// Through libpng itself, which can be told to favour speed over size: a creation is saved between two frames.
std::optional<std::string> encodePng(Image image) {
    if (image.isEmpty()) return {};
    std::ranges::transform(image.getPixels(), image.getPixels().begin(), withAlphaDividedOut);

    png_image png{};
    png.version = PNG_IMAGE_VERSION;
    png.width = image.getWidth();
    png.height = image.getHeight();
    png.format = PNG_FORMAT_RGBA;
    png.flags = PNG_IMAGE_FLAG_FAST;
    // Room for the largest PNG that such an image can make; libpng then sets `length` to what it
    // used, and the rest is cut off.
    std::string bytes(PNG_IMAGE_PNG_SIZE_MAX(png), 0);
    png_alloc_size_t length = bytes.size();
    if (!png_image_write_to_memory(&png, bytes.data(), &length, 0, image.getPixels().data(), 0, nullptr)) return {};
    bytes.resize(length);
    return bytes;
}

}  // namespace

// Negative sizes count as 0. `index(0, height_)` is where a row after the last would start, which
// is the number of pixels.
Image::Image(int width, int height, Color fill)
    : width_(std::max(width, 0)), height_(std::max(height, 0)), pixels_(index(0, height_), fill) {}

Image Image::unfilled(int width, int height) {
    Image image;
    image.width_ = std::max(width, 0);
    image.height_ = std::max(height, 0);
    image.pixels_.resize(image.index(0, image.height_));
    return image;
}

std::optional<Image> Image::load(const std::string& path) {
    const std::optional<PictureFile> file = PictureFile::read(path);
    return file ? decode(*file) : std::nullopt;
}

std::optional<Image> Image::decode(const PictureFile& file) {
    if (file.isPng()) {
        std::optional<PngReader::Decoded> png = PngReader::decode(file, false);
        return png ? std::optional(std::move(png->image)) : std::nullopt;
    }
    std::optional<Image> image = decodeBytes(file.bytes);
    // A picture that decodes to another size than the file states is refused and logged just like
    // one that does not decode.
    if (image && image->getSize() == file.size) return image;
    Log::badFile(file.path, "the picture is damaged");
    return {};
}

bool Image::save(const std::string& path) const {
    // Only a name that ends in ".jpg" in small letters makes a JPEG; ".jpeg" and ".JPG" are
    // written as PNG.
    const std::optional<std::string> bytes = path.ends_with(".jpg") ? encodeJpeg(*this) : encodePng(*this);
    const bool saved = bytes && Files::write(path, *bytes);
    if (!saved) Log::error("%s: the picture cannot be saved", path);
    return saved;
}

bool Image::isOpaque() const {
    return std::ranges::all_of(pixels_, [](Color pixel) { return pixel.a == kOpaque; });
}

Image Image::halved() const {
    const std::vector<Between> columns = halvingOf(width_);
    const std::vector<Between> rows = halvingOf(height_);
    Image half(static_cast<int>(columns.size()), static_cast<int>(rows.size()));
    // A shortcut with the same result: at even sizes every share is 128, so four channels can be
    // averaged at once.
    if (width_ % 2 == 0 && height_ % 2 == 0) {
        halveEvenly(pixels_.data(), width_, height_, half.pixels_.data());
        return half;
    }
    auto pixel = half.pixels_.begin();
    for (const Between& row : rows) {
        for (const Between& column : columns) {
            const auto along = [&](int y) { return column.mix(at(column.first, y), at(column.second, y)); };
            *pixel++ = row.mix(along(row.first), along(row.second));
        }
    }
    return half;
}

// Ink in columns 3 to 5 of rows 2 and 4 gives left 3, right 6, top 2 and bottom 5, so a rectangle
// at 3, 2 of 3 by 3. `right` and `bottom` lie one past the ink.
Rect Image::getInkBounds() const {
    int left = width_, right = 0, top = height_, bottom = 0;
    for (int row = 0; row < height_; ++row) {
        int first = 0, end = width_;
        while (first < end && at(first, row) == kTransparent) ++first;
        // An empty row must not move `top` or `bottom`. The scan from the right then stops at
        // `right`, since ink further left cannot widen the bounds.
        if (first == end) continue;
        while (end > right && at(end - 1, row) == kTransparent) --end;
        left = std::min(left, first);
        right = std::max(right, end);
        top = std::min(top, row);
        bottom = row + 1;
    }
    // Without any ink `left` is still the width and `right` still 0.
    if (left >= right) return {};
    return {static_cast<float>(left), static_cast<float>(top), static_cast<float>(right - left),
            static_cast<float>(bottom - top)};
}

}  // namespace pearl
