#include <algorithm>
#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <ranges>

#include "Classes/scene/SceneTable.h"
#include "Classes/scene/common/Creations.h"
#include "bench/Figures.h"
#include "bench/Measure.h"
#include "bench/Shop.h"
#include "engine/platform/View.h"
#include "engine/render/Renderer.h"
#include "engine/storage/Files.h"
#include "tests/support/play/Title.h"

namespace pearl {
namespace {

/// The scenes of a round: the debug scene is in none.
auto roundScenes() {
    return kSceneNames | std::views::filter([](const auto& scene) { return scene.first != SceneId::Debug; });
}

/// A frame that is not shown within this is late.
constexpr double kFrameMilliseconds = 16.7;

/// The files that the game has written, to tell the frame that has saved a creation. A file may come or go while it
/// counts, as a save moves its files into place. The plans of the scenes are no creation.
std::size_t countWrittenFiles() {
    std::size_t count = 0;
    std::error_code error;
    for (std::filesystem::recursive_directory_iterator entry(Files::get().getWritablePath(), error), end;
         !error && entry != end; entry.increment(error)) {
        count += entry->is_regular_file(error) && !entry->path().filename().string().starts_with(ScenePlans::kFile);
    }
    return count;
}

/// Draws every frame to completion, and books its time to the scene that is played or being built.
class FrameLedger final {
public:
    /// The game must have been launched.
    FrameLedger() {
        SceneTable table = allScenes();
        for (auto& [id, factory] : table) {
            factory = [this, id = id, build = factory] {
                id_ = id;
                buildingFrames_ = kBuildingFrames;
                building_ = 0;
                return (scene_ = build()).get();
            };
        }
        GameController::getInstance()->setScenes(std::move(table));
        writtenFiles_ = countWrittenFiles();
        frameEnd_ = Clock::now();
    }

    void runFrame() {
        double time = millisecondsOf([] {
            Director::get().runFrame();
            Renderer::get().finish();
        });
        const bool building = buildingFrames_ > 0;
        const bool inScene = building || Director::get().getRunningScene() == scene_;
        if (building) {
            --buildingFrames_;
            if (buildingFrames_ == 0) time += millisecondsOf([this] { drawNewScene(); });
            building_ += time;
            builds[id_] = std::max(builds[id_], building_);
        } else {
            (inScene ? played[id_] : between).push_back(time);
        }

        const std::size_t written = countWrittenFiles();
        const bool saved = std::exchange(writtenFiles_, written) != written;
        // A touch is delivered before the frame that it comes in, and the frame is shown after both.
        const auto end = Clock::now();
        const double shown = std::chrono::duration<double, std::milli>(end - std::exchange(frameEnd_, end)).count();
        double& latest = inScene ? latestShown[id_] : latestShownBetween;
        latest = std::max(latest, shown);
        if (saved) saves.push_back(shown);
    }

    /// Each scene's frames, from the start of a frame's work to the end of its drawing.
    std::map<SceneId, std::vector<double>> played;
    /// The frames of the splash, the loading screen and the fades.
    std::vector<double> between;
    /// Each scene's slowest building.
    std::map<SceneId, double> builds;
    /// Each scene's longest time from the end of a frame to that of the next, which takes in the touches delivered
    /// between them; its building frames count too.
    std::map<SceneId, double> latestShown;
    double latestShownBetween = 0;
    /// The same, of each frame in which a creation has been saved.
    std::vector<double> saves;

private:
    using Clock = std::chrono::steady_clock;

    /// One frame makes the scene, and the next brings it on stage.
    static constexpr int kBuildingFrames = 2;

    /// A scene is not built until it can be shown: its first drawing waits for its pictures.
    void drawNewScene() const {
        Renderer::get().beginScreen(Director::get().getView()->getViewport(), Director::get().getVisibleSize());
        scene_->visit();
        Renderer::get().endPass();
        Renderer::get().finish();
    }

    SceneId id_{};
    Weak<Scene> scene_;
    int buildingFrames_ = 0;
    double building_ = 0;
    Clock::time_point frameEnd_;
    std::size_t writtenFiles_ = 0;
};

/// The threads that software GL rasterizes on, beside the one that draws.
int countRasterThreads() {
    int count = 0;
    for (const auto& task : std::filesystem::directory_iterator("/proc/self/task")) {
        std::ifstream comm(task.path() / "comm");
        std::string name;
        count += std::getline(comm, name) && name.starts_with("llvmpipe");
    }
    return count;
}

}  // namespace

void measureScenes(const SceneFigures& figures) {
    if (figures.oneRasterThread) setenv("LP_NUM_THREADS", "0", 1);
    Shop shop;
    shop.launch(figures.window);
    if (const int rasterThreads = countRasterThreads(); figures.oneRasterThread && rasterThreads != 0) {
        throw std::runtime_error(
            formatted("software GL rasterizes on %d threads, not on the drawing one alone", rasterThreads));
    }
    FrameLedger ledger;
    shop.setFrameRunner([&ledger] { ledger.runFrame(); }, true);
    watchSplash(shop);
    shop.serveCustomer();

    const std::string size = formatted("%gx%g", figures.window.width, figures.window.height);
    const std::string way = figures.oneRasterThread ? ", one raster thread" : "";
    const auto reportFrames = [&](const char* name, const std::vector<double>& frames) {
        const std::string figure = formatted("%s at %s%s", name, size, way);
        // With one raster thread the worst frame has a line of its own.
        const std::string worst = figures.oneRasterThread ? "" : formatted(", worst %.1f ms", percentile(frames, 1));
        report(figure + ", 99th percentile", percentile(frames, 0.99), {Target::kAtMost, figures.percentileLimit, "ms"},
               formatted("median %.1f ms%s, of %d frames", median(frames), worst, frames.size()));
        if (figures.oneRasterThread) {
            report(figure + ", worst frame", percentile(frames, 1), {Target::kAtMost, kFrameMilliseconds, "ms"});
        }
    };
    for (const auto& [id, name] : roundScenes()) reportFrames(name, ledger.played[id]);
    reportFrames("loading and fades", ledger.between);

    if (figures.lateFrames) {
        const Target frame{Target::kAtMost, kFrameMilliseconds, "ms"};
        for (const auto& [id, name] : roundScenes()) {
            report(formatted("%s at %s, worst frame with touches and building", name, size), ledger.latestShown[id],
                   frame,
                   formatted("building %.1f ms, drawing %.1f ms at worst", ledger.builds[id],
                             percentile(ledger.played[id], 1)));
        }
        report(formatted("loading and fades at %s, worst frame with touches", size), ledger.latestShownBetween, frame,
               formatted("drawing %.1f ms at worst", percentile(ledger.between, 1)));
        report("worst frame that saves a creation at " + size, percentile(ledger.saves, 1), frame,
               formatted("of %d saves", ledger.saves.size()));
    }

    if (figures.buildingLimit > 0) {
        const auto [id, name] =
            std::ranges::max(roundScenes(), {}, [&](const auto& row) { return ledger.builds[row.first]; });
        report(formatted("building the slowest scene at %s%s", size, way), ledger.builds[id],
               {Target::kAtMost, figures.buildingLimit, "ms"}, name);
    }
}

/// The picture has the size of the largest creation, and is full of a scene, where a creation is mostly transparent.
void measureSaving() {
    constexpr CreationFormat kLargest{.folder = "earings", .size = {491, 246}, .iconScale = 0.5f};
    Shop shop;
    shop.launchInto(SceneId::Earing);
    const auto save = [&] {
        if (!saveCreation(Director::get().getRunningScene()->getChildren().front(), kLargest)) {
            throw std::runtime_error("the creation has not been saved");
        }
    };
    shop.readScreen();
    std::vector<double> times(15);
    std::ranges::generate(times, [&] { return millisecondsOf(save); });
    report("saving a creation", median(times), {Target::kAtMost, 30, "ms"},
           formatted("the first time %.1f ms", times.front()));
}

}  // namespace pearl
