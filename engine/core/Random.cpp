/*
 * Draws from the C library's `lrand48`, whose one state serves the whole process, and seeds it at
 * the first draw if nobody has.
 */
#include "engine/core/Random.h"

#include <cstdlib>

#include "engine/core/Clock.h"

namespace pearl {
namespace {

bool seeded = false;

}  // namespace

void Random::seed(long value) {
    srand48(value);
    seeded = true;
}

long Random::next() {
    if (!seeded) seed(Clock::get().wallMicroseconds());
    return lrand48();
}

float Random::between(float low, float high) {
    constexpr double kLargest = 0x7fff'ffff;
    // Dividing by the largest draw puts `high` itself within reach.
    return low + (high - low) * static_cast<float>(static_cast<double>(next()) / kLargest);
}

}  // namespace pearl
