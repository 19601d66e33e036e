#include <fstream>

#include "bench/Figures.h"
#include "bench/Measure.h"
#include "bench/Shop.h"
#include "engine/render/Texture.h"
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
    double resident = megabytes("VmRSS:");
    int nodes = Node::getLiveCount();
    int textures = Texture::getLiveCount();
};

}  // namespace

void measureMemory() {
    Shop shop;
    shop.setFrameRunner([frames = 0]() mutable { Director::get().runFrame(++frames % kFramesToADrawnOne == 0); });
    shop.launch();
    watchSplash(shop);

    std::vector<Holdings> after;
    for (int round = 0; round < kRounds; ++round) {
        shop.serveCustomer();
        shop.forgetSounds();
        shop.forgetLog();
        shop.takeHostCalls();
        GameController::getInstance()->enterMainScene();
        shop.waitForArrival();
        // Sounds play in real time, so those of the last seconds of the round are still held.
        AudioPlayer::get().stopAllEffects();
        AudioPlayer::get().dropSilentEffects();
        shop.readScreen();
        after.emplace_back();
    }

    const Holdings& second = after[1];
    const Holdings& last = after.back();
    report("peak memory", megabytes("VmHWM:"), {Target::kAtMost, 300, "MB"});
    report("growth of memory, 2nd to 10th round", 100 * (last.resident / second.resident - 1), {Target::kUnder, 2, "%"},
           formatted("%.1f MB to %.1f MB", second.resident, last.resident));
    for (const auto& [name, count] : {std::pair{"nodes", &Holdings::nodes}, {"textures", &Holdings::textures}}) {
        report(formatted("growth of live %s, 2nd to 10th round", name), last.*count - second.*count,
               {Target::kAtMost, 0, ""}, formatted("%d to %d", second.*count, last.*count));
    }
}

}  // namespace pearl
