#pragma once

#include <functional>
#include <string>

namespace pearl {

class Image;

/// The host's system functions. Without a host each logs its failure and gives a default.
class KWTInternalLibManager final {
public:
    static KWTInternalLibManager* getInstance();

    void popAlertDialog(const std::string& message);
    void makeToast(const std::string& text);
    void rateUs();
    bool hasRated();
    void doGlimwire();
    void endSession();
    void sendEmail(const std::string& subject, const std::string& message);
    void sendEmailAndFilePic(const std::string& subject, const std::string& message, const std::string& filePath);

    bool checkNetworkAvailable();
    bool isTablet();
    float densityScale();

    /// How many files a folder below the asset root holds.
    int listAssetFiles(const std::string& folder);
    std::string getSDCardPath();
    /// One level, open to all. True also when the directory is there already.
    bool createDirectory(const std::string& path);
    /// Tells the host's gallery of a new picture.
    void refreshDCIM(const std::string& path);
    /// Writes a JPEG, named after the local time, into that folder of the host's storage.
    void saveToAlbum(const Image* image, const std::function<void(bool saved)>& done, const std::string& folder);
};

}  // namespace pearl
