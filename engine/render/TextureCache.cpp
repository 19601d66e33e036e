#include "engine/render/TextureCache.h"

#include <future>

#include "engine/core/Log.h"
#include "engine/render/PictureFile.h"
#include "engine/storage/Files.h"

namespace pearl {
namespace {

/// A load that is still under way after this many frames is waited for, so that it ends in game time too.
constexpr int kPatientFrames = 10;
constexpr int kLargestSide = 8192;

/// A file that is missing keeps the name it was asked for by.
std::string fileOf(const std::string& path) {
    const std::string file = Files::get().resolve(path);
    return file.empty() ? path : file;
}

bool canBeDrawn(const std::string& file, Size size) {
    if (std::max(size.width, size.height) <= kLargestSide) return true;
    Log::badFile(file, "the picture is too large to draw");
    return false;
}

}  // namespace

struct TextureCache::Loading {
    std::string file;
    std::function<void(Texture*)> done;
    /// Not valid when there was nothing to decode.
    std::future<std::optional<Image>> image{};
    int frames = 0;

    bool isDue() const {
        return frames >= kPatientFrames || !image.valid() ||
               image.wait_for(std::chrono::seconds(0)) == std::future_status::ready;
    }
};

TextureCache& TextureCache::get() {
    static auto& instance = *new TextureCache;
    return instance;
}

Texture* TextureCache::load(const std::string& path) {
    const std::string file = fileOf(path);
    if (Texture* texture = find(file)) return texture;
    std::optional<PictureFile> picture = PictureFile::read(path);
    if (!picture || !canBeDrawn(file, picture->size)) return nullptr;
    return textures_[file] = make<Texture>(std::move(*picture));
}

void TextureCache::loadAsync(const std::string& path, std::function<void(Texture*)> done) {
    auto loading = std::make_shared<Loading>(Loading{fileOf(path), std::move(done)});
    if (!find(loading->file) && Files::get().exists(path)) {
        loading->image = std::async(std::launch::async, &Image::load, loading->file);
    }
    loading_.push_back(std::move(loading));
}

bool TextureCache::isLoaded(const std::string& path) const {
    return find(fileOf(path)) != nullptr;
}

void TextureCache::drop(const std::string& path) {
    textures_.erase(fileOf(path));
}

void TextureCache::dropUnused() {
    std::erase_if(textures_, [](const auto& entry) { return entry.second->getReferenceCount() == 1; });
}

void TextureCache::clear() {
    loading_.clear();
    textures_.clear();
}

void TextureCache::update() {
    for (const auto& loading : loading_) ++loading->frames;
    while (!loading_.empty() && loading_.front()->frames > 0 && loading_.front()->isDue()) {
        const std::shared_ptr<Loading> loading = std::move(loading_.front());
        loading_.pop_front();
        const bool decoded = loading->image.valid() && !find(loading->file);
        Texture* texture = decoded ? add(loading->file, loading->image.get()) : load(loading->file);
        if (loading->done) loading->done(texture);
    }
}

Texture* TextureCache::find(const std::string& file) const {
    const auto place = textures_.find(file);
    return place == textures_.end() ? nullptr : place->second.get();
}

Texture* TextureCache::add(const std::string& file, const std::optional<Image>& image) {
    if (!image || !canBeDrawn(file, image->getSize())) return nullptr;
    return textures_[file] = make<Texture>(*image);
}

}  // namespace pearl
