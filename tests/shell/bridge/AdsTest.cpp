/*
 * Drives the ad bridge from both ends: calls go in through AdsManager and come out as a record of
 * what the Java host was asked, while events sent by the host come back to the fixture. The
 * fixture is its own delegate and writes each event down as one line of text in heard_. Reading
 * the host's record with takeHostCalls() also empties it, so the order of the checks matters.
 */
#include "Classes/hostbridge/ads/AdsJNI.h"
#include "Classes/hostbridge/ads/AdsManager.h"
#include "tests/support/EngineTest.h"
#include "tests/support/game/TestHost.h"

namespace pearl {
namespace {

using testing::ElementsAre;

/// Hears of every event as the manager's delegate.
class AdsTest : public EngineTest, public TestHost, public AdsManagerDelegate {
protected:
    AdsTest() { ads_.setDelegate(this); }
    // The manager is reached through getInstance() and outlives the fixture, so a delegate left in
    // place would point at a destroyed object.
    ~AdsTest() override { ads_.setDelegate(nullptr); }

    void onAdsLoaded(ADS_TYPE type) override { hear("Loaded", type); }
    void onAdsLoadFailed(const std::string& message, ADS_TYPE type) override { hear("Failed", type, message); }
    void onAdsClicked(ADS_TYPE type) override { hear("Clicked", type); }
    void onAdsExpanded(ADS_TYPE type) override { hear("Expanded", type); }
    void onAdsCollapsed(ADS_TYPE type) override { hear("Collapsed", type); }

    void hear(const char* event, int type, const std::string& message = {}) {
        // The message follows the number without a space: type 0 with "no fill" gives "Failed 0no
        // fill".
        heard_.push_back(formatted("%s %d%s", event, type, message));
    }

    AdsManager& ads_ = *AdsManager::getInstance();
    std::vector<std::string> heard_;
};

TEST_F(AdsTest, OnTheDesktopEveryLoadFailsAndNothingShows) {
    ads_.preloadAllAds();
    // One failure for each of the four kinds, with the host's reason inside the text.
    EXPECT_THAT(heard_, testing::AllOf(testing::SizeIs(4), testing::Each(testing::HasSubstr("no ads"))));
    EXPECT_THAT(takeHostCalls(), ElementsAre("BannerAdsJni.preload()", "BannerAdsJni.setAutoShow(false)",
                                             "RectAdsJni.preload()", "RectAdsJni.setAutoShow(false)",
                                             "InterstitialAdsJni.preload()", "CrosspromoAdsJni.preload()"));
    EXPECT_FALSE(ads_.showAds(kTypeInterstitialAds));

    // From here the host has an interstitial to give. After destroy() the bridge no longer reaches
    // that host, so the same question gets false again.
    tellHosts("offerInterstitial");
    EXPECT_TRUE(ads_.showAds(kTypeInterstitialAds));
    InterstitialAdsJNI::destroy();
    EXPECT_FALSE(ads_.showAds(kTypeInterstitialAds));
}

TEST_F(AdsTest, PausesNestAndBringBackOnlyWhatIsStillWanted) {
    EXPECT_TRUE(ads_.showAds(kTypeBannerAds));
    ads_.pauseAds(kTypeBannerAds);
    ads_.pauseAds(kTypeBannerAds);
    // The banner now has two pauses and the rect one. The single resume below leaves one banner
    // pause standing, so nothing may become visible yet.
    ads_.pauseAds(kTypeRectAds);
    ads_.resumeAds(kTypeBannerAds);
    EXPECT_EQ(countHostCalls("setVisible(true)"), 0);
    takeHostCalls();

    ads_.resumeAds(kTypeBannerAds);
    ads_.pauseAds(kTypeBannerAds);
    // Removal while paused ends the wish to show the banner, so the resume after it brings no
    // setVisible(true). Pausing an interstitial adds no host call at all.
    ads_.removeAds(kTypeBannerAds);
    ads_.resumeAds(kTypeBannerAds);
    ads_.pauseAds(kTypeInterstitialAds);
    EXPECT_THAT(takeHostCalls(), ElementsAre("BannerAdsJni.setVisible(true)", "BannerAdsJni.setVisible(false)",
                                             "BannerAdsJni.remove()", "BannerAdsJni.setVisible(false)"));
}

TEST_F(AdsTest, EveryEventOfEveryKindReachesTheDelegate) {
    int type = kTypeBannerAds;
    for (const char* kind : {"Banner", "Rect", "Interstitial", "Crosspromo"}) {
        // A std::string rather than a const char*, so that the comparisons with "Failed" and
        // "Expanded" below compare text and not pointers.
        for (const std::string event : {"Loaded", "Failed", "Clicked", "Expanded", "Collapsed"}) {
            tellHosts("sendAdEvent", {kind, event});
            EXPECT_THAT(std::exchange(heard_, {}),
                        ElementsAre(formatted("%s %d%s", event, type, event == "Failed" ? "no fill" : "")));
            // Only the two kinds from kTypeInterstitialAds upwards cover the screen, and only
            // between Expanded and Collapsed.
            EXPECT_EQ(ads_.isFullScreenShowing(), event == "Expanded" && type >= kTypeInterstitialAds);
        }
        // Relies on the four type values being consecutive and in the order of the list above.
        ++type;
    }
}

TEST_F(AdsTest, ASlotComesBeforeTheDelegateAndMayEmptyItselfOnTheHostsThread) {
    // The slot clears itself while it runs. A hundred characters do not fit a string's inner
    // buffer, so words lives on the heap, and reading it after the assignment works only if the
    // manager keeps the running function alive. substr(99) leaves one "!".
    ads_.onAdsClicked = [this, words = std::string(100, '!')](ADS_TYPE type) {
        ads_.onAdsClicked = nullptr;
        hear("Slot", type, words.substr(99));
    };
    tellHosts("sendAdEvent", {"Rect", "Clicked"});
    tellHosts("sendAdEvent", {"Rect", "Clicked"});
    EXPECT_THAT(heard_, ElementsAre("Slot 2721!", "Clicked 2721", "Clicked 2721"));
}

TEST_F(AdsTest, TheNativeBannerAndTheQuestionsThatTheGameNeverAsksReachTheHost) {
    NativeBannerAds* native = NativeBannerAds::getInstance();
    // The native banner reports through slots of its own that carry no type, so 0 takes the type's
    // place in the record.
    native->onLoaded = [this] { hear("Loaded", 0); };
    native->onLoadFailed = [this](const std::string& message) { hear("Failed", 0, message); };
    native->onClicked = [this] { hear("Clicked", 0); };
    native->onExpanded = [this] { hear("Expanded", 0); };
    native->onCollapsed = [this] { hear("Collapsed", 0); };
    for (const char* event : {"Loaded", "Failed", "Clicked", "Expanded", "Collapsed"}) {
        tellHosts("sendAdEvent", {"NativeBanner", event});
    }
    EXPECT_THAT(heard_, ElementsAre("Loaded 0", "Failed 0no fill", "Clicked 0", "Expanded 0", "Collapsed 0"));

    native->setDebugMode(true);
    EXPECT_EQ(countHostCalls("NativeBannerAdsJni.setDebugMode(true)"), 1);
    EXPECT_FALSE(InterstitialAds::getInstance()->isPreloaded());
    BannerAds::getInstance()->setAutoShow(true);
    EXPECT_TRUE(BannerAds::getInstance()->isAutoShow());
    EXPECT_EQ(ads_.getBannerWidth() + ads_.getBannerHeight(), 0);
}

}  // namespace
}  // namespace pearl
