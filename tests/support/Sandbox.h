#pragma once

#include <filesystem>
#include <functional>
#include <string>

namespace pearl {

/// A private writable directory, and a private view of the baked assets in which files can be changed or taken away.
/// The engine uses both for as long as the sandbox lives.
class Sandbox {
public:
    Sandbox();
    Sandbox(const Sandbox&) = delete;
    Sandbox& operator=(const Sandbox&) = delete;
    ~Sandbox();

    /// Paths start at the asset root. The baked tree itself is never touched.
    void putAsset(const std::string& path, std::string_view bytes);
    void removeAsset(const std::string& path);
    void cutAssetShort(const std::string& path);
    /// The absolute path of an asset that is about to be written; no file is there.
    std::string newAssetPath(const std::string& path);

    /// Runs `work` while no file can grow past a few bytes.
    static void withFullDisk(const std::function<void()>& work);

private:
    std::filesystem::path folder_;
};

}  // namespace pearl
