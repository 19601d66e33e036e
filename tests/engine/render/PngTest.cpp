/*
 * Checks the engine's PNG decoding against a second decoder. For each row of a table, libpng
 * writes a picture of seeded random samples, and both `Image::decode` and `Texture::decode` must
 * give the pixels that SDL_image yields after premultiplying. Where SDL cannot serve as the
 * reference, the expected picture is built from a keyless twin, which works only because both are
 * generated from the same random sequence. A second test feeds in damaged files and checks the
 * blank picture and the logged error.
 */
#include <SDL_image.h>
#include <png.h>

#include <memory>
#include <random>

#include "engine/render/PictureFile.h"
#include "engine/render/Texture.h"
#include "tests/support/EngineTest.h"
#include "tests/support/PngFiles.h"

namespace pearl {
namespace {

// `kKey` makes one colour transparent and `kAlphas` gives each palette entry its own alpha; both
// are written as a tRNS chunk. `kAlphas` has an effect on palette kinds only, and the types with
// an alpha channel stay at `kNone`.
enum class Transparency { kNone, kKey, kAlphas };
using enum Transparency;

constexpr int kGrey = PNG_COLOR_TYPE_GRAY;
constexpr int kGreyAlpha = PNG_COLOR_TYPE_GRAY_ALPHA;
constexpr int kRgb = PNG_COLOR_TYPE_RGB;
constexpr int kRgba = PNG_COLOR_TYPE_RGB_ALPHA;
constexpr int kPalette = PNG_COLOR_TYPE_PALETTE;
constexpr int kPlain = PNG_INTERLACE_NONE;
constexpr int kAdam7 = PNG_INTERLACE_ADAM7;
/// The palette entry that a key makes transparent.
constexpr int kKeyEntry = 1;

/// A PNG of one kind, with pixels of every sort: each sample is often its least or its greatest value.
struct Kind {
    const char* name;
    int type;
    int depth;
    Transparency transparency = kNone;
    int interlace = kPlain;
    /// Rows and columns at the edges whose pixels are all transparent.
    int margin = 0;
    // An odd width makes rows of less than 8 bits a sample end partway through a byte: 37 samples
    // of 4 bits are 148 bits, so the last of 19 bytes is half used.
    int width = 37;
    int height = 23;
    bool gamma = false;
};

// Fields are given by position, so a new field of `Kind` belongs at its end. The margin of 12
// covers the whole picture, since no pixel of 23 rows is more than 11 from the top or bottom edge.
const Kind kKinds[] = {
    {"palette", kPalette, 8},
    {"palette-key", kPalette, 8, kKey, kPlain, 2},
    {"palette-alphas", kPalette, 8, kAlphas},
    {"palette-4-bits", kPalette, 4, kAlphas},
    {"palette-2-bits", kPalette, 2},
    {"palette-1-bit", kPalette, 1, kKey},
    {"grey", kGrey, 8},
    {"grey-key", kGrey, 8, kKey},
    {"grey-1-bit", kGrey, 1},
    {"grey-4-bits-key", kGrey, 4, kKey},
    {"grey-16-bits", kGrey, 16},
    {"grey-16-bits-key", kGrey, 16, kKey},
    {"grey-alpha", kGreyAlpha, 8},
    {"grey-alpha-16-bits", kGreyAlpha, 16},
    {"rgb", kRgb, 8},
    {"rgb-key", kRgb, 8, kKey},
    {"rgb-16-bits", kRgb, 16},
    {"rgb-16-bits-key", kRgb, 16, kKey},
    {"rgba", kRgba, 8},
    {"rgba-inset", kRgba, 8, kNone, kPlain, 5},
    {"rgba-all-clear", kRgba, 8, kNone, kPlain, 12},
    {"rgba-wide", kRgba, 8, kNone, kPlain, 0, 301, 4},
    {"rgba-gamma", kRgba, 8, kNone, kPlain, 0, 37, 23, true},
    {"rgba-16-bits", kRgba, 16},
    {"rgba-interlaced", kRgba, 8, kNone, kAdam7, 3},
    {"palette-interlaced", kPalette, 4, kAlphas, kAdam7},
    {"grey-16-bits-interlaced", kGrey, 16, kNone, kAdam7},
    {"rgba-interlaced-1-by-1", kRgba, 8, kNone, kAdam7, 0, 1, 1},
    {"rgb-interlaced-3-by-2", kRgb, 8, kNone, kAdam7, 0, 3, 2},
};

// Samples for one pixel; a palette index counts as a single sample.
int channelsOf(int type) {
    switch (type) {
        case kGreyAlpha: return 2;
        case kRgb: return 3;
        case kRgba: return 4;
        default: return 1;
    }
}

// `keyed` runs row by row from the top, so pixel (x, y) is at y * width + x. It is true only for
// keyed grey and RGB kinds; a palette kind leaves it false throughout.
struct Written {
    std::string bytes;
    /// For each pixel, whether all its samples are those of a transparent colour.
    std::vector<bool> keyed;
};

/// Through libpng's own writer, which makes every kind that the format has.
Written written(const Kind& kind) {
    png_structp png = png_create_write_struct(PNG_LIBPNG_VER_STRING, nullptr, nullptr, nullptr);
    png_infop info = png_create_info_struct(png);
    Written file;
    // libpng keeps the address of `file.bytes` and appends to it with each write, so `file` has to
    // stay in place until the writing ends.
    png_set_write_fn(
        png, &file.bytes,
        [](png_structp self, png_bytep data, std::size_t size) {
            static_cast<std::string*>(png_get_io_ptr(self))->append(reinterpret_cast<const char*>(data), size);
        },
        nullptr);
    png_set_IHDR(png, info, kind.width, kind.height, kind.depth, kind.type, kind.interlace,
                 PNG_COMPRESSION_TYPE_DEFAULT, PNG_FILTER_TYPE_DEFAULT);

    // The seed leaves out the transparency, so "grey" and "grey-key" both start from 37008 and
    // draw the same samples. `expectedOf` depends on this: a draw made only for keyed kinds would
    // shift all later samples.
    std::minstd_rand random(kind.width * 1000 + kind.type * 100 + kind.depth);
    const int greatest = (1 << kind.depth) - 1;
    // Three rolls in ten give 0 and three give the limit. That makes the key colour common enough
    // to test: an RGB pixel is black only if three samples are 0, which still happens for roughly
    // 23 of 851 pixels.
    const auto sample = [&](int limit) -> int {
        const auto roll = random() % 10;
        if (roll < 3) return 0;
        if (roll < 6) return limit;
        return static_cast<int>(random() % (limit + 1));
    };
    const int entries = 1 << std::min(kind.depth, 8);
    if (kind.type == kPalette) {
        std::vector<png_color> palette(entries);
        for (png_color& entry : palette) entry = {png_byte(sample(255)), png_byte(sample(255)), png_byte(sample(255))};
        png_set_PLTE(png, info, palette.data(), entries);
    }
    // A key is black, or the palette's second entry; with alphas, every entry has one.
    std::vector<png_byte> alphas = {kOpaque, 0};
    if (kind.transparency == kAlphas) {
        alphas.resize(entries);
        for (png_byte& alpha : alphas) alpha = static_cast<png_byte>(sample(255));
    }
    // All fields are zero, so the same value names black for grey and for RGB.
    png_color_16 black{};
    if (kind.transparency != kNone && kind.type == kPalette) {
        // With a key only two alphas are written, the second being 0; PNG takes palette entries
        // beyond the end of the list as opaque.
        png_set_tRNS(png, info, alphas.data(), static_cast<int>(alphas.size()), nullptr);
    } else if (kind.transparency == kKey) {
        png_set_tRNS(png, info, nullptr, 1, &black);
    }
    if (kind.gamma) png_set_gAMA(png, info, 1 / 2.2);
    // This writes the chunks that precede the pixels, so palette, transparency and gamma must be
    // set by now.
    png_write_info(png, info);

    const int channels = channelsOf(kind.type);
    const bool alpha = kind.type & PNG_COLOR_MASK_ALPHA;
    const std::size_t rowBytes = (static_cast<std::size_t>(kind.width) * channels * kind.depth + 7) / 8;
    // The bytes must start at zero, because samples below 8 bits are ORed into them.
    std::vector<std::vector<png_byte>> rows(kind.height, std::vector<png_byte>(rowBytes));
    for (int y = 0; y < kind.height; ++y) {
        std::size_t bit = 0;
        for (int x = 0; x < kind.width; ++x) {
            // The distance to the nearest edge decides: with a margin of 2 and a width of 37,
            // columns 0, 1, 35 and 36 are outside.
            const bool outside = std::min({x, y, kind.width - 1 - x, kind.height - 1 - y}) < kind.margin;
            file.keyed.push_back(kind.transparency == kKey && kind.type != kPalette);
            for (int channel = 0; channel < channels; ++channel) {
                int value = kind.type == kPalette ? static_cast<int>(random() % entries) : sample(greatest);
                // A pixel in the margin has some colour, but none that shows.
                if (outside && alpha && channel == channels - 1) value = 0;
                // The sample has been drawn already, so overriding it here does not disturb the
                // random sequence.
                if (outside && kind.transparency == kKey) value = kind.type == kPalette ? kKeyEntry : 0;
                // The pixel was presumed keyed; one sample other than 0 settles that it is not.
                if (value != 0) file.keyed.back() = false;
                // PNG stores the high byte first: at 16 bits the shifts are 8 and 0, at 8 bits
                // just 0. Below 8 bits the shift starts negative and the loop is skipped.
                for (int shift = kind.depth - 8; shift >= 0 && kind.depth >= 8; shift -= 8, bit += 8) {
                    rows[y][bit / 8] = static_cast<png_byte>(value >> shift);
                }
                if (kind.depth < 8) {
                    // The leftmost pixel takes the highest bits: at 4 bits the first sample is
                    // shifted by 4 and the second by 0.
                    rows[y][bit / 8] |= static_cast<png_byte>(value << (8 - kind.depth - bit % 8));
                    bit += kind.depth;
                }
            }
        }
    }
    std::vector<png_bytep> starts;
    for (auto& row : rows) starts.push_back(row.data());
    // Interlacing passes over the rows repeatedly, which is why the whole picture is built before
    // it is written.
    png_write_image(png, starts.data());
    png_write_end(png, nullptr);
    png_destroy_write_struct(&png, &info);
    return file;
}

/// Through SDL_image, as a JPEG is decoded: into a surface, blitted into an image that is cleared first, then
/// premultiplied.
Image throughSurfaces(std::string_view bytes) {
    using Surface = std::unique_ptr<SDL_Surface, decltype(&SDL_FreeSurface)>;
    IMG_Init(IMG_INIT_PNG);
    const Surface decoded(IMG_Load_RW(SDL_RWFromConstMem(bytes.data(), static_cast<int>(bytes.size())), SDL_TRUE),
                          SDL_FreeSurface);
    if (!decoded) return {};
    Image image(decoded->w, decoded->h);
    // The surface borrows the image's pixels, so the blit writes straight into `image`.
    const Surface target(
        SDL_CreateRGBSurfaceWithFormatFrom(image.getPixels().data(), image.getWidth(), image.getHeight(), 32,
                                           image.getWidth() * 4, SDL_PIXELFORMAT_RGBA32),
        SDL_FreeSurface);
    // Without this, a picture with alpha would be blended onto the target instead of copied,
    // changing its colours.
    SDL_SetSurfaceBlendMode(decoded.get(), SDL_BLENDMODE_NONE);
    if (SDL_BlitSurface(decoded.get(), nullptr, target.get(), nullptr) != 0) return {};
    for (Color& pixel : image.getPixels()) {
        // Clear pixels all become one value, so a colour hidden under zero alpha cannot cause a
        // mismatch.
        if (pixel.a != kOpaque) pixel = pixel.a == 0 ? kTransparent : pixel.premultiplied();
    }
    return image;
}

bool samePixels(const Image& a, const Image& b) {
    // Sizes are compared first, since a 2 by 3 and a 3 by 2 picture could hold the same run of
    // pixels.
    return a.getSize() == b.getSize() && std::ranges::equal(a.getPixels(), b.getPixels());
}

Image withRedAndBlueSwapped(Image image) {
    for (Color& pixel : image.getPixels()) std::swap(pixel.r, pixel.b);
    return image;
}

class PngTest : public EngineTest {};

/// SDL's surfaces get the colours of a grey picture with a transparent colour wrong, and match a transparent colour of
/// 16 bits by its lower byte only. Such a picture is held to the same one without its transparent colour, less the
/// pixels of that colour.
Image expectedOf(const Kind& kind, const Written& file) {
    if (kind.transparency != kKey || kind.type == kPalette) return throughSurfaces(file.bytes);
    Kind opaque = kind;
    opaque.transparency = kNone;
    Image image = throughSurfaces(written(opaque).bytes);
    for (std::size_t pixel = 0; pixel < file.keyed.size(); ++pixel) {
        if (file.keyed[pixel]) image.getPixels()[pixel] = kTransparent;
    }
    return image;
}

TEST_F(PngTest, EveryKindDecodesToThePixelsThatSurfacesGiveWithTheirInkAndOpacity) {
    for (const Kind& kind : kKinds) {
        const std::string path = std::string(kind.name) + ".png";
        const Written made = written(kind);
        putAsset(path, made.bytes);
        const PictureFile file = PictureFile::read(path).value();
        const Image expected = expectedOf(kind, made);
        // A wrong size ends the test here, before pixels are compared.
        ASSERT_EQ(expected.getSize(), file.size) << kind.name;

        EXPECT_TRUE(samePixels(Image::decode(file).value(), expected)) << kind.name;
        for (const bool asBgra : {false, true}) {
            Texture::Pixels pixels = Texture::decode(file, asBgra);
            // Swapping the channels back lets one expected picture serve both byte orders.
            EXPECT_TRUE(samePixels(asBgra ? withRedAndBlueSwapped(pixels.image) : pixels.image, expected))
                << kind.name << (asBgra ? " as BGRA" : "");
            EXPECT_EQ(pixels.ink, expected.getInkBounds()) << kind.name;
            EXPECT_EQ(pixels.opaque, expected.isOpaque()) << kind.name;
        }
        if (const auto inset = static_cast<float>(kind.margin); inset > 0) {
            // This checks the reference itself: a margin of 5 leaves 27 by 13 pixels of ink, while
            // 12 gives a height of -1 and so an empty rectangle.
            const Rect inside{inset, inset, kind.width - 2 * inset, kind.height - 2 * inset};
            EXPECT_EQ(expected.getInkBounds(), inside.height > 0 ? inside : Rect{}) << kind.name;
        }
    }
}

TEST_F(PngTest, AFileThatIsWholeButDoesNotDecodeIsLoggedOnceAndGivesATransparentPictureOfItsSize) {
    const std::pair<const char*, std::string> cases[] = {
        {"garbled.png", rgbaPng(30, 20, 8, "\x78\x9c not what it says")},
        {"short.png", rgbaPng(30, 20, 8, compressedRows(30, 10))},
        {"odd-depth.png", rgbaPng(30, 20, 5, compressedRows(30, 20))},
    };
    // An undamaged file from the same helpers must decode to its last pixel, so the failures below
    // come from the damage: unreadable data, 10 rows out of 20, or a depth of 5, which PNG lacks.
    putAsset("whole.png", rgbaPng(30, 20, 8, compressedRows(30, 20)));
    EXPECT_EQ(Image::decode(PictureFile::read("whole.png").value()).value().at(29, 19), (Color{255, 0, 0}));
    for (const auto& [path, bytes] : cases) {
        putAsset(path, bytes);
        // Reading has to succeed even for these files; only decoding may fail.
        const PictureFile file = PictureFile::read(path).value();
        EXPECT_FALSE(Image::decode(file)) << path;
        expectError(path);
        const Texture::Pixels pixels = Texture::decode(file, true);
        EXPECT_EQ(pixels.image.getSize(), (Size{30, 20})) << path;
        EXPECT_TRUE(std::ranges::all_of(pixels.image.getPixels(), [](Color pixel) { return pixel == kTransparent; }));
        EXPECT_EQ(pixels.ink, Rect{}) << path;
        // The one expected error must account for both decodings; anything left over fails the
        // test.
        EXPECT_THAT(takeErrors(), testing::IsEmpty()) << path;
    }
}

}  // namespace
}  // namespace pearl
