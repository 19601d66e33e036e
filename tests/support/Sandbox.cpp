#include "tests/support/Sandbox.h"

#include <cstdlib>

#include "engine/storage/Files.h"
#include "engine/storage/Settings.h"

namespace pearl {
namespace {

namespace fs = std::filesystem;

/// Turns a link to a baked folder into a folder of links to what is in it.
void takeOver(const fs::path& folder) {
    if (!fs::is_symlink(folder)) return void(fs::create_directory(folder));
    const fs::path baked = fs::read_symlink(folder);
    fs::remove(folder);
    fs::create_directory(folder);
    for (const fs::path& entry : fs::directory_iterator(baked)) fs::create_symlink(entry, folder / entry.filename());
}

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
    putAsset(path, bytes.substr(0, bytes.size() / 2));
}

std::string Sandbox::newAssetPath(const std::string& path) {
    fs::path place = folder_ / "assets";
    for (const fs::path& step : fs::path(path)) {
        takeOver(place);
        place /= step;
    }
    fs::remove_all(place);
    return place;
}

}  // namespace pearl
