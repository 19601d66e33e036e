#pragma once

#include "Classes/codebase/core/platform/systemfunction/android/Album.h"
#include "Classes/codebase/core/platform/systemfunction/android/SystemPeers.h"

namespace pearl {

/// When the news should be shown. The host shows them at once in either case.
enum class GlimwireMode { Launch, Resume };

/// A second front of the host's system functions; the game's own is `KWTInternalLibManager`.
class QXSystemFunction final {
public:
    void popAlertDialog(const std::string& message) { host().popAlertDialog(message); }
    /// These two do nothing on this platform.
    void makeToast(const std::string&) {}
    void showPrivacy() {}
    void showMoreGame() { host().showMoreGame(); }
    void go2MarketDetail(const std::string& app) { host().go2MarketDetail(app); }
    void rating() { host().rating(); }
    void rateUs() { host().rateUs(); }
    void contactUs() { host().contactUs(); }
    void showGlimwire(GlimwireMode mode);

    void sendEmail(const std::string& subject, const std::string& message) { host().sendEmail(subject, message); }
    void sendEmailAndAssetPic(const std::string& subject, const std::string& message, const std::string& asset) {
        host().sendEmailAndAssetPic(subject, message, asset);
    }
    void sendEmailAndFilePic(const std::string& subject, const std::string& message, const std::string& filePath) {
        host().sendEmailAndFilePic(subject, message, filePath);
    }

    bool checkNetworkAvailable() { return host().checkNetworkAvailable(); }
    bool isTabletAvailable() { return host().isTabletAvailable(); }
    float densityScale() { return host().densityScale(); }

    int listAssetFiles(const std::string& folder) { return host().listAssetFiles(folder); }
    std::string getSdCardPath() { return host().getSdCardPath(); }
    void refreshDCIM(const std::string& path) { host().refreshDCIM(path); }
    /// Writes a JPEG, named after the milliseconds since 1970, into that folder of the host's storage.
    void saveToAlbum(const Image* image, const std::function<void(bool saved)>& done, const std::string& folder);

private:
    static SystemFunctionManager& host() { return *SystemFunctionManager::getInstance(); }
};

}  // namespace pearl
