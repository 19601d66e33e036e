#include "tests/support/Sandbox.h"

#include <fcntl.h>
#include <sys/resource.h>

#include <csignal>
#include <cstdio>
#include <cstdlib>

#include "engine/storage/Files.h"
#include "engine/storage/Settings.h"

namespace pearl {
namespace {

namespace fs = std::filesystem;

/// Turns a link to a baked folder into a folder of links to what is in it. The folder is made aside and swapped in at
/// once, since the game's threads that prepare pictures may be reading the assets meanwhile.
void takeOver(const fs::path& folder) {
    if (!fs::is_symlink(folder)) return void(fs::create_directory(folder));
    const fs::path baked = fs::read_symlink(folder);
    const fs::path aside = folder.string() + ".new";
    fs::create_directory(aside);
    for (const fs::path& entry : fs::directory_iterator(baked)) fs::create_symlink(entry, aside / entry.filename());
    if (renameat2(AT_FDCWD, aside.c_str(), AT_FDCWD, folder.c_str(), RENAME_EXCHANGE) != 0) {
        throw std::system_error(errno, std::generic_category(), folder);
    }
    fs::remove(aside);
}

class FullDisk final {
public:
    FullDisk() {
        getrlimit(RLIMIT_FSIZE, &usual_);
        const rlimit tight{8, usual_.rlim_max};
        setrlimit(RLIMIT_FSIZE, &tight);
        // Unlike `signal`, this gives the JVM its handler back as it was.
        struct sigaction ignore {};
        ignore.sa_handler = SIG_IGN;
        sigaction(SIGXFSZ, &ignore, &handler_);
    }

    ~FullDisk() {
        setrlimit(RLIMIT_FSIZE, &usual_);
        sigaction(SIGXFSZ, &handler_, nullptr);
    }

private:
    rlimit usual_{};
    struct sigaction handler_ {};
};

}  // namespace

Sandbox::Sandbox() {
    std::string pattern = fs::temp_directory_path() / "pearl-XXXXXX";
    if (!mkdtemp(pattern.data())) throw std::system_error(errno, std::generic_category(), pattern);
    folder_ = pattern;
    fs::create_directory_symlink(Files::getProgramFolder() + "assets", folder_ / "assets");
    Files::get().setAssetRoot(folder_ / "assets");
    Files::get().setWritablePath(folder_ / "pearl-and-ribbon");
    Settings::get().reload();
}

Sandbox::~Sandbox() {
    std::error_code ignored;
    fs::remove_all(folder_, ignored);
}

void Sandbox::putAsset(const std::string& path, std::string_view bytes) {
    Files::write(newAssetPath(path), bytes);
}

void Sandbox::removeAsset(const std::string& path) {
    newAssetPath(path);
}

void Sandbox::cutAssetShort(const std::string& path) {
    const std::string bytes = Files::get().read(path).value();
    // A table that is cut between two lines is only a shorter table.
    putAsset(path, bytes.substr(0, bytes.find_last_not_of("\r\n", bytes.size() / 2) + 1));
}

std::string Sandbox::newAssetPath(const std::string& path) {
    fs::path place = folder_ / "assets";
    for (const fs::path& step : fs::path(path)) {
        takeOver(place);
        place /= step;
    }
    fs::remove_all(place);
    Files::get().forgetLookups();
    return place;
}

void Sandbox::withFullDisk(const std::function<void()>& work) {
    const FullDisk full;
    work();
}

}  // namespace pearl
