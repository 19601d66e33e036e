#include <fstream>
#include <numeric>

#include "bench/Figures.h"
#include "bench/Measure.h"
#include "bench/Shop.h"
#include "engine/render/Renderer.h"
#include "tests/support/play/Title.h"

namespace pearl {
namespace {

constexpr int kRounds = 10;
/// Enough for everything that stays on the screen to have been drawn, with whatever the driver builds for that.
constexpr int kFramesToADrawnOne = 60;

/// One of the kernel's figures for this process.
double megabytes(std::string_view field) {
    std::ifstream status("/proc/self/status");
    double kibibytes = 0;
    for (std::string word; status >> word;) {
        if (word == field && status >> kibibytes) return kibibytes * 1024 / 1e6;
    }
    throw std::runtime_error("the process's memory cannot be read");
}

struct Holdings {
    /// The mean over the round: single readings differ by several per cent with what the driver has yet to let go of.
    double resident;
    /// On the title, after the round.
    int nodes;
    int textures;
};

}  // namespace

void measureMemory() {
    Shop shop;
    std::vector<double> readings;
    shop.setFrameRunner([&readings, frames = 0]() mutable {
        const bool seen = ++frames % kFramesToADrawnOne == 0;
        Director::get().runFrame(seen);
        Renderer::get().finish();
        if (seen) readings.push_back(megabytes("VmRSS:"));
    });
    shop.launch();
    watchSplash(shop);

    std::vector<Holdings> rounds;
    for (int round = 0; round < kRounds; ++round) {
        readings.clear();
        shop.serveCustomer();
        shop.forgetSounds();
        shop.forgetLog();
        shop.takeHostCalls();
        GameController::getInstance()->enterMainScene();
        shop.waitForArrival();
        const double mean = std::reduce(readings.begin(), readings.end()) / static_cast<double>(readings.size());
        rounds.push_back({mean, Node::getLiveCount(), Texture::getLiveCount()});
    }

    const Holdings& second = rounds[1];
    const Holdings& last = rounds.back();
    report("peak memory", megabytes("VmHWM:"), {Target::kAtMost, 300, "MB"});
    report("growth of memory, 2nd to 10th round", 100 * (last.resident / second.resident - 1), {Target::kUnder, 2, "%"},
           formatted("the mean of each: %.1f MB to %.1f MB", second.resident, last.resident));
    for (const auto& [name, count] : {std::pair{"nodes", &Holdings::nodes}, {"textures", &Holdings::textures}}) {
        report(formatted("growth of live %s, 2nd to 10th round", name), last.*count - second.*count,
               {Target::kAtMost, 0, ""}, formatted("%d to %d", second.*count, last.*count));
    }
}

}  // namespace pearl
