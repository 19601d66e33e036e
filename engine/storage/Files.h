#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace pearl {

/// Finds, reads and safely writes files. A path is absolute, or is looked for in the asset root and then in each
/// search path. Nothing here logs: the caller knows whether a missing file matters.
class Files final {
public:
    static Files& get();

    /// Where the running executable lies. Ends with "/".
    static std::string getProgramFolder();

    /// Unless set, the folder "assets" beside the executable.
    void setAssetRoot(const std::string& folder);
    /// Ends with "/".
    const std::string& getAssetRoot() const { return assetRoot_; }
    /// Adds a folder below the asset root to the end of the search, unless it is there already.
    void addSearchPath(const std::string& folder);

    void setWritablePath(const std::string& folder);
    /// Ends with "/". Unless set, `$XDG_DATA_HOME/pearl-and-ribbon/`. It is created when first asked for.
    const std::string& getWritablePath();

    /// The absolute, normalised path of the regular file, or "" when there is none.
    std::string resolve(const std::string& path) const;
    bool exists(const std::string& path) const { return !resolve(path).empty(); }
    std::optional<std::string> read(const std::string& path) const;

    /// Writes beside `path` and renames into place, so that the file is whole or as it was.
    static bool write(const std::string& path, std::string_view bytes);

private:
    std::string assetRoot_ = getProgramFolder() + "assets/";
    std::string writablePath_;
    std::vector<std::string> searchPaths_;
};

}  // namespace pearl
