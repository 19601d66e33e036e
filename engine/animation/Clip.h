#pragma once

#include <optional>
#include <string>
#include <vector>

#include "engine/core/Ease.h"
#include "engine/core/Geometry.h"

namespace pearl {

class Field;

/// What a track says of one moment. What it has no keys for is empty.
struct Pose {
    std::optional<Vec2> move{};
    std::optional<float> rotate{};
    std::optional<Vec2> scale{};
    std::optional<int> opacity{};
    std::optional<int> display{};
    std::optional<bool> visible{};
};

template <class T>
struct Key {
    float time;
    T value;
    Ease ease;
};

/// The keys of one bone or layout node, each property's in order of time.
struct Track {
    /// The number of the bone or node among those of its file.
    std::size_t target = 0;
    std::vector<Key<Vec2>> move{};
    std::vector<Key<float>> rotate{};
    std::vector<Key<Vec2>> scale{};
    std::vector<Key<float>> opacity{};
    std::vector<Key<int>> display{};
    std::vector<Key<bool>> visible{};

    Pose at(float time) const;
};

/// A skeleton's movement or a layout's animation (docs/assets.md).
struct Clip {
    struct Event {
        float time;
        std::string name;
    };

    std::string name{};
    float duration = 0;
    bool loops = false;
    std::vector<Track> tracks{};
    /// In order of time, and none after the end.
    std::vector<Event> events{};
};

/// Reads a list of clips whose tracks are named after `targets`.
std::vector<Clip> readClips(const Field& list, const std::vector<std::string>& targets);
/// Null when there is none.
const Clip* findClip(const std::vector<Clip>& clips, const std::string& name);

}  // namespace pearl
