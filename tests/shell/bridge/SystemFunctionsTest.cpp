/*
 * Exercises the calls that the game makes into Java for system services, permissions and
 * analytics, and what they give when the host is absent, incomplete or throws. Tests change the
 * host with tellHosts() or JNI, call one of the C++ fronts, then compare the recorded host calls
 * and logged errors. Both records are emptied when taken and are compared in order. A failed call
 * must give its default and leave no Java exception pending, since that would upset the next JNI
 * call.
 */
#include <jni.h>

#include <filesystem>
#include <thread>

#include "Classes/codebase/core/platform/systemfunction/android/SystemPeers.h"
#include "Classes/hostbridge/KWTInternalLibManager.h"
#include "Classes/hostbridge/QXSystemFunction.h"
#include "Classes/hostbridge/RuntimePermissionManager.h"
#include "Classes/hostbridge/analytics/Analytics.h"
#include "Classes/hostbridge/analytics/AnalyticsJNI.h"
#include "Classes/util/FileUtility.h"
#include "engine/scene/Director.h"
#include "engine/storage/Files.h"
#include "tests/support/EngineTest.h"
#include "tests/support/game/TestHost.h"

namespace pearl {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;

class SystemFunctionsTest : public EngineTest, public TestHost {
protected:
    KWTInternalLibManager& system_ = *KWTInternalLibManager::getInstance();
    const Image picture_{8, 8, kWhite};
};

TEST_F(SystemFunctionsTest, CountsTheFilesOfAnAssetFolderFromAnyThread) {
    for (const char* file : {"things/1.png", "things/2.png", "things/icon/1.png"}) putAsset(file, "x");
    // Only the files directly in the folder count: neither the icon folder nor the picture inside
    // it adds to the 2.
    EXPECT_EQ(FileUtility::getImgFileCount("things"), 2);
    EXPECT_EQ(FileUtility::getImgFileCount("nothing"), 0);
    // A plain std::thread is unknown to the Java VM until it is attached, so the bridge must get a
    // JNIEnv for the calling thread and not reuse the main one's.
    std::thread([this] { EXPECT_EQ(system_.listAssetFiles("things/icon"), 1); }).join();
}

TEST_F(SystemFunctionsTest, WithoutAHostEachCallLogsAndGivesItsDefault) {
    EXPECT_FALSE(system_.checkNetworkAvailable() || system_.isTablet() || system_.hasRated());
    EXPECT_EQ(system_.densityScale(), 1);

    tellHosts("destroySystemFunctions");
    // The defaults are the opposite of the host's answers above, which tells the two apart. As
    // each answer is true, && goes on to the next call, so all three log their error.
    EXPECT_TRUE(system_.checkNetworkAvailable() && system_.isTablet() && system_.hasRated());
    EXPECT_EQ(system_.densityScale(), 0);
    EXPECT_EQ(system_.listAssetFiles("ui"), 0);
    system_.sendEmail("a", "b");
    EXPECT_THAT(takeErrors(), ElementsAre("SystemFunctionJNI::checkNetworkAvailable() failed!",
                                          "SystemFunctionJNI::isTabletAvailable() failed!", HasSubstr("hasRated"),
                                          HasSubstr("densityScale"), HasSubstr("listAssetFiles"),
                                          "SystemFunctionManager::sendEmail() failed!"));
}

TEST_F(SystemFunctionsTest, SetUpStopsAtAMissingMethodAndKeepsThoseBeforeIt) {
    JNIEnv* env = JNIHelper::getJNIEnv();
    // AllocObject makes the object without running a constructor. The dollar sign is how JNI names
    // a nested class.
    const jobject lacking = env->AllocObject(env->FindClass("pearl/test/Hosts$Lacking"));
    EXPECT_FALSE(SystemFunctionJNI::getInstance()->init(env, lacking));
    // A failed method lookup raises NoSuchMethodError in Java, which init() has to clear before it
    // returns.
    EXPECT_FALSE(env->ExceptionCheck());
    expectError("get Method makeToast id Failed!");

    // popAlertDialog was looked up before makeToast, so it already works on the new host; rateUs
    // was not reached and only logs.
    system_.popAlertDialog("hello");
    system_.rateUs();
    expectError("rateUs() failed!");
    EXPECT_THAT(takeHostCalls(), ElementsAre("Lacking.popAlertDialog(hello)"));
}

TEST_F(SystemFunctionsTest, AThrowingMethodGivesTheDefaultAndLeavesNothingPending) {
    tellHosts("breakSystemFunctions");
    EXPECT_EQ(system_.listAssetFiles("ui"), 0);
    expectError("out of order");
    EXPECT_FALSE(JNIHelper::getJNIEnv()->ExceptionCheck());
    // Only the throwing call falls back to its default. The host stays connected and still gives
    // its own 1.
    EXPECT_EQ(system_.densityScale(), 1);
}

TEST_F(SystemFunctionsTest, SavesToTheAlbumAndTellsTheGallery) {
    // The file name holds local time, so the zone is fixed; tzset() makes the C library read the
    // variable again.
    setenv("TZ", "UTC", 1);
    tzset();
    bool saved = false;
    system_.saveToAlbum(
        &picture_, [&](bool ok) { saved = ok; }, "album");
    const std::string path = Files::get().getWritablePath() + "album/2025-06-01 12:00:00.jpg";
    EXPECT_TRUE(saved && Image::load(path));
    EXPECT_THAT(takeHostCalls(), ElementsAre("SystemFunction.refreshDCIM(" + path + ")"));

    // The other front takes a null callback and names the file by the clock in milliseconds:
    // 1748779200 is 12:00:00 UTC on 1 June 2025, and three more digits follow.
    QXSystemFunction().saveToAlbum(&picture_, nullptr, "album");
    EXPECT_THAT(takeHostCalls(), ElementsAre(testing::MatchesRegex("QX.*refreshDCIM.*album/1748779200...\\.jpg.")));
}

TEST_F(SystemFunctionsTest, WithoutAStoragePathNothingIsSavedUnderTheRoot) {
    tellHosts("breakSystemFunctions");
    // An absolute path, given as the folder. Joined to a missing storage path it would still name
    // a writable place, so the save has to be refused for the lack of the storage path itself.
    const std::string folder = Files::get().getWritablePath() + "album";
    // Starts as true, so that only a callback reporting failure can make the check pass.
    bool saved = true;
    system_.saveToAlbum(
        &picture_, [&](bool ok) { saved = ok; }, folder);
    EXPECT_FALSE(saved);
    EXPECT_FALSE(std::filesystem::exists(folder));
    EXPECT_EQ(countHostCalls("refreshDCIM"), 0);
}

TEST_F(SystemFunctionsTest, APermissionRequestIsAnswered) {
    auto* permissions = RuntimePermissionManager::getInstance();
    // Asked with no one listening, so the answer must be dropped quietly. The value needs more
    // than 32 bits and shows that the mask crosses to Java whole.
    permissions->requestRuntimePermissions(1, 1L << 40);
    int granted = 0;
    // Tells three outcomes apart: 7 for granted, -1 for refused and 0 for no answer.
    permissions->onPermissionGranted = [&](int code, bool yes) { granted = yes ? code : -1; };
    permissions->requestRuntimePermissions(7, 0);
    // The function refers to a local variable, so it has to be gone before the test returns.
    permissions->onPermissionGranted = nullptr;
    EXPECT_EQ(granted, 7);
    EXPECT_EQ(countHostCalls("(1, 1099511627776)"), 1);
}

TEST_F(SystemFunctionsTest, RatingIsAnsweredWithOneToastThatGoesAgain) {
    openStage();
    system_.rateUs();
    // The second request comes while the first toast is up and must not add another to the
    // overlay.
    system_.rateUs();
    runFor(1);
    snapshot("toast");
    EXPECT_EQ(Director::get().getOverlay()->getChildren().size(), 1U);
    EXPECT_TRUE(isNear(readPixel({560, 250}), kWhite, 30));
    runFor(3);
    EXPECT_TRUE(Director::get().getOverlay()->getChildren().empty());
}

TEST_F(SystemFunctionsTest, AnalyticsReachTheHostWholeAndAreSilentWithoutOne) {
    Analytics* analytics = Analytics::getInstance();
    // JNI's own string calls expect a modified UTF-8 in which a character beyond U+FFFF, such as
    // this one, is written as two surrogates, so the text needs converting.
    analytics->sendScreenEvent("tiara 👑");
    // The byte 0xFF never occurs in UTF-8 and arrives as the replacement character U+FFFD.
    analytics->sendEvent("broken \xff", "value");
    // The pairs arrive ordered by key, not in the order written here.
    analytics->sendEvent("event", {{"b", "é"}, {"a", "1"}});
    analytics->sendEvent("category", "action", "label", 1L << 40);
    analytics->setDebugMode(true);
    EXPECT_TRUE(analytics->getDebugMode());

    AnalyticsJNI::destroy();
    // With the host gone this is neither recorded nor logged, and the debug mode reads false
    // although it was set to true.
    analytics->endSession();
    EXPECT_FALSE(analytics->getDebugMode());
    EXPECT_THAT(takeHostCalls(), ElementsAre("AnalyticsCenterJni.sendScreenEvent(tiara 👑)",
                                             "AnalyticsCenterJni.sendEvent(broken \uFFFD, value)",
                                             "AnalyticsCenterJni.sendEvent(event, {a=1, b=é})",
                                             "AnalyticsCenterJni.sendEvent(category, action, label, 1099511627776)"));
}

TEST_F(SystemFunctionsTest, CarelessJniIsNoticed) {
    JNIEnv* env = JNIHelper::getJNIEnv();
    // Leaves a Java exception pending on purpose. The next FindClass is then not allowed by JNI,
    // and the check on JNI use has to report it.
    env->FindClass("no/Such");
    env->FindClass("java/lang/String");
    env->ExceptionClear();
    EXPECT_THAT(takeErrors(), testing::Contains(HasSubstr("exception pending")));
}

TEST_F(SystemFunctionsTest, EachFrontAsksItsOwnJavaClassForTheNews) {
    KWTInternalLibManager::getInstance()->doGlimwire();
    // The same request goes to a different Java class and method depending on which front is
    // asked.
    QXSystemFunction().showGlimwire(GlimwireMode::Resume);
    EXPECT_THAT(takeHostCalls(), testing::ElementsAre("Glimwire.doGlimwire_always()", "QXSystemFunction.glimwire()"));
}

}  // namespace
}  // namespace pearl
