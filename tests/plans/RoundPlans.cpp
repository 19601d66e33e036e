#include <cstdlib>
#include <fstream>

#include "Classes/scene/title/HomeScene.h"
#include "Classes/shell/GameController.h"
#include "tests/support/play/Map.h"
#include "tests/support/play/Title.h"
#include "tests/support/play/Tour.h"

namespace pearl {
namespace {

/// A new player's round with a customer, from the title on, by touches, and back to the title and the map. What each
/// scene loaded on its last visit that has ended is written, as the game keeps it, to the file that PEARL_ROUND_PLANS
/// names: tools/plans plays a round with each customer, each in a process of its own, and joins their plans into those
/// that come with the game.
class Round : public GameTest, public testing::WithParamInterface<int> {};

TEST_P(Round, NotesWhatEachSceneLoads) {
    const char* file = std::getenv("PEARL_ROUND_PLANS");
    ASSERT_TRUE(file) << "PEARL_ROUND_PLANS names no file to write the plans to";
    // With no plans of its own the game knows only what the round's visits load.
    putAsset(ScenePlans::kFile, R"({"scenes": {}})");
    launch();
    watchSplash(*this);
    playTitle(*this);
    watchMapZoomIn(*this);
    playRound(*this, GetParam());
    // The title is planned from a visit that the map leads to, and the map from one with its bar.
    tapInBar("btn_home");
    waitFor<HomeScene>();
    playTitle(*this);

    std::ofstream(file) << GameController::getInstance()->getPlans().describe();
    EXPECT_THAT(takeErrors(), testing::IsEmpty());
}

INSTANTIATE_TEST_SUITE_P(Customers, Round, testing::Range(1, 5),
                         [](const testing::TestParamInfo<int>& row) { return std::to_string(row.param); });

}  // namespace
}  // namespace pearl
