#pragma once

#include <algorithm>
#include <cstdint>

#include "engine/core/Clock.h"

namespace pearl {

/// How the loading screens tell the time: by how often the wall clock's seconds have turned since the start.
class WholeSeconds final {
public:
    void start() { start_ = Clock::get().wallSeconds(); }

    /// Starts again when the clock is put back, or a loading screen would stay up until it had caught up.
    float elapsed() {
        const std::int64_t now = Clock::get().wallSeconds();
        start_ = std::min(start_, now);
        return static_cast<float>(now - start_);
    }

private:
    std::int64_t start_ = 0;
};

}  // namespace pearl
