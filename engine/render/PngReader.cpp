#include "engine/render/PngReader.h"

#include <png.h>

#include <algorithm>
#include <bit>
#include <csetjmp>
#include <cstring>

#include "engine/core/Log.h"
#include "engine/render/PictureFile.h"

namespace pearl {
namespace {

/// The part of the file that libpng has not read yet.
struct Unread {
    const char* bytes;
    std::size_t size;
};

/// libpng reports an error by calling this, and jumps back from here to the last `setjmp` on its stream.
[[noreturn]] void jumpBack(png_structp png, png_const_charp) {
    png_longjmp(png, 1);
}

/// A damaged file is logged once, by its name; what libpng would say of it on the way tells the player nothing.
void ignore(png_structp, png_const_charp) {}

void readBytes(png_structp png, png_bytep to, std::size_t count) {
    auto& unread = *static_cast<Unread*>(png_get_io_ptr(png));
    if (count > unread.size) png_error(png, "cut short");
    std::memcpy(to, unread.bytes, count);
    unread.bytes += count;
    unread.size -= count;
}

/// What libpng holds while it reads a file.
struct Stream {
    explicit Stream(std::string_view bytes) : unread{bytes.data(), bytes.size()} {
        png_set_read_fn(png, &unread, readBytes);
    }
    Stream(const Stream&) = delete;
    ~Stream() { png_destroy_read_struct(&png, &info, nullptr); }

    Unread unread;
    png_structp png = png_create_read_struct(PNG_LIBPNG_VER_STRING, nullptr, jumpBack, ignore);
    png_infop info = png_create_info_struct(png);
};

/// The pixels as they come out of libpng: 8-bit RGBA or BGRA, whatever kind of PNG they come from.
struct Layout {
    png_uint_32 width = 0;
    png_uint_32 height = 0;
    /// Seven when the file is interlaced, else one.
    int passes = 1;
};

/// Every pixel that is not opaque is premultiplied, as an image's pixels are, and the ink is gathered a row at a time.
/// Most pixels lie among others that are as opaque or as transparent as they are, so a row goes by runs of pixels.
struct Survey {
    static constexpr int kRun = 8;
    /// The bits of a pixel that hold its alpha.
    static constexpr auto kAlpha = std::bit_cast<std::uint32_t>(Color{0, 0, 0, kOpaque});

    Survey(int width, int height) : left(width), top(height) {}

    void take(Color* row, int width, int y) {
        int first = width, end = 0;
        const auto inked = [&first, &end](int from, int to) {
            first = std::min(first, from);
            end = to;
        };
        for (int start = 0; start < width; start += kRun) {
            const int stop = std::min(start + kRun, width);
            std::uint32_t all = ~0u, any = 0;
            for (int column = start; column < stop; ++column) {
                all &= std::bit_cast<std::uint32_t>(row[column]);
                any |= std::bit_cast<std::uint32_t>(row[column]);
            }
            if ((all & kAlpha) == kAlpha) {
                inked(start, stop);
                continue;
            }
            opaque = false;
            if ((any & kAlpha) == 0) {
                if (any != 0) std::fill(row + start, row + stop, kTransparent);
                continue;
            }
            for (int column = start; column < stop; ++column) {
                Color& pixel = row[column];
                if (pixel.a == 0) {
                    pixel = kTransparent;
                    continue;
                }
                if (pixel.a != kOpaque) pixel = pixel.premultiplied();
                inked(column, column + 1);
            }
        }
        if (end == 0) return;
        left = std::min(left, first);
        right = std::max(right, end);
        top = std::min(top, y);
        bottom = y + 1;
    }

    /// As `Image::getInkBounds`.
    Rect ink() const {
        if (left >= right) return {};
        return {static_cast<float>(left), static_cast<float>(top), static_cast<float>(right - left),
                static_cast<float>(bottom - top)};
    }

    int left;
    int right = 0;
    int top;
    int bottom = 0;
    bool opaque = true;
};

// libpng ends an error with a long jump back into the function that called it, over every frame between: the two
// functions below and all that they call may hold nothing that needs destroying.

/// Reads the header, and asks libpng for RGBA of 8 bits, or BGRA. False when the file is damaged.
bool readLayout(png_structp png, png_infop info, bool asBgra, Layout& layout) {
    if (setjmp(png_jmpbuf(png))) return false;
    // The chunks' checksums show the compressed bytes to be those that were written. zlib's own checksum of what they
    // inflate to would cost nearly a tenth of the decoding.
    png_set_option(png, PNG_IGNORE_ADLER32, PNG_OPTION_ON);
    png_read_info(png, info);
    const int type = png_get_color_type(png, info);
    // A palette becomes colours, a transparent colour or palette entry an alpha channel, fewer than 8 bits 8, and 16
    // bits their higher byte.
    png_set_expand(png);
    png_set_strip_16(png);
    if ((type & PNG_COLOR_MASK_COLOR) == 0) png_set_gray_to_rgb(png);
    // Only pixels that are still without an alpha channel get one.
    png_set_filler(png, kOpaque, PNG_FILLER_AFTER);
    if (asBgra) png_set_bgr(png);
    layout.passes = png_set_interlace_handling(png);
    png_read_update_info(png, info);
    layout.width = png_get_image_width(png, info);
    layout.height = png_get_image_height(png, info);
    return png_get_rowbytes(png, info) == std::size_t{layout.width} * sizeof(Color);
}

/// Each row is surveyed once it is whole, which that of an interlaced file is only in the last pass.
bool readRows(png_structp png, const Layout& layout, Color* pixels, Survey& survey) {
    if (setjmp(png_jmpbuf(png))) return false;
    const auto width = static_cast<int>(layout.width);
    for (int pass = 1; pass <= layout.passes; ++pass) {
        for (int y = 0; y < static_cast<int>(layout.height); ++y) {
            Color* row = pixels + static_cast<std::size_t>(y) * width;
            png_read_row(png, reinterpret_cast<png_bytep>(row), nullptr);
            if (pass == layout.passes) survey.take(row, width, y);
        }
    }
    return true;
}

}  // namespace

std::optional<PngReader::Decoded> PngReader::decode(const PictureFile& file, bool asBgra) {
    Stream stream(file.bytes);
    Layout layout;
    std::optional<Decoded> decoded;
    if (stream.info && readLayout(stream.png, stream.info, asBgra, layout) &&
        Size{static_cast<float>(layout.width), static_cast<float>(layout.height)} == file.size) {
        Image image = Image::unfilled(static_cast<int>(layout.width), static_cast<int>(layout.height));
        Survey survey(image.getWidth(), image.getHeight());
        if (readRows(stream.png, layout, image.getPixels().data(), survey)) {
            decoded = {std::move(image), survey.ink(), survey.opaque};
        }
    }
    if (!decoded) Log::badFile(file.path, "the picture is damaged");
    return decoded;
}

}  // namespace pearl
