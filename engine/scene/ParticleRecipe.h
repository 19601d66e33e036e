#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Color.h"

namespace pearl {

/// The content of a particle file; docs/assets.md explains the fields.
struct ParticleRecipe {
    /// The most particles that one system has at a time.
    static constexpr int kMaxParticles = 2'000;

    /// Nothing, and logged under `path`, when the bytes are damaged.
    static std::optional<ParticleRecipe> read(const std::string& path, std::string_view bytes);

    std::string picture;
    bool additive = false;
    float burst = 0, rate = 0, duration = 0;
    float life = 1, lifeVariance = 0;
    float spreadX = 0, spreadY = 0;
    float angle = 90, angleVariance = 0, speed = 0, speedVariance = 0;
    float gravityX = 0, gravityY = 0, drag = 0;
    /// A negative end size keeps a particle at the size that it starts with.
    float startSize = 32, sizeVariance = 0, endSize = -1;
    float spin = 0, spinVariance = 0;
    /// Never empty.
    std::vector<Color> colors{kWhite};
};

}  // namespace pearl
