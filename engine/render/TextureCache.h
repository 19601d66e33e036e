#pragma once

#include <deque>
#include <functional>
#include <list>
#include <map>
#include <memory>
#include <set>
#include <string>

#include "engine/render/Image.h"
#include "engine/render/Texture.h"

namespace pearl {

/// Loads each picture file once.
class TextureCache final {
public:
    static TextureCache& get();

    /// Null, and logged, when the file is missing or damaged.
    Texture* load(const std::string& path);
    /// Decodes on another thread, then calls `done` on the main thread, with null on failure.
    void loadAsync(const std::string& path, std::function<void(Texture*)> done);
    bool isLoaded(const std::string& path) const;

    /// Reads and decodes the picture on other threads, a few at a time and in the order asked for, and hands it to GL a
    /// little each frame, so that its first `load` and its first drawing cost nothing. The threads go from one picture
    /// to the next without waiting for a frame. Kept until `releasePrepared`, also through
    /// `dropUnused`. A missing or damaged file is logged once, and its `load` gives null without reading it again.
    void prepare(const std::string& path);
    /// Told of the path of each `load` as it is asked for, found or not.
    void setLoadListener(std::function<void(const std::string& path)> listener) { loadListener_ = std::move(listener); }
    /// Prepared pictures that nothing uses go with the next `dropUnused`.
    void releasePrepared();
    /// While a scene plays, pictures that are ready go to GL a quarter as fast as while a loading screen shows, and
    /// half as many threads prepare them, so that the scene's own frames stay light.
    void setPlaying(bool playing);
    /// Whether the picture is in GL, or has failed.
    bool isPrepared(const std::string& path) const;
    /// Whether a thread is still reading or decoding a picture that `prepare` asked for.
    bool isPreparing() const;

    /// The next load reads the file again; sprites that show the picture keep it.
    void drop(const std::string& path);
    void dropUnused();
    /// Drops everything and abandons the loads under way.
    void clear();

    /// Delivers the finished loads; the director calls it each frame.
    void update();

private:
    struct Loading;
    struct Preparing;

    Texture* find(const std::string& file) const;
    /// Takes what a preparation has made of the file, waiting for it if a thread is at it. False when none is under
    /// way.
    bool takePrepared(const std::string& file);
    void advancePreparations();
    /// Null when there is nothing to add.
    Texture* add(const std::string& file, const std::optional<Image>& image);
    Texture* add(const std::string& file, std::optional<PictureFile> picture);
    Texture* add(const std::string& file, Size size, Texture::Pixels pixels);

    std::function<void(const std::string&)> loadListener_;
    std::map<std::string, Ref<Texture>> textures_;
    std::list<std::shared_ptr<Loading>> loading_;
    /// Those waiting for a thread, or being read and decoded.
    std::map<std::string, Preparing> preparing_;
    /// Held until they are released, in the order in which they were asked for.
    std::vector<Ref<Texture>> prepared_;
    /// Loaded from files and not yet in GL, in the order in which they were loaded. Those that are decoded are handed
    /// to GL with the frame's share that the prepared ones leave, so that a picture that shows up some frames after its
    /// loading, such as one that fades in, costs its first drawing nothing.
    std::deque<Weak<Texture>> unsent_;
    bool playing_ = false;
    /// Those whose preparation found them missing or damaged, and logged it, until they are released.
    std::set<std::string> failed_;
};

}  // namespace pearl
