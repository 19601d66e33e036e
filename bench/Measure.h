#pragma once

#include <functional>
#include <string_view>
#include <vector>

namespace pearl {

using Work = std::function<void()>;

double millisecondsOf(const Work& work);
/// The least sample that this share of them does not exceed.
double percentile(std::vector<double> samples, double share);
double median(std::vector<double> samples);
/// The median of what each side measures. The sides take turns, so that a busy spell of the machine hits them alike.
std::vector<double> mediansInTurn(int turns, const std::vector<std::function<double()>>& sides);

/// What a figure may come to.
struct Target {
    enum Bound { kAtMost, kUnder };

    Bound bound;
    double limit;
    std::string_view unit;
};

/// Prints the figure's line: its name, value and target, "ok" or "MISS", and what it was worked out from.
void report(std::string_view figure, double value, const Target& target, std::string_view detail = {});
/// The same for the ratio of two times.
void reportRatio(std::string_view figure, double milliseconds, double against, Target::Bound bound, double limit);

}  // namespace pearl
