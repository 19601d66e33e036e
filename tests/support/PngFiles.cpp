/*
 * Builds PNG bytes in memory from chunks whose lengths and checksums are computed from what is
 * given. rgbaPng does not compare the size it claims with the image data, so the two can disagree
 * on purpose. compressedRows makes data that does decode, for use as the IDAT chunk.
 */
#include "tests/support/PngFiles.h"

#include <zlib.h>

#include "engine/core/Color.h"

namespace pearl {
namespace {

constexpr int kRgba = 6;

/// Highest byte first.
std::string word(unsigned long number) {
    std::string bytes;
    // Takes the top byte first: 640, or 0x280, becomes 00 00 02 80.
    for (int place = 0; place < 4; ++place) bytes += static_cast<char>(number >> (24 - 8 * place));
    return bytes;
}

}  // namespace

std::string pngChunk(std::string_view type, std::string_view data) {
    // The checksum covers the type and the data, but not the length in front of them.
    const std::string summed = std::string(type) + std::string(data);
    const auto sum = crc32_z(0, reinterpret_cast<const Bytef*>(summed.data()), summed.size());
    return word(data.size()) + summed + word(sum);
}

std::string rgbaPng(int width, int height, int depth, std::string_view data, std::string_view extra) {
    // The braces make a string of five bytes, zeros included; a literal would end at the first
    // zero.
    const std::string header = word(width) + word(height) + std::string{static_cast<char>(depth), kRgba, 0, 0, 0};
    return std::string("\x89PNG\r\n\x1a\n") + pngChunk("IHDR", header) + std::string(extra) + pngChunk("IDAT", data) +
           pngChunk("IEND", "");
}

/// A row at a time, so that a picture as large as any may be is never held whole.
std::string compressedRows(int width, int rows) {
    std::string row(1, '\0');
    // The length is given because the pixel itself holds zero bytes.
    for (int column = 0; column < width; ++column) row.append("\xff\0\0\xff", sizeof(Color));
    z_stream stream{};
    deflateInit(&stream, Z_DEFAULT_COMPRESSION);
    std::string compressed;
    std::string out(1 << 16, '\0');
    for (int y = 0; y < rows; ++y) {
        stream.next_in = reinterpret_cast<Bytef*>(row.data());
        stream.avail_in = static_cast<uInt>(row.size());
        // A full output buffer may mean that more is waiting, so deflate is called again until it
        // leaves room. Only then may the next row replace the input.
        do {
            stream.next_out = reinterpret_cast<Bytef*>(out.data());
            stream.avail_out = static_cast<uInt>(out.size());
            deflate(&stream, y + 1 == rows ? Z_FINISH : Z_NO_FLUSH);
            compressed.append(out.data(), out.size() - stream.avail_out);
        } while (stream.avail_out == 0);
    }
    deflateEnd(&stream);
    return compressed;
}

}  // namespace pearl
