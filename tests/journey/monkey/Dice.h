#pragma once

#include <iterator>
#include <random>

#include "engine/core/Geometry.h"

namespace pearl {

/// The monkey's own chance, apart from the game's. The standard distributions differ between libraries, and a seed
/// must mean the same everywhere.
class Dice {
public:
    explicit Dice(unsigned long seed) : engine_(seed) {}

    int below(long bound) { return static_cast<int>(engine_() % bound); }
    bool oneIn(int times) { return below(times) == 0; }
    float between(float low, float high) { return low + (high - low) * static_cast<float>(below(kGrain)) / kGrain; }
    Vec2 within(const Rect& rect) { return {between(rect.x, rect.right()), between(rect.y, rect.top())}; }
    Vec2 near(Vec2 point, float reach) { return within(Rect::around(point, {2 * reach, 2 * reach})); }
    const auto& oneOf(const auto& choices) { return choices[below(std::ssize(choices))]; }

private:
    static constexpr int kGrain = 1 << 16;

    std::mt19937_64 engine_;
};

}  // namespace pearl
