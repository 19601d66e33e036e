/*
 * Reads the command line into `Options`, and gives up with nothing at the first argument that it
 * does not know or cannot read. When `--size` is repeated, the last one counts.
 */
#include "host/Options.h"

#include <charconv>

namespace pearl {
namespace {

constexpr int kShortestSide = 100;
constexpr int kLongestSide = 9999;

std::optional<float> parseSide(std::string_view text) {
    int pixels = 0;
    const char* end = text.data() + text.size();
    // Parsing must use up the whole text, so "640px" and "+640" fail here. Empty text and a number
    // too large for an int both leave `pixels` at 0, which the range check refuses along with
    // negative numbers.
    if (std::from_chars(text.data(), end, pixels).ptr != end) return std::nullopt;
    if (pixels < kShortestSide || pixels > kLongestSide) return std::nullopt;
    return static_cast<float>(pixels);
}

std::optional<Size> parseSize(std::string_view text) {
    const std::size_t cross = text.find('x');
    if (cross == std::string_view::npos) return std::nullopt;
    const auto width = parseSide(text.substr(0, cross));
    // Splitting at the first cross leaves "960x2" as the height of "640x960x2", which `parseSide`
    // refuses.
    const auto height = parseSide(text.substr(cross + 1));
    if (!width || !height) return std::nullopt;
    return Size{*width, *height};
}

}  // namespace

std::optional<Options> Options::parse(const std::vector<std::string_view>& arguments) {
    Options options;
    // A `--size` with nothing after it moves `argument` to the end, fails its test and falls to
    // the last branch. That returns at once, so the loop never steps past the end.
    for (auto argument = arguments.begin(); argument != arguments.end(); ++argument) {
        if (*argument == "--verbose") {
            options.verbose = true;
        } else if (*argument == "--help") {
            options.help = true;
        } else if (*argument == "--size" && ++argument != arguments.end()) {
            options.windowSize = parseSize(*argument);
            if (!options.windowSize) return std::nullopt;
        } else {
            return std::nullopt;
        }
    }
    return options;
}

const char* Options::usage() {
    return "Usage: pearl-and-ribbon [--size WxH] [--verbose] [--help]\n"
           "  --size WxH  the window's size in pixels, each from 100 to 9999 (default 640x960)\n"
           "  --verbose   print the engine's log\n";
}

}  // namespace pearl
