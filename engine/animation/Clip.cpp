/*
 * Turns the clips of a document into tracks of keys, and works out from those the pose at a given
 * moment. Reading goes from clip to track to key, and the first bad field throws, so no half-read
 * clip is handed out. Keys are found by binary search, which relies on `readTrack` inserting them
 * in order of time. Move, rotate, scale and opacity blend between keys, while display and visible
 * switch at them.
 */
#include "engine/animation/Clip.h"

#include <algorithm>

#include "engine/animation/Document.h"

namespace pearl {
namespace {

constexpr float kMaxSeconds = 3'600;

constexpr std::pair<std::string_view, Ease> kEases[] = {
    {"linear", Ease::Linear},
    {"in", Ease::In},
    {"out", Ease::Out},
    {"inOut", Ease::InOut},
    {"backIn", Ease::BackIn},
    {"backOut", Ease::BackOut},
    {"backInOut", Ease::BackInOut},
    {"bounceOut", Ease::BounceOut},
    {"step", Ease::Step},
};

// Finds the first key strictly later than `time`, so a key at exactly `time` counts as already
// reached.
template <class T>
auto firstAfter(const std::vector<Key<T>>& keys, float time) {
    return std::ranges::upper_bound(keys, time, {}, &Key<T>::time);
}

// Holds the first value before the first key and the last value after the last. In between, the
// earlier key's ease applies: with linear keys of 0 at 1 second and 10 at 3, time 1.5 is a share
// of 0.25 and gives 2.5. The two times always differ, since `next` is later than `time` and `last`
// is not.
template <class T>
std::optional<T> tween(const std::vector<Key<T>>& keys, float time) {
    if (keys.empty()) return {};
    const auto next = firstAfter(keys, time);
    if (next == keys.begin()) return keys.front().value;
    if (next == keys.end()) return keys.back().value;
    const Key<T>& last = *std::prev(next);
    const float share = applyEase(last.ease, (time - last.time) / (next->time - last.time));
    return last.value + (next->value - last.value) * share;
}

// Unlike `tween`, says nothing before the first key, so the property is left empty until then.
template <class T>
std::optional<T> latest(const std::vector<Key<T>>& keys, float time) {
    const auto next = firstAfter(keys, time);
    if (next == keys.begin()) return {};
    return std::prev(next)->value;
}

float readTime(const Field& field) {
    return field.required().number(0, 0, kMaxSeconds);
}

Ease readEase(const Field& field) {
    const std::string wanted = field.text("linear");
    for (const auto& [name, ease] : kEases) {
        if (name == wanted) return ease;
    }
    field.reject("is not an ease");
}

Track readTrack(const Field& keys, std::size_t target) {
    Track track{.target = target};
    for (const Field& key : keys.items()) {
        const float time = readTime(key["t"]);
        const Ease ease = readEase(key["ease"]);
        const auto add = [&]<class T>(std::vector<Key<T>>& list, const char* property, auto read) {
            const Field field = key[property];
            // The keys may come in any order in the file. Those with equal times keep the order
            // they have there, and the later one wins from that time on.
            if (field.exists()) list.insert(firstAfter(list, time), {time, read(field), ease});
        };
        add(track.move, "move", [](const Field& field) { return field.point(); });
        add(track.rotate, "rotate", [](const Field& field) { return field.number(); });
        add(track.scale, "scale", [](const Field& field) { return field.scale(); });
        add(track.opacity, "opacity", [](const Field& field) { return field.number(0, 0, kOpaque); });
        add(track.display, "display", [](const Field& field) { return field.integer(0, -1); });
        add(track.visible, "visible", [](const Field& field) { return field.flag(); });
    }
    return track;
}

Clip readClip(const Field& field, const std::vector<std::string>& targets) {
    Clip clip{.name = field["name"].required().text(),
              .duration = readTime(field["duration"]),
              .loops = field["loop"].flag()};
    for (const auto& [name, keys] : field["tracks"].members()) {
        const auto target = std::ranges::find(targets, name);
        if (target == targets.end()) keys.reject("moves something that is not in the file");
        clip.tracks.push_back(readTrack(keys, target - targets.begin()));
    }
    for (const Field& event : field["events"].items()) {
        // An event after the end is moved to the end, as playing never gets beyond it.
        clip.events.push_back({std::min(readTime(event["t"]), clip.duration), event["name"].required().text()});
    }
    // Stable, so that events of the same time are announced in the order of the file.
    std::ranges::stable_sort(clip.events, {}, &Clip::Event::time);
    return clip;
}

}  // namespace

Pose Track::at(float time) const {
    Pose pose{.move = tween(move, time),
              .rotate = tween(rotate, time),
              .scale = tween(scale, time),
              .display = latest(display, time),
              .visible = latest(visible, time)};
    // Opacity is blended as a fraction and only then rounded. The clamp catches an ease that
    // overshoots.
    if (const auto level = tween(opacity, time)) pose.opacity = std::clamp<int>(std::lround(*level), 0, kOpaque);
    return pose;
}

std::vector<Clip> readClips(const Field& list, const std::vector<std::string>& targets) {
    std::vector<Clip> clips;
    for (const Field& field : list.items()) clips.push_back(readClip(field, targets));
    return clips;
}

// The result points into `clips`, so it is good only while that list is neither changed nor
// destroyed.
const Clip* findClip(const std::vector<Clip>& clips, const std::string& name) {
    const auto found = std::ranges::find(clips, name, &Clip::name);
    return found == clips.end() ? nullptr : &*found;
}

}  // namespace pearl
