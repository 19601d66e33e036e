#pragma once

#include <span>
#include <string>

namespace pearl {

/// Small file functions. They report failure through their results only.
class FileUtility final {
public:
    FileUtility() = delete;

    /// The writable directory; ends with "/".
    static std::string getStoragePath();
    /// One level, open to all. True also when the directory is there already.
    static bool createDirectory(const std::string& path);
    static bool isFileExist(const std::string& path);
    /// Creates the file, or empties it.
    static bool createFile(const std::string& path);
    /// What is before the last "/"; the whole path when that is less than two characters.
    static std::string getFileDirectory(const std::string& path);
    /// Joins the two with one "/". False, leaving `out` empty, when it is too small.
    static bool getFilePath(const std::string& dir, const std::string& name, std::span<char> out);
    /// Neither follows a final symbolic link.
    static bool isDir(const std::string& path);
    static bool isFile(const std::string& path);
    /// Removes a file, or empties a directory and keeps it. False when anything is left.
    static bool removeDir(const std::string& path);
    /// How many files the host lists in a folder below the asset root; 0 without a host.
    static int getImgFileCount(const std::string& folder);
};

}  // namespace pearl
