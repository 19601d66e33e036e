#include "Classes/manage/FavoriteManager.h"

#include "Classes/manage/FileManager.h"
#include "Classes/util/FileUtility.h"
#include "Classes/util/UtilSet.h"
#include "engine/core/Format.h"
#include "engine/scene/RenderTexture.h"

namespace pearl {
namespace {

std::string favoritesOf(const std::string& dir) {
    return FileUtility::getStoragePath() + dir + "/fav/";
}

std::string thumbnailsOf(const std::string& dir) {
    return favoritesOf(dir) + "thumbnail/";
}

/// The present millisecond, or the next that no picture has.
std::string freeName(const std::string& folder) {
    for (long long time = UtilSet::currentTimeMillis();; ++time) {
        std::string name = formatted("%ld.png", time);
        if (!FileUtility::isFileExist(folder + name)) return name;
    }
}

}  // namespace

FavoriteManager* FavoriteManager::getInstance() {
    static FavoriteManager instance;
    return &instance;
}

void FavoriteManager::saveToFavorite(RenderTexture* picture, const std::function<void(bool)>& done,
                                     const std::string& dir) const {
    for (const std::string& level : {FileUtility::getStoragePath() + dir, favoritesOf(dir), thumbnailsOf(dir)}) {
        FileUtility::createDirectory(level);
    }
    const std::string name = freeName(favoritesOf(dir));
    const bool saved = picture && picture->readPixels().save(favoritesOf(dir) + name) &&
                       FileManager::drawIcon(picture, thumbnailScale_).save(thumbnailsOf(dir) + name);
    if (!saved) deleteFile(favoritesOf(dir) + name);
    if (done) done(saved);
}

void FavoriteManager::obtainFavoritePaths(std::vector<std::string>& pictures, std::vector<std::string>& thumbnails,
                                          const std::string& dir) const {
    FileManager::getInstance()->getFilesPathByDir(favoritesOf(dir), pictures);
    FileManager::getInstance()->getFilesPathByDir(thumbnailsOf(dir), thumbnails);
}

void FavoriteManager::deleteFile(const std::string& path) const {
    FileUtility::removeDir(path);
}

}  // namespace pearl
