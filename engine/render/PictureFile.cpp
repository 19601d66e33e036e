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

/// The markers of every kind of frame that the decoder reads; the others of their range are tables.
bool isFrame(std::size_t marker) {
    constexpr std::size_t kFirstFrame = 0xffc0;
    constexpr std::size_t kLastFrame = 0xffcf;
    constexpr std::size_t kTables[] = {0xffc4, 0xffc8, 0xffcc};
    return marker >= kFirstFrame && marker <= kLastFrame && std::ranges::count(kTables, marker) == 0;
}

/// A segment is its marker, its length and its data; a marker may follow any number of fill bytes. The frame's has a
/// precision, the height and the width, and comes before the scan, which the decoder would read as a whole.
Size measureJpeg(std::string_view bytes) {
    constexpr std::size_t kTail = 32;
    constexpr char kMarker = '\xff';
    constexpr std::size_t kScan = 0xffda;
    // The decoder would fill in what is cut off with grey.
    if (!contains(bytes.substr(bytes.size() - std::min(bytes.size(), kTail)), kJpegEndMark)) return {};
    for (std::size_t place = kJpegMark.size(); place + 1 < bytes.size() && bytes[place] == kMarker;) {
        if (bytes[place + 1] == kMarker) {
            ++place;
            continue;
        }
        const std::size_t marker = numberAt(bytes, place, 2);
        if (isFrame(marker)) {
            return {static_cast<float>(numberAt(bytes, place + 7, 2)),
                    static_cast<float>(numberAt(bytes, place + 5, 2))};
        }
        if (marker == kScan) break;
        place += 2 + numberAt(bytes, place + 2, 2);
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
    std::optional<std::string> bytes = Files::get().read(path, kLargestFile);
    const Size size = bytes ? measure(*bytes) : Size{};
    if (std::max(size.width, size.height) > kLargestSide) {
        Log::badFile(path, formatted("the picture is too large (%.0f by %.0f)", size.width, size.height));
    } else if (size.width > 0 && size.height > 0) {
        return PictureFile{path, std::move(*bytes), size};
    } else {
        Log::badFile(path, bytes ? "the picture is damaged" : "the picture is missing");
    }
    return {};
}

}  // namespace pearl
