/*
 * Plays the game from the splash to the exit dialog on each screen size, then starts the same test
 * again as a separate process that must find what the first one saved. The two share no memory: an
 * environment variable carries the first one's writable folder, and whether it is set decides
 * which half of the test runs. The visit has to come first, since the return checks the creations
 * and the sound setting it left behind.
 */
#include "tests/support/play/Tour.h"

#include <cstdlib>
#include <filesystem>

#include "Classes/scene/common/Creations.h"
#include "Classes/scene/map/MapScene.h"
#include "Classes/scene/title/HomeScene.h"
#include "Classes/shell/GameData.h"
#include "Classes/util/PZAudioUtil.h"
#include "engine/storage/Files.h"
#include "engine/storage/Settings.h"
#include "tests/support/play/Makeover.h"
#include "tests/support/play/Map.h"
#include "tests/support/play/Title.h"

namespace pearl {
namespace {

/// Set, to the first process's writable directory, in the process that comes back.
constexpr const char* kEarlierVisit = "PEARL_EARLIER_VISIT";

class Tour : public GameTest, public testing::WithParamInterface<Size> {
protected:
    void visit() {
        // The place in kScreens picks the customer, so each size plays another one: the first gets
        // 2, the third 4.
        const int customer = 2 + static_cast<int>(std::ranges::find(kScreens, GetParam()) - kScreens);
        launch(GetParam());
        watchSplash(*this);
        playTitle(*this);
        watchMapZoomIn(*this);
        playRound(*this, customer);
        EXPECT_EQ(GameData::getInstance()->getModelId(), customer);
        EXPECT_THAT(AudioPlayer::get().getLoopingEffects(), testing::IsEmpty());

        waitFor<MapScene>();
        runFor(2);
        snapshot("map");
        // Leaves the sound switched off, which comeBack() expects to find in the new process.
        tapInBar("btn_music");
        snapshot("bar");
        tapInBar("btn_home");
        waitFor<HomeScene>();
        runFor(2);
        pressBack();
        runFor(1);
        snapshot("goodbye");
        answerDialog(true);
        EXPECT_TRUE(Director::get().hasEnded());
        EXPECT_EQ(countHostCalls("endSession"), 1);
    }

    /// Runs this very test in a new process, where it comes back instead of visiting.
    static int startSecondProcess() {
        const testing::TestInfo* test = testing::UnitTest::GetInstance()->current_test_info();
        setenv(kEarlierVisit, Files::get().getWritablePath().c_str(), 1);
        setenv("PEARL_TESTS", std::filesystem::read_symlink("/proc/self/exe").c_str(), 1);
        // The shell expands the variable inside the quotes, so a path with spaces stays one word.
        // The test's name ends in its parameter, so only this screen size runs again.
        const std::string command = formatted("\"$PEARL_TESTS\" --gtest_filter=Tour.%s", test->name());
        const int status = std::system(command.c_str());
        // Otherwise later tests in this process would come back instead of visiting.
        unsetenv(kEarlierVisit);
        return status;
    }

    void comeBack(const char* writable) {
        Files::get().setWritablePath(writable);
        Settings::get().reload();
        launchInto(SceneId::MakeUp, GetParam());
        EXPECT_FALSE(PZAudioUtil::getInstance()->getAudioState());
        EXPECT_THAT(getSounds(), testing::IsEmpty());
        for (const char* folder : {"crown", "necklace", "earings", "necklaceDIY", "earingDIY"}) {
            EXPECT_EQ(loadCreations(folder).pictures.size(), 1U) << folder;
        }

        MakeoverPlayer makeover(*this);
        unsetenv("PEARL_SNAPSHOTS");
        makeover.putOnJewelry(1);
        for (const char* bone : {"crown_1", "necklace_diy_1", "earings_1"}) {
            EXPECT_TRUE(makeover.getScene()->getModel()->getDisplay(bone)) << bone;
        }
    }
};

TEST_P(Tour, TheWholeGameIsPlayedAndASecondProcessFindsWhatWasMade) {
    if (const char* writable = std::getenv(kEarlierVisit)) return comeBack(writable);
    visit();
    EXPECT_EQ(startSecondProcess(), 0);
}

INSTANTIATE_TEST_SUITE_P(, Tour, testing::ValuesIn(kScreens), screenName);

}  // namespace
}  // namespace pearl
