/*
 * Finds files below the asset root, reads them whole and replaces them whole. `resolve` remembers
 * what each relative path led to, failures included, in a table shared by all threads. Whatever
 * may alter the answers, such as a new root, another search path or a write, has to call
 * `forgetLookups`.
 */
#include "engine/storage/Files.h"

#include <unistd.h>

#include <algorithm>
#include <cstdint>
#include <cstdio>
#include <filesystem>
#include <fstream>

namespace pearl {
namespace {

namespace fs = std::filesystem;

std::string asFolder(const fs::path& path) {
    std::error_code ignored;
    // Appending an empty name leaves exactly one slash at the end, on which the callers that join
    // strings rely: "assets" seen from /game becomes "/game/assets/".
    return (fs::absolute(path, ignored) / "").lexically_normal();
}

fs::path dataHome() {
    const char* chosen = std::getenv("XDG_DATA_HOME");
    // A relative value is ignored, as the XDG base directory rules ask.
    if (chosen && fs::path(chosen).is_absolute()) return chosen;
    const char* home = std::getenv("HOME");
    return fs::path(home ? home : ".") / ".local/share";
}

std::string ifRegularFile(const fs::path& path) {
    std::error_code ignored;
    return fs::is_regular_file(path, ignored) ? path.lexically_normal().string() : "";
}

bool writeToDisk(const std::string& path, std::string_view bytes) {
    std::FILE* file = std::fopen(path.c_str(), "wb");
    if (!file) return false;
    // `fwrite` returns 0 for an empty item, so empty content skips it. Flushing comes before
    // `fsync`, which knows nothing of bytes still in the stream's buffer.
    const bool written = (bytes.empty() || std::fwrite(bytes.data(), bytes.size(), 1, file) == 1) &&
                         std::fflush(file) == 0 && fsync(fileno(file)) == 0;
    // Closes first, so that the file is closed even when writing has failed.
    return std::fclose(file) == 0 && written;
}

}  // namespace

Files& Files::get() {
    // Never destroyed, so it can still be used while other static objects are torn down.
    static auto& instance = *new Files;
    return instance;
}

std::string Files::getProgramFolder() {
    std::error_code ignored;
    return asFolder(fs::read_symlink("/proc/self/exe", ignored).parent_path());
}

void Files::setAssetRoot(const std::string& folder) {
    assetRoot_ = asFolder(folder);
    forgetLookups();
}

void Files::addSearchPath(const std::string& folder) {
    if (std::ranges::count(searchPaths_, folder) == 0) searchPaths_.push_back(folder);
    forgetLookups();
}

void Files::setWritablePath(const std::string& folder) {
    writablePath_ = asFolder(folder);
}

const std::string& Files::getWritablePath() {
    if (writablePath_.empty()) setWritablePath(dataHome() / "pearl-and-ribbon");
    std::error_code ignored;
    fs::create_directories(writablePath_, ignored);
    return writablePath_;
}

std::string Files::resolve(const std::string& path) const {
    if (path.starts_with('/')) return ifRegularFile(path);
    unsigned int forgotten = 0;
    {
        const std::lock_guard lock(lookupsMutex_);
        if (const auto found = lookups_.find(path); found != lookups_.end()) return found->second;
        // The disk is searched without the lock, so the count is noted first. If it was 4 and is 5
        // afterwards, the answer may be stale: it is returned but not remembered.
        forgotten = forgotten_;
    }
    std::string file = ifRegularFile(assetRoot_ + path);
    for (auto folder = searchPaths_.begin(); file.empty() && folder != searchPaths_.end(); ++folder) {
        file = ifRegularFile(fs::path(assetRoot_) / *folder / path);
    }
    const std::lock_guard lock(lookupsMutex_);
    if (forgotten == forgotten_) lookups_.emplace(path, file);
    return file;
}

void Files::forgetLookups() {
    const std::lock_guard lock(lookupsMutex_);
    lookups_.clear();
    ++forgotten_;
}

std::optional<std::string> Files::read(const std::string& path, std::size_t largest) const {
    std::ifstream file(resolve(path), std::ios::binary | std::ios::ate);
    if (!file) return {};
    const std::streamoff length = file.tellg();
    // Too large gives an empty string, whereas a missing file gives no value, so callers can tell
    // them apart.
    if (length < 0 || static_cast<std::uintmax_t>(length) > largest) return std::string();
    // What is read stops at the length found, even should the file grow meanwhile.
    std::string bytes(static_cast<std::size_t>(length), '\0');
    file.seekg(0);
    file.read(bytes.data(), length);
    bytes.resize(static_cast<std::size_t>(file.gcount()));
    return bytes;
}

bool Files::write(const std::string& path, std::string_view bytes) {
    // Lies in the same folder, hence normally on the same file system, where `rename` replaces the
    // old file in one step.
    const std::string draft = path + ".draft";
    const bool written = writeToDisk(draft, bytes) && std::rename(draft.c_str(), path.c_str()) == 0;
    if (!written) unlink(draft.c_str());
    get().forgetLookups();
    return written;
}

}  // namespace pearl
