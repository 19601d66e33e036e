#include <algorithm>
#include <atomic>
#include <functional>
#include <optional>
#include <thread>

#include "Classes/scene/SceneTable.h"
#include "Classes/shell/GameData.h"
#include "Classes/shell/LoadingScene.h"
#include "engine/core/Clock.h"
#include "engine/core/Format.h"
#include "engine/render/TextureCache.h"
#include "engine/storage/Files.h"
#include "engine/ui/LayoutLibrary.h"
#include "tests/support/game/GameTest.h"

namespace pearl {
namespace {

/// Long enough for whatever a scene brings on by itself.
constexpr float kOpening = 3;
/// The threads that prepare are given wall-clock time, which the frames of a test hardly take.
constexpr auto kPatience = std::chrono::milliseconds(10);
constexpr int kPatientFrames = 280;
/// Far more than the threads need for any scene's pictures, even on a busy machine.
constexpr auto kThreadPatience = std::chrono::seconds(30);

/// The test's clock, whose wall clock can be put forward without running frames, so that a visit can start at any
/// moment of the wall clock's second.
class ForwardedClock final : public Clock {
public:
    ForwardedClock() : base_(Clock::get()) { Clock::replace(this); }
    ~ForwardedClock() override { Clock::replace(&base_); }

    double steadySeconds() override { return base_.steadySeconds(); }
    std::int64_t wallMicroseconds() override { return base_.wallMicroseconds() + ahead_; }

    /// To a frame before the wall clock's second turns.
    void forwardToTheEndOfTheSecond() {
        constexpr std::int64_t kSecond = 1'000'000;
        constexpr std::int64_t kFrame = kSecond / 60;
        ahead_ += (kSecond - kFrame - wallMicroseconds() % kSecond + kSecond) % kSecond;
    }

private:
    Clock& base_;
    /// Other threads may read the wall clock.
    std::atomic<std::int64_t> ahead_ = 0;
};

bool isInGl(const std::string& picture) {
    return TextureCache::get().isLoaded(picture) && TextureCache::get().isPrepared(picture);
}

std::optional<ScenePlans::Plan> planOf(SceneId id) {
    return GameController::getInstance()->getPlans().find(id, GameData::getInstance()->getModelId());
}

class Visits : public GameTest {
protected:
    /// Notes, as each scene is built, which pictures of its plan, and of `watched_`, are not yet in GL.
    void launchCounting() {
        launch();
        GameData::getInstance()->setupDressDataMap();
        SceneTable scenes = allScenes();
        for (auto& [id, build] : scenes) {
            build = [this, id = id, build = build] {
                builtAt_ = Clock::get().steadySeconds();
                unprepared_.clear();
                ready_.clear();
                std::ranges::copy_if(watched_, std::back_inserter(ready_), isInGl);
                planned_ = 0;
                if (const std::optional<ScenePlans::Plan> plan = planOf(id)) {
                    for (const std::string& picture : plan->pictures) {
                        if (!isInGl(picture)) unprepared_.push_back(picture);
                    }
                    for (const std::string& layout : plan->layouts) {
                        if (!LayoutLibrary::get().isPrepared(layout)) unprepared_.push_back(layout);
                    }
                    planned_ = plan->pictures.size() + plan->layouts.size();
                }
                return build();
            };
        }
        GameController::getInstance()->setScenes(std::move(scenes));
    }

    /// Goes through the loading screen on its own time. The frames of a test take hardly any wall-clock time, so before
    /// each the threads that prepare pictures are waited for: what is ready in time then depends only on the loading
    /// screen, on its timer and on its handing of pictures to GL a share each frame.
    void visit(SceneId id) {
        awaitThreadsEachFrame();
        GameController::getInstance()->enter(id);
        waitForArrival();
        setFrameRunner({});
        runFor(kOpening);
    }

    /// From now on each frame waits until the threads that prepare pictures are done with what they have been given.
    void awaitThreadsEachFrame() {
        setFrameRunner([] {
            const auto giveUp = std::chrono::steady_clock::now() + kThreadPatience;
            while (TextureCache::get().isPreparing() && std::chrono::steady_clock::now() < giveUp) {
                std::this_thread::sleep_for(kPatience);
            }
            Director::get().runFrame(false);
        });
    }

    ForwardedClock clock_;
    /// When the last scene was built, in seconds of the steady clock.
    double builtAt_ = 0;
    std::vector<std::string> unprepared_;
    std::size_t planned_ = 0;
    std::vector<std::string> watched_;
    std::vector<std::string> ready_;
};

/// What `noted` names and `planned` does not.
std::vector<std::string> unplanned(const ScenePlans::Plan& noted, const ScenePlans::Plan& planned) {
    std::vector<std::string> paths;
    for (auto list : {&ScenePlans::Plan::layouts, &ScenePlans::Plan::skeletons, &ScenePlans::Plan::pictures,
                      &ScenePlans::Plan::sounds}) {
        std::ranges::copy_if(noted.*list, std::back_inserter(paths), [&](const std::string& path) {
            return std::ranges::find(planned.*list, path) == (planned.*list).end();
        });
    }
    return paths;
}

class PreparedScenesTest : public Visits, public testing::WithParamInterface<SceneId> {};

/// The plans that come with the game cover a new player's first visits, and stay true to the scenes.
TEST_P(PreparedScenesTest, EveryVisitIsBuiltFromWhatTheLoadingScreenHasPrepared) {
    launchCounting();
    const std::optional<ScenePlans::Plan> shipped = planOf(GetParam());
    ASSERT_TRUE(shipped);
    const ScenePlans::Plan planned = *shipped;
    for (int round = 0; round < 2; ++round) {
        visit(GetParam());
        EXPECT_GT(planned_, 0U) << "round " << round;
        EXPECT_THAT(unprepared_, testing::IsEmpty()) << "round " << round;
        visit(GetParam() == SceneId::Map ? SceneId::Reception : SceneId::Map);
        if (round == 0) {
            EXPECT_THAT(unplanned(*planOf(GetParam()), planned), testing::IsEmpty())
                << "the plans that come with the game are stale: ./play --plans makes them again";
        }
    }
    EXPECT_THAT(takeErrors(), testing::IsEmpty());
}

std::string sceneName(const testing::TestParamInfo<SceneId>& row) {
    return std::ranges::find(kSceneNames, row.param, &std::pair<SceneId, const char*>::first)->second;
}

INSTANTIATE_TEST_SUITE_P(Scenes, PreparedScenesTest,
                         testing::Values(SceneId::Home, SceneId::Map, SceneId::Reception, SceneId::Crown,
                                         SceneId::Necklace, SceneId::Earing, SceneId::MakeUp, SceneId::Cashier,
                                         SceneId::Wrapping),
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
                                         Loss{SceneId::MakeUp, "studio/ui/make.csb"},
                                         Loss{SceneId::Crown, "content/crown/plate.png"}),
                         [](const testing::TestParamInfo<Loss>& row) { return std::to_string(row.index); });

std::string keptFile() {
    return Files::get().getWritablePath() + ScenePlans::kFile;
}

TEST_F(Visits, TheShortestLoadingScreenStaysASecondAndPreparesTheLargestScene) {
    launchCounting();
    // The loading screen counts whole seconds, so it is shortest when it starts just before one turns.
    clock_.forwardToTheEndOfTheSecond();
    const double start = Clock::get().steadySeconds();
    visit(SceneId::MakeUp);
    EXPECT_GE(builtAt_ - start, 1);
    EXPECT_GT(planned_, 0U);
    EXPECT_THAT(unprepared_, testing::IsEmpty());
    EXPECT_THAT(takeErrors(), testing::IsEmpty());
}

TEST_F(Visits, TheTitleIsBuiltFromWhatTheSplashHasPrepared) {
    launch();
    const std::optional<ScenePlans::Plan> plan = planOf(SceneId::Home);
    ASSERT_TRUE(plan);
    awaitThreadsEachFrame();
    // The splash fades into the title as soon as it has built it.
    ASSERT_TRUE(runUntil([] { return Director::get().isInTransition(); }));
    std::vector<std::string> unprepared;
    std::ranges::copy_if(plan->pictures, std::back_inserter(unprepared), std::not_fn(isInGl));
    EXPECT_THAT(unprepared, testing::IsEmpty());
    EXPECT_THAT(takeErrors(), testing::IsEmpty());
}

TEST_F(Visits, WhatAVisitLoadsPlansLaterRunsOfTheSameEditionOfTheGame) {
    // With no plans of its own, the game can only have the tiara's from the visit.
    putAsset(ScenePlans::kFile, R"({"scenes": {}})");
    launchCounting();
    visit(SceneId::Crown);
    visit(SceneId::Map);
    const std::optional<ScenePlans::Plan> noted = planOf(SceneId::Crown);
    ASSERT_TRUE(noted);
    ASSERT_THAT(noted->pictures, testing::Contains("content/crown/plate.png"));

    // The plans are kept on another thread, which takes wall-clock time.
    const auto keptTiara = [] {
        const ScenePlans later;
        return later.find(SceneId::Crown, GameData::getInstance()->getModelId());
    };
    for (int attempt = 0; attempt < kPatientFrames && !keptTiara(); ++attempt) std::this_thread::sleep_for(kPatience);
    const std::optional<ScenePlans::Plan> kept = keptTiara();
    ASSERT_TRUE(kept);
    EXPECT_EQ(kept->layouts, noted->layouts);
    EXPECT_EQ(kept->skeletons, noted->skeletons);
    EXPECT_EQ(kept->pictures, noted->pictures);

    putAsset(ScenePlans::kFile, R"({"scenes": {"map": {}}})");
    EXPECT_FALSE(keptTiara()) << "plans kept by another edition are used";
    EXPECT_THAT(takeErrors(), testing::IsEmpty());
}

TEST_F(Visits, AreEachPreparedWithTheirOwnCustomersPictures) {
    // Each of two customers has a picture of her own in the makeover; the rest of it is planned by the visits alone.
    constexpr auto kHeadOf = [](long customer) { return formatted("content/model/h_model%ld.png", customer); };
    putAsset(ScenePlans::kFile, formatted(R"({"scenes": {"makeover": {"pictures": ["%s", "%s"],)"
                                          R"( "customers": {"1": ["%s"], "2": ["%s"]}}}})",
                                          kHeadOf(1), kHeadOf(2), kHeadOf(1), kHeadOf(2)));
    launchCounting();
    watched_ = {kHeadOf(1), kHeadOf(2)};
    struct Step {
        long customer;
        bool planFromHerLastVisit;
    };
    for (const auto& [customer, fromHerLastVisit] : {Step{1, false}, {2, false}, {1, true}, {2, true}}) {
        GameData::getInstance()->setModelId(customer);
        visit(SceneId::MakeUp);
        EXPECT_THAT(ready_, testing::ElementsAre(kHeadOf(customer))) << "customer " << customer;
        EXPECT_THAT(unprepared_, testing::IsEmpty()) << "customer " << customer;
        EXPECT_EQ(planned_ > 1, fromHerLastVisit) << "customer " << customer;
        visit(SceneId::Map);
    }
    EXPECT_THAT(takeErrors(), testing::IsEmpty());
}

struct DamagedPlans {
    bool kept;
    const char* bytes;
};

class DamagedPlansTest : public Visits, public testing::WithParamInterface<DamagedPlans> {};

TEST_P(DamagedPlansTest, AreLoggedOnceByNameAndIgnored) {
    const auto& [kept, bytes] = GetParam();
    if (kept) {
        ASSERT_TRUE(Files::write(keptFile(), bytes));
    } else {
        putAsset(ScenePlans::kFile, bytes);
    }
    launchCounting();
    visit(SceneId::Reception);
    visit(SceneId::Map);

    EXPECT_FALSE(dynamic_cast<LoadingScene*>(Director::get().getRunningScene())) << "the scene has not opened";
    // Damaged plans kept from a visit leave those that come with the game.
    EXPECT_EQ(planned_ > 0, kept);
    const std::vector<std::string> errors = takeErrors();
    EXPECT_EQ(
        std::ranges::count_if(errors, [](const std::string& error) { return contains(error, ScenePlans::kFile); }), 1)
        << testing::PrintToString(errors);
    EXPECT_EQ(errors.size(), 1U) << testing::PrintToString(errors);
}

constexpr DamagedPlans kDamagedPlans[] = {
    {false, R"({"scenes": {"map": )"},
    {false, R"({"scenes": {"attic": {}}})"},
    {false, R"({"scenes": {"map": {"pictures": [3]}}})"},
    {false, R"({"scenes": {"map": {"customers": {"one": []}}}})"},
    {false, R"({"scenes": {"map": {"customers": {"1": "a.png"}}}})"},
    {true, "[]"},
    {true, R"({"customers": {"1": {"map": {"layouts": "home.csb"}}}})"},
    {true, R"({"customers": {"0": {}}})"},
    // Plans name assets only.
    {false, R"({"scenes": {"map": {"pictures": ["../../settings.json"]}}})"},
    {true, R"({"customers": {"1": {"map": {"pictures": ["content/../../../x.png"]}}}})"},
    {true, R"({"customers": {"1": {"map": {"layouts": ["/etc/hostname"]}}}})"},
};

INSTANTIATE_TEST_SUITE_P(Files, DamagedPlansTest, testing::ValuesIn(kDamagedPlans),
                         [](const testing::TestParamInfo<DamagedPlans>& row) { return std::to_string(row.index); });

}  // namespace
}  // namespace pearl
