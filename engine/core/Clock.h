#pragma once

#include <cstdint>

namespace pearl {

/// Frame times add up inexactly: a moment counts as reached when it is no more seconds away than this.
inline constexpr double kTimeTolerance = 1e-5;

/// The one source of frame time, wall-clock time and random seeds. Tests put their own in its place.
class Clock {
public:
    virtual ~Clock() = default;

    static Clock& get();
    /// The caller keeps `clock` alive; null brings the real one back.
    static void replace(Clock* clock);

    /// Seconds since some moment; never goes back.
    virtual double steadySeconds();
    /// Microseconds since 1970.
    virtual std::int64_t wallMicroseconds();

    std::int64_t wallMilliseconds() { return wallMicroseconds() / 1'000; }
    std::int64_t wallSeconds() { return wallMicroseconds() / 1'000'000; }
};

}  // namespace pearl
