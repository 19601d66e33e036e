/*
 * Describes the host's Java classes as tables and binds one C++ peer to each. A method passes its
 * own name as the key, and the row with that key gives the Java name and the JNI signature, so the
 * same key can lead to different Java methods in different peers. Each constructor hands its table
 * to JavaPeer, whose call and ask do the work. Calls that go through trace are written to the log
 * first.
 */
#include "Classes/codebase/core/platform/systemfunction/android/SystemPeers.h"

#include "engine/core/Format.h"

namespace pearl {
namespace {

using namespace signature;

constexpr const char* kManagerFailed = "SystemFunctionManager::%s() failed!";
constexpr const char* kCountsFiles = "(Ljava/lang/String;)I";

// The first column must match the C++ method's name as __func__ spells it; renaming a method
// without its row breaks the lookup. The second is the Java name: isTabletAvailable asks for
// isTablet here.
constexpr JavaMethod kSystemMethods[] = {
    {"popAlertDialog", "popAlertDialog", kTakesText, "Method popAlertDialog"},
    {"makeToast", "makeToast", kTakesText, "Method makeToast"},
    {"refreshDCIM", "refreshDCIM", kTakesText, "MethodRefreshDCIM"},
    {"listAssetFiles", "listAssetFiles", kCountsFiles, "MethodListAsset"},
    {"getSdCardPath", "getSdCardPath", kGivesText, "MethodGetSdCardPath"},
    {"checkNetworkAvailable", "checkNetworkAvailable", kGivesFlag, "MethodCheckNetworkAvailable"},
    {"isTabletAvailable", "isTablet", kGivesFlag, "MethodIsTableAvailable"},
    {"densityScale", "densityScale", "()F", "MethodDensityScale"},
    {"rateUs", "rateUs", kPlain, "MethodRateUs"},
    {"sendEmail", "sendMailByIntent", kTakesTwoTexts, "MethodSendEmail", kManagerFailed},
    {"sendEmailAndFilePic", "sendEmailAndFilePic", kTakesThreeTexts, "MethodSendEmailAndFilePic", kManagerFailed},
    {"endSession", "endSession", kPlain, "MethodEndSession"},
    {"hasRated", "isRate", kGivesFlag, "MethodHasRated"},
};

// In this class rateUs and rating both lead to Java's rating, and isTabletAvailable keeps its
// name.
constexpr JavaMethod kManagerMethods[] = {
    {"sendEmail", "sendMailByIntent", kTakesTwoTexts},
    {"popAlertDialog", "popAlertDialog", kTakesText},
    {"makeToast", "makeToast", kTakesText},
    {"showMoreGame", "showMoreGame", kPlain},
    {"go2MarketDetail", "go2MarketDetail", kTakesText},
    {"rating", "rating", kPlain},
    {"contactUs", "contactUs", kPlain},
    {"sendEmailAndAssetPic", "sendEmailAndAssetPic", kTakesThreeTexts},
    {"sendEmailAndFilePic", "sendEmailAndFilePic", kTakesThreeTexts},
    {"getSdCardPath", "getSdCardPath", kGivesText},
    {"checkNetworkAvailable", "checkNetworkAvailable", kGivesFlag},
    {"isTabletAvailable", "isTabletAvailable", kGivesFlag},
    {"densityScale", "densityScale", "()F"},
    {"rateUs", "rating", kPlain},
    {"doGlimwire", "glimwire", kPlain},
    {"refreshDCIM", "refreshDCIM", kTakesText},
    {"listAssetFiles", "listAssetFiles", kCountsFiles},
};

constexpr JavaMethod kGlimwireMethods[] = {{"doGlimwire", "doGlimwire_always", kPlain, "MethodDoGlimwire"}};
// The signature takes an int and a 64-bit Java long and returns nothing; the arguments passed
// below must keep that order.
constexpr JavaMethod kPermissionMethods[] = {{"requestRuntimePermissions", "requestRuntimePermissions", "(IJ)V"}};

constexpr PeerTable kSystem{.methods = kSystemMethods,
                            .noClass = "get SystemFunction class Failed!",
                            .notSetUp = "SystemFunctionJNI::%s() failed!"};
constexpr PeerTable kManager{
    .methods = kManagerMethods, .noClass = "get QXSystemFunction class Failed!", .notSetUp = kManagerFailed};
constexpr PeerTable kGlimwire{
    .methods = kGlimwireMethods, .noClass = "get Glimwire class Failed!", .notSetUp = "GlimwireJNI::%s() failed!"};
constexpr PeerTable kPermission{.methods = kPermissionMethods,
                                .noClass = "get PermissionJNI class Failed!",
                                .notSetUp = "RuntimePermissionJNI::%s() failed!"};

// The file name is expanded here, so it reads the same for each traced call, even for those made
// from the header.
void logCall(std::string_view method) {
    JNIHelper::logProgress(formatted("%s %s", __FILE_NAME__, method));
}

}  // namespace

void SystemPeer::popAlertDialog(const std::string& message) {
    // Covers the case where the class was found but this method was not. The call below is still
    // made.
    if (isSetUp() && !has(__func__)) JNIHelper::logFailure("pop error!MethodPopAlertDialog is null");
    call(__func__, {message});
}

int SystemPeer::listAssetFiles(const std::string& folder) {
    logCall(__func__);
    return ask(__func__, 0, {folder});
}

// The key comes in as a parameter because __func__ in here would give "trace", which no table
// lists.
void SystemPeer::trace(std::string_view key, std::initializer_list<Argument> arguments) {
    logCall(key);
    call(key, arguments);
}

SystemFunctionJNI::SystemFunctionJNI() : SystemPeer(kSystem) {}

SystemFunctionManager::SystemFunctionManager() : SystemPeer(kManager) {}

GlimwireJNI::GlimwireJNI() : JavaPeer(kGlimwire) {}

RuntimePermissionJNI::RuntimePermissionJNI() : JavaPeer(kPermission) {}

void RuntimePermissionJNI::requestRuntimePermissions(int code, long value) {
    // Only a method that was found is logged as called, but the call is made in either case.
    if (has(__func__)) logCall(__func__);
    call(__func__, {code, value});
}

}  // namespace pearl
