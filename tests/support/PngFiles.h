#pragma once

#include <string>
#include <string_view>

namespace pearl {

// PNG files put together chunk by chunk, so that a test can make one whose checksums hold whatever it claims.

/// A chunk with its length and a checksum that holds, whatever its data.
std::string pngChunk(std::string_view type, std::string_view data);
/// A file of RGBA that is whole, chunk by chunk, and claims `width` by `height` pixels, though its image data may not
/// decode to them. `extra` is put between the header and the image data.
std::string rgbaPng(int width, int height, int depth, std::string_view data, std::string_view extra = {});
/// Rows of red, each with the byte that says it is not filtered, compressed as a PNG's are.
std::string compressedRows(int width, int rows);

}  // namespace pearl
