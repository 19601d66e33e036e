#pragma once

namespace pearl {

/// The process-wide pseudo-random generator. Until someone seeds it, it takes its seed from the clock.
class Random final {
public:
    static void seed(long value);
    /// From 0 to 2^31 - 1.
    static long next();
    /// Evenly spread between the two.
    static float between(float low, float high);
};

}  // namespace pearl
