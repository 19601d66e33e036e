#pragma once

#include <optional>
#include <string_view>
#include <vector>

#include "engine/core/Geometry.h"

namespace pearl {

/// What the command line asks of the game.
struct Options {
    /// Nothing when an argument is not understood.
    static std::optional<Options> parse(const std::vector<std::string_view>& arguments);
    static const char* usage();

    std::optional<Size> windowSize{};
    bool verbose = false;
    bool help = false;
};

}  // namespace pearl
