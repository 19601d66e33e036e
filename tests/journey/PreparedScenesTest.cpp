#include <algorithm>
#include <thread>

#include "Classes/scene/SceneTable.h"
#include "Classes/shell/GameData.h"
#include "Classes/shell/LoadingScene.h"
#include "Classes/shell/SceneController.h"
#include "engine/render/TextureCache.h"
#include "tests/support/game/GameTest.h"

namespace pearl {
namespace {

/// Long enough for whatever a scene brings on by itself.
constexpr float kOpening = 3;
/// The threads that prepare are given wall-clock time, which the frames of a test hardly take.
constexpr auto kPatience = std::chrono::milliseconds(10);
constexpr int kPatientFrames = 280;

bool isInGl(const std::string& picture) {
    return TextureCache::get().isLoaded(picture) && TextureCache::get().isPrepared(picture);
}

class Visits : public GameTest {
protected:
    /// Notes, as each scene is built, which pictures of its plan are not yet in GL.
    void launchCounting() {
        launch();
        GameData::getInstance()->setupDressDataMap();
        SceneTable scenes = allScenes();
        for (auto& [id, build] : scenes) {
            build = [this, id = id, build = build] {
                unprepared_.clear();
                if (const ScenePlans::Plan* plan = GameController::getInstance()->getPlans().find(id)) {
                    for (const std::string& picture : plan->pictures) {
                        if (!isInGl(picture)) unprepared_.push_back(picture);
                    }
                    planned_ = plan->pictures.size();
                }
                return build();
            };
        }
        GameController::getInstance()->setScenes(std::move(scenes));
    }

    /// Holds the loading screen until what it prepares is ready, as the two seconds that it lasts let it be.
    void visit(SceneId id) {
        GameController::getInstance()->enter(id);
        waitFor<LoadingScene>();
        SceneController::getInstance()->resLoading();
        const ScenePlans::Plan* plan = GameController::getInstance()->getPlans().find(id);
        for (int frame = 0; plan && frame < kPatientFrames; ++frame) {
            if (std::ranges::all_of(plan->pictures, isInGl)) break;
            std::this_thread::sleep_for(kPatience);
            runFrames();
        }
        SceneController::getInstance()->loadingComplete();
        waitForArrival();
        runFor(kOpening);
    }

    std::vector<std::string> unprepared_;
    std::size_t planned_ = 0;
};

class PreparedScenesTest : public Visits, public testing::WithParamInterface<SceneId> {};

TEST_P(PreparedScenesTest, ASecondVisitIsBuiltFromWhatTheLoadingScreenHasPrepared) {
    launchCounting();
    visit(GetParam());
    EXPECT_EQ(planned_, 0U) << "nothing is known of a scene before its first visit";

    visit(SceneId::Map);
    visit(GetParam());
    EXPECT_GT(planned_, 0U);
    EXPECT_THAT(unprepared_, testing::IsEmpty());
    EXPECT_THAT(takeErrors(), testing::IsEmpty());
}

std::string sceneName(const testing::TestParamInfo<SceneId>& row) {
    constexpr const char* kNames[] = {"title",    "map",      "reception", "tiara",   "necklace",
                                      "earrings", "makeover", "cashier",   "wrapping"};
    return kNames[static_cast<int>(row.param)];
}

INSTANTIATE_TEST_SUITE_P(Scenes, PreparedScenesTest,
                         testing::Values(SceneId::Reception, SceneId::Crown, SceneId::MakeUp, SceneId::Wrapping),
                         sceneName);

struct Loss {
    SceneId scene;
    const char* path;
};

class LostBeforeTheNextVisit : public Visits, public testing::WithParamInterface<Loss> {};

TEST_P(LostBeforeTheNextVisit, IsLoggedOnceAndTheSceneOpens) {
    const auto& [scene, path] = GetParam();
    launchCounting();
    visit(scene);
    visit(SceneId::Map);
    removeAsset(path);
    visit(scene);

    EXPECT_GT(planned_, 0U);
    EXPECT_FALSE(dynamic_cast<LoadingScene*>(Director::get().getRunningScene())) << "the scene has not opened";
    const std::vector<std::string> errors = takeErrors();
    EXPECT_EQ(std::ranges::count_if(errors, [&](const std::string& error) { return contains(error, path); }), 1)
        << testing::PrintToString(errors);
}

INSTANTIATE_TEST_SUITE_P(Files, LostBeforeTheNextVisit,
                         testing::Values(Loss{SceneId::MakeUp, "content/bg/make_bg.jpg"},
                                         Loss{SceneId::MakeUp, "studio/animation/make/VEXO0718_makeup.ExportJson"},
                                         Loss{SceneId::Crown, "content/crown/plate.png"}),
                         [](const testing::TestParamInfo<Loss>& row) { return std::to_string(row.index); });

}  // namespace
}  // namespace pearl
