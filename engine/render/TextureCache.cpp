#include "engine/render/TextureCache.h"

#include <sched.h>

#include <algorithm>
#include <condition_variable>
#include <deque>
#include <future>
#include <mutex>
#include <thread>

#include "engine/core/Threads.h"
#include "engine/render/PictureFile.h"
#include "engine/render/Renderer.h"
#include "engine/storage/Files.h"

namespace pearl {
namespace {

/// A load that is still under way after this many frames is waited for, so that it ends in game time too.
constexpr int kPatientFrames = 10;
/// How many prepared pixels are handed to GL in one frame: about a millisecond of copying with software GL.
constexpr long kUploadedPixelsPerFrame = 1 << 20;
/// How many prepared pictures are read or decoded at once. Threads that decode flat out slow the frames drawn beside
/// them, whatever their priority: while a scene plays, a quarter of the cores that the game may run on decode, and
/// while the loading screen shows, whose frames are light, half of them, so that the next scene is ready when it is
/// built.
std::size_t preparedAtOnce(bool playing) {
    static const int usable = [] {
        cpu_set_t cores;
        return sched_getaffinity(0, sizeof cores, &cores) == 0 ? CPU_COUNT(&cores)
                                                               : static_cast<int>(std::thread::hardware_concurrency());
    }();
    return static_cast<std::size_t>(std::max(1, usable / (playing ? 4 : 2)));
}

/// What a thread that prepares makes of a file: nothing when it is missing or damaged, which has been logged.
using Preparation = std::optional<std::pair<Size, Texture::Pixels>>;

/// Reads and decodes the pictures to be prepared, in the order in which they were asked for, on threads that give way
/// to the frames. A thread that is done with one takes the next at once.
class Preparer final {
public:
    static Preparer& get() {
        static auto& instance = *new Preparer;
        return instance;
    }

    std::future<Preparation> add(const std::string& file, const std::string& path, bool asBgra) {
        const std::lock_guard lock(mutex_);
        jobs_.push_back({file, path, asBgra});
        if (threads_ < preparedAtOnce(playing_) && threads_ < jobs_.size() + busy_) {
            std::thread([this, number = threads_] { work(number); }).detach();
            ++threads_;
        }
        wake_.notify_all();
        return jobs_.back().result.get_future();
    }

    /// The threads beyond a playing scene's share finish what they are at, and then wait for the next loading screen.
    void setPlaying(bool playing) {
        const std::lock_guard lock(mutex_);
        playing_ = playing;
        wake_.notify_all();
    }

    /// False when a thread has already taken it, or it was never asked for.
    bool withdraw(const std::string& file) {
        const std::lock_guard lock(mutex_);
        return std::erase_if(jobs_, [&](const Job& job) { return job.file == file; }) > 0;
    }

    /// Those that no thread has taken yet.
    std::vector<std::string> withdrawAll() {
        const std::lock_guard lock(mutex_);
        std::vector<std::string> files;
        for (const Job& job : jobs_) files.push_back(job.file);
        jobs_.clear();
        return files;
    }

private:
    struct Job {
        std::string file;
        /// What it is logged by, as its load would log it.
        std::string path;
        bool asBgra;
        std::promise<Preparation> result{};
    };

    void work(std::size_t number) {
        giveWayToFrames();
        std::unique_lock lock(mutex_);
        while (true) {
            wake_.wait(lock, [this, number] { return !jobs_.empty() && number < preparedAtOnce(playing_); });
            Job job = std::move(jobs_.front());
            jobs_.pop_front();
            ++busy_;
            lock.unlock();
            job.result.set_value(orOnThrow(job.path, Preparation{}, [&job] {
                Preparation made;
                if (std::optional<PictureFile> picture = PictureFile::read(job.path)) {
                    made.emplace(picture->size, Texture::decode(*picture, job.asBgra));
                }
                return made;
            }));
            lock.lock();
            --busy_;
        }
    }

    std::mutex mutex_;
    std::condition_variable wake_;
    std::deque<Job> jobs_;
    std::size_t threads_ = 0;
    std::size_t busy_ = 0;
    bool playing_ = false;
};

/// A file that is missing keeps the name it was asked for by.
std::string fileOf(const std::string& path) {
    const std::string file = Files::get().resolve(path);
    return file.empty() ? path : file;
}

std::optional<Image> loadApart(const std::string& file) {
    return orOnThrow(file, std::optional<Image>(), [&file] { return Image::load(file); });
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
    std::future<Preparation> made;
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
    // One that no thread has taken yet is read at once, rather than after those asked for before it.
    if (preparing_.contains(file) && Preparer::get().withdraw(file)) preparing_.erase(file);
    if (takePrepared(file) || failed_.contains(file)) return find(file);
    return add(file, PictureFile::read(path));
}

void TextureCache::loadAsync(const std::string& path, std::function<void(Texture*)> done) {
    auto loading = std::make_shared<Loading>(Loading{fileOf(path), std::move(done)});
    // Read by the path asked for, which a failure is logged by, as that of its load would be.
    if (!find(loading->file) && Files::get().exists(path)) {
        loading->image = std::async(std::launch::async, loadApart, path);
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
    if (preparing_.contains(file)) return;
    preparing_[file] = {Preparer::get().add(file, path, Renderer::get().isSoftware())};
}

void TextureCache::setPlaying(bool playing) {
    playing_ = playing;
    Preparer::get().setPlaying(playing);
}

void TextureCache::releasePrepared() {
    prepared_.clear();
    failed_.clear();
    for (const std::string& file : Preparer::get().withdrawAll()) preparing_.erase(file);
    for (auto& [file, preparing] : preparing_) preparing.held = false;
}

bool TextureCache::isPrepared(const std::string& path) const {
    const std::string file = fileOf(path);
    const Texture* texture = find(file);
    if (preparing_.contains(file)) return false;
    return !texture || !texture->decoding_;
}

bool TextureCache::isPreparing() const {
    return std::ranges::any_of(preparing_, [](const auto& entry) {
        return entry.second.made.wait_for(std::chrono::seconds(0)) != std::future_status::ready;
    });
}

bool TextureCache::takePrepared(const std::string& file) {
    const auto preparing = preparing_.find(file);
    if (preparing == preparing_.end()) return false;
    Preparation made = preparing->second.made.get();
    const bool held = preparing->second.held;
    preparing_.erase(preparing);
    Texture* texture = made ? add(file, made->first, std::move(made->second)) : nullptr;
    if (texture && held) prepared_.emplace_back(texture);
    if (!texture && held) failed_.insert(file);
    return true;
}

/// Decoding starts as each file has been read, and the decoded pictures go to GL in the order in which they were asked
/// for, as far as one frame's share allows.
void TextureCache::advancePreparations() {
    for (auto preparing = preparing_.begin(); preparing != preparing_.end();) {
        const bool made = preparing->second.made.wait_for(std::chrono::seconds(0)) == std::future_status::ready;
        const std::string file = preparing->first;
        ++preparing;
        if (made) takePrepared(file);
    }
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
    Preparer::get().withdrawAll();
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
    if (!image) return nullptr;
    Texture* texture = textures_[file] = make<Texture>(*image);
    texture->file_ = file;
    return texture;
}

Texture* TextureCache::add(const std::string& file, std::optional<PictureFile> picture) {
    if (!picture) return nullptr;
    Texture* texture = textures_[file] = make<Texture>(std::move(*picture));
    unsent_.emplace_back(texture);
    return texture;
}

Texture* TextureCache::add(const std::string& file, Size size, Texture::Pixels pixels) {
    Texture* texture = textures_[file] = make<Texture>(size, std::move(pixels));
    texture->file_ = file;
    unsent_.emplace_back(texture);
    return texture;
}

}  // namespace pearl
