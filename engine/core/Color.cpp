/*
 * Turns hex text into four colour bytes, or into nothing when the length or a digit is wrong.
 */
#include "engine/core/Color.h"

#include <charconv>

namespace pearl {

std::optional<Color> Color::parse(std::string_view text) {
    const bool hasAlpha = text.size() == 9;
    if (!text.starts_with('#') || (text.size() != 7 && !hasAlpha)) return {};

    std::uint32_t bits = 0;
    const char* end = text.data() + text.size();
    if (std::from_chars(text.data() + 1, end, bits, 16).ptr != end) return {};
    // "#ff8000" gives 0xff8000 and becomes 0xff8000ff, so both forms share the shifts below.
    if (!hasAlpha) bits = bits << 8 | kOpaque;

    const auto byte = [bits](int shift) { return static_cast<std::uint8_t>(bits >> shift); };
    return Color{byte(24), byte(16), byte(8), byte(0)};
}

}  // namespace pearl
