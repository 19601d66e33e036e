/*
 * Plays the way from the splash through the title to the map, with the real title scene and a bare
 * scene for the map. It covers screens of different sizes, a player who taps or presses back at
 * awkward moments, and assets that are cut short. The helpers watchSplash and playTitle walk the
 * usual way, while the other cases step through time themselves to hit a certain moment.
 */
#include "tests/support/play/Title.h"

#include "Classes/scene/title/HomeScene.h"
#include "Classes/scene/title/LaunchScene.h"
#include "Classes/shell/GameData.h"
#include "engine/platform/Application.h"
#include "engine/render/TextureCache.h"
#include "tests/shell/ShellTest.h"

namespace pearl {
namespace {

using TitleTest = ShellTest;
class TitleOnEachScreen : public ShellTest, public testing::WithParamInterface<Size> {};
INSTANTIATE_TEST_SUITE_P(, TitleOnEachScreen, testing::ValuesIn(kScreens), screenName);

TEST_P(TitleOnEachScreen, LeadsFromTheSplashThroughTheLoadingScreenToTheMap) {
    // Cleared first, so that the true found on the map can only have been set on the way there.
    GameData::getInstance()->setIsFromHomePage(false);
    launchShell(GetParam());
    watchSplash(*this);
    EXPECT_TRUE(contains(AudioPlayer::get().getPlayingMusic(), "home.mp3"));
    EXPECT_EQ(countHostCalls("BannerAdsJni.setLayout(167)"), 1);
    EXPECT_EQ(countHostCalls("BannerAdsJni.remove()"), 1);
    playTitle(*this);
    EXPECT_EQ(waitFor<BareScene>(0)->id, SceneId::Map);
    EXPECT_TRUE(GameData::getInstance()->getIsFromHomePage());
    EXPECT_EQ(countSounds("home_title"), 1);
    EXPECT_TRUE(contains(AudioPlayer::get().getPlayingMusic(), "home.mp3")) << "resumed after the loading screen";
    // By the time the map is reached, the pictures of the splash and the title must have left the
    // texture cache.
    EXPECT_FALSE(TextureCache::get().isLoaded("launcher/49.png"));
    EXPECT_FALSE(TextureCache::get().isLoaded("content/home/logo.png"));
}

TEST_F(TitleTest, TheSplashTakesItsTimeWhateverThePlayerDoes) {
    launchShell();
    tap(Vec2{320, 480});
    pressBack();
    Application::current()->onEnterBackground();
    // Twenty seconds in the background do not count: the splash is still there 8.2 seconds after
    // the return and has given way to the title by 9.
    runFor(20);
    Application::current()->onEnterForeground();
    runFor(8.2f);
    EXPECT_TRUE(findRunning<LaunchScene>());
    runFor(0.8f);
    EXPECT_TRUE(findRunning<HomeScene>());
}

TEST_F(TitleTest, TheBackKeyAsksBeforeTheGameEnds) {
    launchInto(SceneId::Home);
    runFor(1.5f);
    pressBack();
    const Dialog* first = Dialog::getCurrent();
    pressBack();
    // A second press keeps the dialog that is open instead of laying another over it.
    EXPECT_EQ(Dialog::getCurrent(), first);
    runFor(1);
    snapshot("exit");
    tapWidget("home_btn_play");
    answerDialog(false);
    // Long enough for the title to have been left, had the tap reached the play button.
    runFor(3);
    EXPECT_TRUE(findRunning<HomeScene>()) << "the dialog kept the tap from the play button";
    EXPECT_FALSE(Director::get().hasEnded());

    pressBack();
    answerDialog(true);
    EXPECT_TRUE(Director::get().hasEnded());
    EXPECT_EQ(countHostCalls("AnalyticsCenterJni.endSession()"), 1);
}

TEST_F(TitleTest, OnceThePlayButtonIsPressedNothingElseCounts) {
    launchShell();
    waitFor<HomeScene>();
    runFor(1.5f);
    tapWidget("home_btn_play");
    // Once play is pressed the title is already leaving, so the back key must not open the exit
    // dialog.
    pressBack();
    EXPECT_FALSE(Dialog::getCurrent());
    runFor(0.6f);
    tapWidget("home_btn_play");
    // This is 1.3 seconds after the first tap but only 0.7 after the second, so a restarted squash
    // would not have come to the transition yet.
    runFor(0.7f);
    EXPECT_TRUE(Director::get().isInTransition()) << "the second tap has not started the squash again";
}

// Each row cuts one asset short, be it a layout, an animation or a picture, and the whole way must
// still work.
class TitleWithoutAsset : public ShellTest, public testing::WithParamInterface<const char*> {};
INSTANTIATE_TEST_SUITE_P(, TitleWithoutAsset,
                         testing::Values("studio/ui/home.csb", "studio/ui/popup.csb", "studio/ui/btn_5.csb",
                                         "studio/animation/home/homepagepeople1.ExportJson",
                                         "studio/animation/loading/VEXO0718_loading.ExportJson", "launcher/1.png",
                                         "content/bg/home_bg2.png", "content/home/play.png"));

TEST_P(TitleWithoutAsset, StillLeadsThereAndBack) {
    cutAssetShort(GetParam());
    launchShell();
    watchSplash(*this);
    // The dialog is opened and refused on the title too, so that a damaged popup layout is put to
    // use.
    pressBack();
    answerDialog(false);
    playTitle(*this);
    tapNext();
    EXPECT_EQ(findRunning<BareScene>()->nextTaps, 1);
    tapInBar("btn_home");
    waitFor<HomeScene>();
    // The damage must not pass in silence: an error has to name the file.
    expectError(std::filesystem::path(GetParam()).filename().string());
}

}  // namespace
}  // namespace pearl
