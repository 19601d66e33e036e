/*
 * Scans a drawing from the bottom row up and floods each clear area it meets with the next palette
 * colour. The worker has its own copies of the image and the tolerance and leaves its result under
 * the mutex. `report` collects it on a later frame and tells the delegate, and it also announces
 * the end of a scan made by `fillPattern`.
 */
#include "Classes/codebase/component/coloring/Pattern.h"

#include "engine/core/Clock.h"
#include "engine/core/Log.h"
#include "engine/core/Scheduler.h"

namespace pearl {
namespace {

constexpr int kShades = (Pattern::_patternEndColor.r - Pattern::_patternStartColor.r) / Pattern::_patternColorStep + 1;
constexpr int kPaletteSize = kShades * kShades * kShades;

// Counts in base 49, red first: index 50 is 1, 1, 0 in steps and gives (15, 15, 10).
Color paletteColor(int index) {
    const auto shade = [](int start, int steps) {
        return static_cast<std::uint8_t>(start + steps % kShades * Pattern::_patternColorStep);
    };
    constexpr Color kStart = Pattern::_patternStartColor;
    return {shade(kStart.r, index), shade(kStart.g, index / kShades), shade(kStart.b, index / kShades / kShades)};
}

void logTime(std::string_view format) {
    Log::debug(format, Clock::get().wallMilliseconds(), Clock::get().wallSeconds());
}

}  // namespace

bool Pattern::init(const std::string& path) {
    if (!BoundaryFillNode::init(path)) return false;
    reporter_ = make<Object>();
    Scheduler::get().everyFrame(reporter_, "report", [this](float) { report(); });
    return true;
}

Pattern::~Pattern() {
    Log::debug("Pattern::~Pattern()");
    Scheduler::get().cancelAll(reporter_);
    stopWorker();
}

void Pattern::fillPattern() {
    stopWorker();
    loading_ = true;
    scan(pixels_, tolerance_, {});
    takeResult();
}

void Pattern::fillPatternAsync() {
    stopWorker();
    loading_ = true;
    worker_ = std::jthread([this, image = pixels_, tolerance = tolerance_](const std::stop_token& stop) mutable {
        scan(std::move(image), tolerance, stop);
    });
}

void Pattern::stopWorker() {
    // Assigning an empty thread asks the old one to stop and joins it, so `result_` can be reset
    // without the lock.
    worker_ = {};
    result_.reset();
}

void Pattern::scan(Image image, int tolerance, const std::stop_token& stop) {
    logTime("start      %ld %ld");
    const int height = image.getHeight();
    int regions = 0;
    for (int y = 1; y < height && !stop.stop_requested(); ++y) {
        // Once all 49 * 49 * 49 = 117649 colours are used up, the remaining areas stay clear.
        for (int x = 1; x < image.getWidth() && regions < kPaletteSize; ++x) {
            if (image.at(x, height - y).a == 0) flood(image, {x, height - y}, paletteColor(regions++), tolerance);
        }
        progress_ = static_cast<float>(y) / static_cast<float>(height);
    }
    Log::debug("pre fill number %d", regions);
    logTime("middle     %ld %ld");

    const std::lock_guard lock(mutex_);
    // A scan that was told to stop stores its partial map too; `stopWorker` discards it after the
    // join.
    result_ = RegionMap{std::move(image), regions};
}

bool Pattern::takeResult() {
    const std::lock_guard lock(mutex_);
    if (!result_) return false;
    pixels_ = std::move(result_->image);
    regionCount_ = result_->regions;
    result_.reset();
    return true;
}

void Pattern::report() {
    // Keeps the pattern alive in case a delegate lets go of it during these calls.
    const Ref<Pattern> self = this;
    if (delegate_) delegate_->loadPercent(this, progress_);
    if (!loading_ || (worker_.joinable() && !takeResult())) return;
    stopWorker();
    // Cleared before `loadEnded`, so that a holder finds the pattern ready when it is told.
    loading_ = false;
    updateImage();
    if (delegate_) delegate_->loadEnded(this);
}

}  // namespace pearl
