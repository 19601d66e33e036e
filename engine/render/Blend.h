#pragma once

namespace pearl {

/// How what is drawn (the source) meets what is there (the destination).
struct Blend {
    enum class Factor { Zero, One, SourceAlpha, OneMinusSourceAlpha };

    Factor source = Factor::One;
    Factor destination = Factor::OneMinusSourceAlpha;

    constexpr bool operator==(const Blend&) const = default;
};

inline constexpr Blend kBlendPremultiplied{};
inline constexpr Blend kBlendReplace{Blend::Factor::One, Blend::Factor::Zero};
inline constexpr Blend kBlendAdditive{Blend::Factor::One, Blend::Factor::One};

}  // namespace pearl
