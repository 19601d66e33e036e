#pragma once

#include <functional>
#include <list>
#include <map>
#include <memory>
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

    /// The next load reads the file again; sprites that show the picture keep it.
    void drop(const std::string& path);
    void dropUnused();
    /// Drops everything and abandons the loads under way.
    void clear();

    /// Delivers the finished loads; the director calls it each frame.
    void update();

private:
    struct Loading;

    Texture* find(const std::string& file) const;
    Texture* add(const std::string& file, const std::optional<Image>& image);

    std::map<std::string, Ref<Texture>> textures_;
    std::list<std::shared_ptr<Loading>> loading_;
};

}  // namespace pearl
