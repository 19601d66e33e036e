#include "engine/render/TextureCache.h"

#include <sched.h>

#include <algorithm>
#include <future>
#include <thread>

#include "engine/core/Log.h"
#include "engine/core/Threads.h"
#include "engine/render/PictureFile.h"
#include "engine/storage/Files.h"

namespace pearl {
namespace {

/// A load that is still under way after this many frames is waited for, so that it ends in game time too.
constexpr int kPatientFrames = 10;
constexpr int kLargestSide = 8192;
/// How many prepared pixels are handed to GL in one frame: about a millisecond of copying with software GL.
constexpr long kUploadedPixelsPerFrame = 1 << 20;
/// How many prepared pictures are read or decoded at once: half the cores that the game may run on, so that the other
/// half draw the frames.
std::size_t preparedAtOnce() {
    static const std::size_t count = [] {
        cpu_set_t cores;
        const int usable =
            sched_getaffinity(0, sizeof cores, &cores) == 0 ? CPU_COUNT(&cores) : std::thread::hardware_concurrency();
        return std::max<std::size_t>(2, usable / 2);
    }();
    return count;
}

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

struct TextureCache::Preparing {
    std::future<std::optional<PictureFile>> file;
    /// Whether the picture is to be held until `releasePrepared`.
    bool held = true;
};

TextureCache& TextureCache::get() {
    static auto& instance = *new TextureCache;
    return instance;
}

Texture* TextureCache::load(const std::string& path) {
    const std::string file = fileOf(path);
    if (loadListener_) loadListener_(path);
    if (Texture* texture = find(file)) return texture;
    if (takePrepared(file) || failed_.contains(file)) return find(file);
    std::erase_if(waiting_, [&](const Waiting& waiting) { return waiting.file == file; });
    return add(file, PictureFile::read(path));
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

void TextureCache::prepare(const std::string& path) {
    const std::string file = fileOf(path);
    // One that is loaded is held as well, as the scene that holds it may go before the next one takes it; and if it
    // has never been drawn, it still waits to be handed to GL.
    if (Texture* texture = find(file)) {
        if (!std::ranges::count(prepared_, texture, &Ref<Texture>::get)) prepared_.emplace_back(texture);
        return;
    }
    if (preparing_.contains(file) || std::ranges::count(waiting_, file, &Waiting::file)) return;
    waiting_.push_back({file, path});
    startPreparations();
}

void TextureCache::releasePrepared() {
    prepared_.clear();
    failed_.clear();
    waiting_.clear();
    for (auto& [file, preparing] : preparing_) preparing.held = false;
}

bool TextureCache::isPrepared(const std::string& path) const {
    const std::string file = fileOf(path);
    const Texture* texture = find(file);
    if (preparing_.contains(file) || std::ranges::count(waiting_, file, &Waiting::file)) return false;
    return !texture || !texture->decoding_;
}

void TextureCache::startPreparations() {
    std::size_t busy = preparing_.size() + std::ranges::count_if(prepared_, [](const Ref<Texture>& texture) {
                           return !texture->isDecoded();
                       });
    for (; busy < preparedAtOnce() && !waiting_.empty(); waiting_.pop_front()) {
        const auto& [file, path] = waiting_.front();
        if (find(file)) continue;
        preparing_[file] = {std::async(std::launch::async, [path] {
            giveWayToFrames();
            return PictureFile::read(path);
        })};
        ++busy;
    }
}

bool TextureCache::takePrepared(const std::string& file) {
    const auto preparing = preparing_.find(file);
    if (preparing == preparing_.end()) return false;
    std::optional<PictureFile> picture = preparing->second.file.get();
    const bool held = preparing->second.held;
    preparing_.erase(preparing);
    Texture* texture = add(file, std::move(picture));
    if (texture && held) prepared_.emplace_back(texture);
    if (!texture && held) failed_.insert(file);
    return true;
}

/// Decoding starts as each file has been read, and the decoded pictures go to GL in the order in which they were asked
/// for, as far as one frame's share allows.
void TextureCache::advancePreparations() {
    for (auto preparing = preparing_.begin(); preparing != preparing_.end();) {
        const bool read = preparing->second.file.wait_for(std::chrono::seconds(0)) == std::future_status::ready;
        const std::string file = preparing->first;
        ++preparing;
        if (read) takePrepared(file);
    }
    startPreparations();
    long share = playing_ ? kUploadedPixelsPerFrame / 4 : kUploadedPixelsPerFrame;
    const auto send = [&share](Texture* texture) {
        share -= static_cast<long>(texture->width_) * texture->height_;
        texture->awaitPixels();
    };
    for (const Ref<Texture>& texture : prepared_) {
        if (share <= 0) break;
        if (!texture->decoding_) continue;
        if (!texture->isDecoded()) break;
        send(texture);
    }
    std::erase_if(unsent_, [&](const Weak<Texture>& weak) {
        const Ref<Texture> texture = weak.get();
        if (!texture || !texture->decoding_) return true;
        if (share <= 0 || !texture->isDecoded()) return false;
        send(texture);
        return true;
    });
}

void TextureCache::drop(const std::string& path) {
    const std::string file = fileOf(path);
    textures_.erase(file);
    failed_.erase(file);
}

void TextureCache::dropUnused() {
    std::erase_if(textures_, [](const auto& entry) { return entry.second->getReferenceCount() == 1; });
}

void TextureCache::clear() {
    loading_.clear();
    waiting_.clear();
    preparing_.clear();
    prepared_.clear();
    unsent_.clear();
    failed_.clear();
    textures_.clear();
}

void TextureCache::update() {
    advancePreparations();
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

Texture* TextureCache::add(const std::string& file, std::optional<PictureFile> picture) {
    if (!picture || !canBeDrawn(file, picture->size)) return nullptr;
    Texture* texture = textures_[file] = make<Texture>(std::move(*picture));
    unsent_.emplace_back(texture);
    return texture;
}

}  // namespace pearl
