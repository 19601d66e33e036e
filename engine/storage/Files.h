#pragma once

#include <limits>
#include <map>
#include <mutex>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace pearl {

/// Finds, reads and safely writes files. A path is absolute, or is looked for in the asset root and then in each
/// search path. Nothing here logs: the caller knows whether a missing file matters. Any thread may use it.
///
/// The assets are taken to stay as they are while the game runs, so where a relative path leads, or that it leads
/// nowhere, is looked up once. Absolute paths, such as those of the player's creations, are looked up each time.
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
    /// What has changed the assets says so, and the next look-ups look again. Writing a file does this by itself.
    void forgetLookups();
    bool exists(const std::string& path) const { return !resolve(path).empty(); }
    /// A file of more than `largest` bytes, which no file of its kind needs, is not read but taken for a damaged one:
    /// it gives no bytes.
    std::optional<std::string> read(const std::string& path,
                                    std::size_t largest = std::numeric_limits<std::size_t>::max()) const;

    /// Writes beside `path` and renames into place, so that the file is whole or as it was.
    static bool write(const std::string& path, std::string_view bytes);

private:
    std::string assetRoot_ = getProgramFolder() + "assets/";
    std::string writablePath_;
    std::vector<std::string> searchPaths_;
    mutable std::mutex lookupsMutex_;
    mutable std::map<std::string, std::string, std::less<>> lookups_;
    /// Counts the calls to `forgetLookups`, so that a look-up that has overlapped one is not remembered.
    unsigned int forgotten_ = 0;
};

}  // namespace pearl
