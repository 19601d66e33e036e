#include <algorithm>

#include "Classes/scene/SceneTable.h"
#include "Classes/scene/common/Creations.h"
#include "bench/Figures.h"
#include "bench/Measure.h"
#include "bench/Shop.h"
#include "engine/platform/View.h"
#include "engine/render/Renderer.h"
#include "tests/support/play/Title.h"

namespace pearl {
namespace {

constexpr std::pair<SceneId, const char*> kSceneNames[] = {
    {SceneId::Home, "title"},      {SceneId::Map, "map"},           {SceneId::Reception, "reception"},
    {SceneId::Crown, "tiara"},     {SceneId::Necklace, "necklace"}, {SceneId::Earing, "earrings"},
    {SceneId::MakeUp, "makeover"}, {SceneId::Cashier, "cashier"},   {SceneId::Wrapping, "wrapping"},
};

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
    }

    void runFrame() {
        const double time = millisecondsOf([] {
            Director::get().runFrame();
            Renderer::get().finish();
        });
        if (buildingFrames_ > 0) {
            --buildingFrames_;
            building_ += time + (buildingFrames_ == 0 ? millisecondsOf([this] { drawNewScene(); }) : 0);
            builds[id_] = std::max(builds[id_], building_);
        } else {
            (Director::get().getRunningScene() == scene_ ? played[id_] : between).push_back(time);
        }
    }

    std::map<SceneId, std::vector<double>> played;
    /// The frames of the splash, the loading screen and the fades.
    std::vector<double> between;
    /// Each scene's slowest building.
    std::map<SceneId, double> builds;

private:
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
};

}  // namespace

void measureScenes(Size window, double frameMilliseconds) {
    Shop shop;
    shop.launch(window);
    FrameLedger ledger;
    shop.setFrameRunner([&ledger] { ledger.runFrame(); });
    watchSplash(shop);
    shop.serveCustomer();

    const std::string size = formatted("%gx%g", window.width, window.height);
    const auto reportFrames = [&](const char* name, const std::vector<double>& frames) {
        report(formatted("%s at %s, 99th percentile", name, size), percentile(frames, 0.99),
               {Target::kAtMost, frameMilliseconds, "ms"},
               formatted("median %.1f ms, worst %.1f ms, of %d frames", median(frames), percentile(frames, 1),
                         frames.size()));
    };
    for (const auto& [id, name] : kSceneNames) reportFrames(name, ledger.played[id]);
    reportFrames("loading and fades", ledger.between);

    const auto [id, name] =
        std::ranges::max(kSceneNames, {}, [&](const auto& row) { return ledger.builds[row.first]; });
    report("building the slowest scene at " + size, ledger.builds[id], {Target::kAtMost, 100, "ms"}, name);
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
