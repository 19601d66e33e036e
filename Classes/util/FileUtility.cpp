/*
 * Looks up, creates and removes files, through the standard library or the host, and takes paths
 * apart or joins them as plain text. The calls that inspect or remove entries take an error code,
 * so that a file system error ends in a result and not in an exception.
 */
#include "Classes/util/FileUtility.h"

#include <filesystem>
#include <fstream>

#include "Classes/hostbridge/KWTInternalLibManager.h"
#include "engine/core/Log.h"
#include "engine/storage/Files.h"

namespace pearl {
namespace {

namespace fs = std::filesystem;

fs::file_type typeOf(const std::string& path) {
    std::error_code error;
    // On an error the type is neither directory nor regular file, so isDir() and isFile() are both
    // false, as they are for a symbolic link.
    return fs::symlink_status(path, error).type();
}

}  // namespace

std::string FileUtility::getStoragePath() {
    return Files::get().getWritablePath();
}

bool FileUtility::createDirectory(const std::string& path) {
    return KWTInternalLibManager::getInstance()->createDirectory(path);
}

bool FileUtility::isFileExist(const std::string& path) {
    // A file that cannot be opened for reading counts as missing.
    return std::ifstream(path).is_open();
}

bool FileUtility::createFile(const std::string& path) {
    return std::ofstream(path).is_open();
}

std::string FileUtility::getFileDirectory(const std::string& path) {
    const std::size_t slash = path.rfind('/');
    // Without a "/" the position is npos, which is not below 2, and substr() takes the whole path.
    // "ab/c" gives "ab", but "a/b" comes back whole.
    return slash < 2 ? path : path.substr(0, slash);
}

bool FileUtility::getFilePath(const std::string& dir, const std::string& name, std::span<char> out) {
    const std::string path = dir + (dir.ends_with('/') ? "" : "/") + name;
    // One char is kept for the closing zero: "ab/c" needs room for 5. copy() returns the number of
    // chars copied, which is where the zero goes.
    const bool fits = path.size() < out.size();
    if (!out.empty()) out[fits ? path.copy(out.data(), path.size()) : 0] = '\0';
    return fits;
}

bool FileUtility::isDir(const std::string& path) {
    return typeOf(path) == fs::file_type::directory;
}

bool FileUtility::isFile(const std::string& path) {
    return typeOf(path) == fs::file_type::regular;
}

bool FileUtility::removeDir(const std::string& path) {
    std::error_code error;
    if (isFile(path)) return fs::remove(path, error);
    if (!isDir(path)) return true;
    for (fs::directory_iterator entry(path, error); entry != fs::directory_iterator(); entry.increment(error)) {
        fs::remove_all(entry->path(), error);
    }
    // Looking at what is left covers the removals above, whose own results are not checked.
    return fs::is_empty(path, error);
}

int FileUtility::getImgFileCount(const std::string& folder) {
    const int count = KWTInternalLibManager::getInstance()->listAssetFiles(folder);
    Log::debug("\n ====>%d", count);
    return count;
}

}  // namespace pearl
