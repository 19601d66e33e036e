#include "engine/render/PictureFile.h"

#include <zlib.h>

#include <algorithm>

#include "engine/core/Log.h"
#include "engine/storage/Files.h"

namespace pearl {
namespace {

constexpr std::string_view kPngMark = "\x89PNG\r\n\x1a\n";
constexpr std::string_view kJpegMark = "\xff\xd8";
constexpr std::string_view kJpegEndMark = "\xff\xd9";

/// Highest byte first. Bytes beyond the end are left out.
std::size_t numberAt(std::string_view bytes, std::size_t place, std::size_t length) {
    std::size_t number = 0;
    for (const char byte : bytes.substr(std::min(place, bytes.size()), length)) {
        number = number << 8 | static_cast<unsigned char>(byte);
    }
    return number;
}

/// A chunk is the length of its data, its type, the data, and a checksum of type and data. The first has the size.
Size measurePng(std::string_view bytes) {
    constexpr std::size_t kWord = 4;
    const std::string_view chunks = bytes.substr(kPngMark.size());
    for (std::string_view rest = chunks; rest.size() >= 3 * kWord;) {
        const std::size_t length = numberAt(rest, 0, kWord);
        if (length > rest.size() - 3 * kWord) break;
        const std::string_view summed = rest.substr(kWord, kWord + length);
        const auto sum = crc32_z(0, reinterpret_cast<const Bytef*>(summed.data()), summed.size());
        if (sum != numberAt(rest, 2 * kWord + length, kWord)) break;
        if (summed == "IEND") {
            return {static_cast<float>(numberAt(chunks, 2 * kWord, kWord)),
                    static_cast<float>(numberAt(chunks, 3 * kWord, kWord))};
        }
        rest.remove_prefix(3 * kWord + length);
    }
    return {};
}

/// A segment is its marker, its length and its data. The frame's has a precision, the height and the width.
Size measureJpeg(std::string_view bytes) {
    constexpr std::size_t kTail = 32;
    constexpr std::size_t kBaselineFrame = 0xffc0;
    constexpr std::size_t kProgressiveFrame = 0xffc2;
    // The decoder would fill in what is cut off with grey.
    if (!contains(bytes.substr(bytes.size() - std::min(bytes.size(), kTail)), kJpegEndMark)) return {};
    for (std::size_t place = kJpegMark.size(); place < bytes.size(); place += 2 + numberAt(bytes, place + 2, 2)) {
        if (const std::size_t marker = numberAt(bytes, place, 2);
            marker >= kBaselineFrame && marker <= kProgressiveFrame) {
            return {static_cast<float>(numberAt(bytes, place + 7, 2)),
                    static_cast<float>(numberAt(bytes, place + 5, 2))};
        }
    }
    return {};
}

/// Zero for a damaged file.
Size measure(std::string_view bytes) {
    if (bytes.starts_with(kPngMark)) return measurePng(bytes);
    return bytes.starts_with(kJpegMark) ? measureJpeg(bytes) : Size{};
}

}  // namespace

bool PictureFile::isPng() const {
    return bytes.starts_with(kPngMark);
}

std::optional<PictureFile> PictureFile::read(const std::string& path) {
    std::optional<std::string> bytes = Files::get().read(path);
    const Size size = bytes ? measure(*bytes) : Size{};
    if (size.width > 0 && size.height > 0) return PictureFile{path, std::move(*bytes), size};
    Log::badFile(path, bytes ? "the picture is damaged" : "the picture is missing");
    return {};
}

}  // namespace pearl
