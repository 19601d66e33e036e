/*
 * Hands out the current clock, real or replaced, through an atomic pointer that threads may read
 * while it is swapped.
 */
#include "engine/core/Clock.h"

#include <atomic>
#include <chrono>

namespace pearl {
namespace {

std::atomic<Clock*> replacement;

}  // namespace

Clock& Clock::get() {
    static auto& real = *new Clock;
    // Read once, so that a swap between the test and the dereference cannot yield null.
    Clock* replaced = replacement;
    return replaced ? *replaced : real;
}

void Clock::replace(Clock* clock) {
    replacement = clock;
}

double Clock::steadySeconds() {
    return std::chrono::duration<double>(std::chrono::steady_clock::now().time_since_epoch()).count();
}

std::int64_t Clock::wallMicroseconds() {
    const auto sinceEpoch = std::chrono::system_clock::now().time_since_epoch();
    return std::chrono::duration_cast<std::chrono::microseconds>(sinceEpoch).count();
}

}  // namespace pearl
