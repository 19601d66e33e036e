#pragma once

#include <cstdint>
#include <optional>
#include <string_view>

namespace pearl {

/// Opacities run from 0 to this.
inline constexpr int kOpaque = 255;

/// A channel or an opacity, from 0 to 1.
constexpr float toShare(int channel) {
    return static_cast<float>(channel) / kOpaque;
}

/// A colour or a pixel, a byte for each channel.
struct Color {
    std::uint8_t r = 0, g = 0, b = 0, a = kOpaque;

    /// Reads "#rrggbb" or "#rrggbbaa".
    static std::optional<Color> parse(std::string_view text);

    constexpr Color premultiplied() const {
        const auto weigh = [this](int channel) { return static_cast<std::uint8_t>((channel * a + 127) / kOpaque); };
        return {weigh(r), weigh(g), weigh(b), a};
    }

    constexpr bool operator==(const Color&) const = default;
};

inline constexpr Color kWhite{255, 255, 255};
inline constexpr Color kBlack{0, 0, 0};
inline constexpr Color kTransparent{0, 0, 0, 0};

}  // namespace pearl
