/*
 * Offers the host's system functions to the game through one shared object. Most calls go straight
 * to SystemFunctionJNI, while doGlimwire uses a peer of its own. Creating a directory is done here
 * with the standard library, and saving to the album joins the two: the image is named here and
 * written by saveToHostAlbum, which calls back into createDirectory.
 */
#include "Classes/hostbridge/KWTInternalLibManager.h"

#include <cstdio>
#include <ctime>
#include <filesystem>

#include "Classes/codebase/core/platform/systemfunction/android/Album.h"
#include "Classes/codebase/core/platform/systemfunction/android/SystemPeers.h"
#include "engine/core/Clock.h"
#include "engine/core/Format.h"

namespace pearl {
namespace {

SystemFunctionJNI& host() {
    return *SystemFunctionJNI::getInstance();
}

std::string localTime() {
    const std::time_t now = Clock::get().wallSeconds();
    std::tm time{};
    localtime_r(&now, &time);
    // The year in tm counts from 1900 and the month from 0, so 124 and 2 become 2024-03.
    return formatted("%d-%02d-%02d %02d:%02d:%02d", time.tm_year + 1900, time.tm_mon + 1, time.tm_mday, time.tm_hour,
                     time.tm_min, time.tm_sec);
}

}  // namespace

KWTInternalLibManager* KWTInternalLibManager::getInstance() {
    // Built on the first call, and by one thread only, as the language guarantees for local
    // statics.
    static KWTInternalLibManager instance;
    return &instance;
}

void KWTInternalLibManager::popAlertDialog(const std::string& message) {
    host().popAlertDialog(message);
}

void KWTInternalLibManager::makeToast(const std::string& text) {
    host().makeToast(text);
}

void KWTInternalLibManager::rateUs() {
    host().rateUs();
}

bool KWTInternalLibManager::hasRated() {
    return host().hasRated();
}

void KWTInternalLibManager::endSession() {
    host().endSession();
}

void KWTInternalLibManager::sendEmail(const std::string& subject, const std::string& message) {
    host().sendEmail(subject, message);
}

void KWTInternalLibManager::sendEmailAndFilePic(const std::string& subject, const std::string& message,
                                                const std::string& filePath) {
    host().sendEmailAndFilePic(subject, message, filePath);
}

bool KWTInternalLibManager::checkNetworkAvailable() {
    return host().checkNetworkAvailable();
}

bool KWTInternalLibManager::isTablet() {
    return host().isTabletAvailable();
}

float KWTInternalLibManager::densityScale() {
    return host().densityScale();
}

int KWTInternalLibManager::listAssetFiles(const std::string& folder) {
    return host().listAssetFiles(folder);
}

std::string KWTInternalLibManager::getSDCardPath() {
    return host().getSdCardPath();
}

void KWTInternalLibManager::refreshDCIM(const std::string& path) {
    host().refreshDCIM(path);
}

void KWTInternalLibManager::doGlimwire() {
    GlimwireJNI::getInstance()->doGlimwire();
}

bool KWTInternalLibManager::createDirectory(const std::string& path) {
    namespace fs = std::filesystem;
    // The overloads that take an error code report failure through it instead of throwing.
    std::error_code error;
    // The umask is left alone, as it belongs to every thread.
    if (fs::create_directory(path, error)) fs::permissions(path, fs::perms::all, error);
    // create_directory gives false for a directory that was there already, so its permissions are
    // not touched and the answer comes from this test. A plain file of that name, or a missing
    // parent, gives false.
    return fs::is_directory(path, error);
}

void KWTInternalLibManager::saveToAlbum(const Image* image, const std::function<void(bool saved)>& done,
                                        const std::string& folder) {
    // Read once, so that the printed time and the file name agree.
    const std::string time = localTime();
    std::puts(time.c_str());
    saveToHostAlbum(host(), image, folder, time + ".jpg", done);
}

}  // namespace pearl
