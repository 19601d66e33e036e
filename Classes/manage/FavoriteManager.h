#pragma once

#include <functional>
#include <string>
#include <vector>

namespace pearl {

class RenderTexture;

/// The store of favourite pictures, each with a thumbnail, in folders of the writable directory.
class FavoriteManager final {
public:
    static FavoriteManager* getInstance();

    /// Names the picture by the time. `done` hears whether both files were written; if not, neither is left.
    void saveToFavorite(RenderTexture* picture, const std::function<void(bool)>& done, const std::string& dir) const;
    /// Appends the files of both kinds, in no order.
    void obtainFavoritePaths(std::vector<std::string>& pictures, std::vector<std::string>& thumbnails,
                             const std::string& dir) const;
    void deleteFile(const std::string& path) const;

private:
    FavoriteManager() = default;

    float thumbnailScale_ = 0.25f;
};

}  // namespace pearl
