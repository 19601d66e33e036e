/*
 * Times work by a steady clock, reduces the samples to percentiles and medians, and prints each
 * figure beside its target. Benchmarks pass their sides to mediansInTurn() and its results to
 * report() or reportRatio().
 */
#include "bench/Measure.h"

#include <algorithm>
#include <chrono>
#include <cmath>
#include <cstdio>
#include <stdexcept>

#include "engine/core/Format.h"

namespace pearl {

double millisecondsOf(const Work& work) {
    const auto start = std::chrono::steady_clock::now();
    work();
    return std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count();
}

double percentile(std::vector<double> samples, double share) {
    if (samples.empty()) throw std::runtime_error("nothing has been measured");
    std::ranges::sort(samples);
    // The share must be above 0 and at most 1, as 0 would index before the first sample. Four
    // samples at 0.5 give ceil(2) - 1 = 1, so the median of an even number is the lower middle
    // one, not a mean.
    return samples[static_cast<std::size_t>(std::ceil(share * static_cast<double>(samples.size()))) - 1];
}

double median(std::vector<double> samples) {
    return percentile(std::move(samples), 0.5);
}

std::vector<double> mediansInTurn(int turns, const std::vector<std::function<double()>>& sides) {
    std::vector<std::vector<double>> samples(sides.size());
    for (int turn = 0; turn < turns; ++turn) {
        for (std::size_t side = 0; side < sides.size(); ++side) samples[side].push_back(sides[side]());
    }
    std::vector<double> medians(sides.size());
    std::ranges::transform(samples, medians.begin(), median);
    return medians;
}

void report(std::string_view figure, double value, const Target& target, std::string_view detail) {
    const bool strict = target.bound == Target::kUnder;
    // A value equal to the limit meets "at most" but misses "under".
    const bool met = strict ? value < target.limit : value <= target.limit;
    const std::string goal = formatted("%s %g %s", strict ? "under" : "at most", target.limit, target.unit);
    std::puts(
        formatted("%-66s %7.2f %-2s  %-15s  %-4s  %s", figure, value, target.unit, goal, met ? "ok" : "MISS", detail)
            .c_str());
    // Flushed at once, so that a line already printed survives if a later measurement ends the
    // process abruptly.
    std::fflush(stdout);
}

void reportRatio(std::string_view figure, double milliseconds, double against, Target::Bound bound, double limit) {
    report(figure, milliseconds / against, {bound, limit, "x"},
           formatted("%.3g ms against %.3g ms", milliseconds, against));
}

}  // namespace pearl
