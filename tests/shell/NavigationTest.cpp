/*
 * Moves between scenes through GameController and checks where each move ends, what plays there,
 * and how long the loading and ad layers stay in between. Most cases run on the bare scenes that
 * launchShell sets, ask for a scene with an enter call and let arrival wait for the one reached.
 * Ads are played by tellHosts, which sends the events that a host would report. The clock and the
 * shared GameData are tested without launching the shell.
 */
#include "Classes/scene/title/HomeScene.h"
#include "Classes/shell/AdLoadingLayerBase.h"
#include "Classes/shell/AdsLayer.h"
#include "Classes/shell/GameData.h"
#include "Classes/shell/LoadingScene.h"
#include "Classes/shell/SceneController.h"
#include "Classes/shell/WholeSeconds.h"
#include "engine/render/TextureCache.h"
#include "engine/storage/Settings.h"
#include "tests/shell/ShellTest.h"

namespace pearl {
namespace {

using NavigationTest = ShellTest;

TEST_F(NavigationTest, EachWorkshopIsVisitedOnceAndTheTitleStartsTheRoundAgain) {
    launchShell();
    controller->enterNecklaceScene();
    arrival();
    for (const auto& [id, music] : {std::pair{SceneId::Crown, "necklace.mp3"},
                                    {SceneId::Earing, "necklace.mp3"},
                                    {SceneId::MakeUp, "make.mp3"}}) {
        // The round began at the necklace, so the three calls lead to the other workshops in turn:
        // Crown, Earing, MakeUp.
        controller->enterNextJewelryScene();
        waitFor<AdsLayer>();
        // The music is silent while the ad layer shows and starts again with the scene.
        EXPECT_EQ(AudioPlayer::get().getPlayingMusic(), "");
        EXPECT_EQ(arrival()->id, id);
        EXPECT_TRUE(contains(AudioPlayer::get().getPlayingMusic(), music));
    }
    controller->enterMainScene();
    waitFor<HomeScene>();
    // Coming back to the title clears the visits, so that the next round can lead to each workshop
    // again.
    EXPECT_EQ(GameData::getInstance()->getJewelrySceneFlag(), GameData::JewelryFlags{});
}

TEST_F(NavigationTest, TheShopFloorHasItsOwnMusic) {
    launchShell();
    // Neighbouring rows name different music, so a track that merely went on playing from the
    // scene before would fail.
    for (const auto& [id, music] : {std::pair{SceneId::Reception, "reception.mp3"},
                                    {SceneId::Map, "home.mp3"},
                                    {SceneId::Cashier, "reception.mp3"},
                                    {SceneId::Necklace, "necklace.mp3"},
                                    {SceneId::Wrapping, "reception.mp3"}}) {
        controller->enter(id);
        EXPECT_EQ(arrival()->id, id);
        EXPECT_TRUE(contains(AudioPlayer::get().getPlayingMusic(), music)) << static_cast<int>(id);
    }
}

TEST_F(NavigationTest, TheLoadingScreenCountsWholeSeconds) {
    launchShell();
    int frames = 1;
    // At sixty frames a second the moves start at 1.1 and 10.9 seconds. The expected times fit a
    // wait for the second whole second after the start, looked at every quarter second: second 3
    // is 1.9 away, so 2.0, and second 12 is 1.1 away, so 1.25.
    for (const auto& [startFrame, seconds] : {std::pair{60 + 6, 2.0f}, {600 + 54, 1.25f}}) {
        runFrames(startFrame - frames);
        // The count runs on from launch over both rows, because the point within a second at which
        // a move starts decides how long it takes.
        frames = startFrame;
        controller->enterMapScene();
        for (; SceneController::getInstance()->isChanging(); ++frames) runFrames();
        EXPECT_NEAR(static_cast<float>(frames - startFrame) * kFrame, seconds, 0.02f);
    }
}

TEST_F(NavigationTest, AClockThatIsPutBackDoesNotHoldALoadingScreen) {
    struct SetClock final : Clock {
        std::int64_t wallMicroseconds() override { return seconds * 1'000'000; }
        std::int64_t seconds = 5000;
    } clock;
    Clock::replace(&clock);
    WholeSeconds waited;
    waited.start();
    // The clock goes from 5000 to 1400, and the time waited is 0 rather than negative. At 1402 it
    // is 2, though 1402 is still far below 5000, so the count must have begun again from 1400.
    clock.seconds -= 3600;
    EXPECT_EQ(waited.elapsed(), 0);
    clock.seconds += 2;
    EXPECT_EQ(waited.elapsed(), 2);
    // The clock is a local of this test, so it must be taken out before it goes out of scope.
    Clock::replace(nullptr);
}

TEST_F(NavigationTest, ASecondNavigationNeverLeavesTheLoadingScreenEmpty) {
    launchShell();
    controller->enterMapScene();
    // The waits add up, so the further requests come at 0, 0.2 and 0.7 seconds, at different
    // stages of the move to the map.
    for (const float wait : {0.0f, 0.2f, 0.5f}) {
        runFor(wait);
        controller->enterCrownScene();
        SceneController::getInstance()->pushLoaing(LoadingLayerBase::_adInstance);
    }
    EXPECT_TRUE(findRunning<AdsLayer>());
    EXPECT_EQ(arrival()->id, SceneId::Map);
    // The crown scene was asked for but never reached, so it must not be marked as visited.
    EXPECT_FALSE(GameData::getInstance()->getJewelrySceneFlag()[GameData::kTiara]);

    controller->enterCashierScene();
    ASSERT_TRUE(runUntil([] { return !SceneController::getInstance()->isChanging(); }));
    runFor(0.1f);
    controller->enterWrappingScene();
    waitFor<AdsLayer>(1);
    EXPECT_EQ(arrival()->id, SceneId::Wrapping) << "asked for while the loading screen was fading out";
}

TEST_F(NavigationTest, ASceneThatTheTableLacksLeadsNowhere) {
    const BareScene* scene = openBareScene();
    // With an empty table a move reports an error and leaves the running scene in place, even
    // after a second.
    controller->setScenes({});
    controller->enterMapScene();
    expectError("no row");
    runFor(1);
    EXPECT_EQ(findRunning<BareScene>(), scene);
}

TEST_F(NavigationTest, TheLoadingScreenWaitsForItsPictures) {
    launchShell();
    controller->enterMapScene();
    waitFor<LoadingScene>()->loadRes("content/home/logo.png");
    const auto isLoaded = [] { return TextureCache::get().isLoaded("content/home/logo.png"); };
    // A picture that cannot be read could keep the loop below turning for ever, so the test stops
    // here instead.
    ASSERT_TRUE(Image::load("content/home/logo.png"));
    while (!isLoaded()) TextureCache::get().update();
    runFor(2);
    EXPECT_FALSE(SceneController::getInstance()->isChanging());

    arrival();
    controller->enterMapScene();
    waitFor<LoadingScene>();
    // Loading is announced but no picture follows to end it, so the screen must still be there
    // after three seconds, although the first move was over within two.
    SceneController::getInstance()->resLoading();
    runFor(3);
    EXPECT_TRUE(findRunning<LoadingScene>());
}

TEST_F(NavigationTest, AnAdHoldsAPushedLoadingScreenOnlyWhileItShows) {
    const BareScene* scene = openBareScene();
    const CommonUI* bar = scene->getBar();
    runFrames();

    LoadingLayerBase::_adInstance->showAd(kTypeCrosspromoAds);
    runFor(0.2f);
    tellHosts("sendAdEvent", {"Crosspromo", "Expanded"});
    // The end of another kind of ad must not release the screen, which waits for the Crosspromo
    // one.
    tellHosts("sendAdEvent", {"Banner", "Collapsed"});
    // Ten seconds is well beyond the limit for an ad that never reports, as tested below, so an ad
    // that has reported Expanded is not cut off by it.
    runFor(10);
    EXPECT_TRUE(findRunning<AdsLayer>());
    tellHosts("sendAdEvent", {"Crosspromo", "Collapsed"});
    EXPECT_EQ(waitFor<BareScene>(0.5f), scene);
    // The same scene with the same bar comes back: it was kept under the pushed screen and not
    // built again.
    EXPECT_EQ(scene->getBar(), bar);
    EXPECT_FALSE(AdsManager::getInstance()->onAdsCollapsed);

    runFrames();
    LoadingLayerBase::_adInstance->showAd(kTypeCrosspromoAds);
    // With the callback gone no report can arrive, so only the time limit ends the wait, somewhere
    // between 3.9 and 5.4 seconds.
    LoadingLayerBase::_adInstance->unRegisterAdsCallback();
    runFor(3.9f);
    EXPECT_TRUE(findRunning<AdsLayer>());
    EXPECT_EQ(waitFor<BareScene>(1.5f), scene) << "an ad that never reports is given up";
}

TEST_F(NavigationTest, TheAdLayerBlocksTheSceneUntilItsAdHasGone) {
    const BareScene* scene = openBareScene();
    int done = 0;
    AdLoadingLayerBase::loadingDoneCallback = [&done] { ++done; };
    AdLoadingLayerBase::showLoading();
    runFor(0.5f);
    tellHosts("sendAdEvent", {"Interstitial", "Expanded"});
    runFor(10);
    tapNext();
    // A sum of zero means that the tap did not reach the scene and that the layer has not yet
    // called back.
    EXPECT_EQ(scene->nextTaps + done, 0);
    tellHosts("sendAdEvent", {"Interstitial", "Collapsed"});
    runFor(0.5f);
    EXPECT_EQ(done, 1);
    EXPECT_FALSE(AdLoadingLayerBase::getCurrent());
    EXPECT_FALSE(AdsManager::getInstance()->getDelegate());
    // The callback is static and refers to a local of this test, so it must not outlive it.
    AdLoadingLayerBase::loadingDoneCallback = nullptr;
}

TEST_F(NavigationTest, SharedStateKnowsItsNamesAndItsFirstDay) {
    GameData* data = GameData::getInstance();
    data->setupDressDataMap();
    data->setDressDataByName("mascara", 3);
    // Unlike "mascara", "hair" is no name in the map: setting it has no effect, and reading it
    // gives -1 below.
    data->setDressDataByName("hair", 3);
    EXPECT_EQ(data->getDressMapInMake().at("mascara"), 3);
    EXPECT_EQ(data->getDressDataByName("shoes"), 1);
    EXPECT_EQ(data->getDressDataByName("hair"), -1);

    // The first question ever asked is not a new day, but it stores the date, as the year shows.
    EXPECT_FALSE(data->isNewDay());
    EXPECT_EQ(Settings::get().getInt("Year"), 2025);
    Settings::get().setInt("Year", 2024);
    EXPECT_TRUE(data->isNewDay());
    EXPECT_TRUE(data->isNewDay()) << "a new day is not stored";
}

}  // namespace
}  // namespace pearl
