/*
 * Poses a layout's nodes from its animation clips. The constructor notes each node's rest pose,
 * and `show` applies a clip's tracks relative to it, so poses do not add up from frame to frame.
 * The player calls `show` as time passes, while `goToFrameAndPause` stops it and calls `show`
 * once.
 */
#include "engine/ui/Timeline.h"

#include <algorithm>

#include "engine/core/Callback.h"

namespace pearl {
namespace {

constexpr float kFramesPerSecond = 60;

}  // namespace

Timeline::Timeline(Node* layout, const std::vector<Node*>& nodes, std::vector<Clip> animations)
    : layout_(layout),
      animations_(std::move(animations)),
      player_(this, {.show = [this](const Clip& animation, float time) { show(animation, time); },
                     .started = [] {},
                     .reached = [this](const std::string& event) { callIfSet(frameEvent_, event); },
                     .ended = [this](bool) { callIfSet(lastFrame_); }}) {
    // Tracks find their node by its index here, so the order of `nodes` must be kept.
    for (Node* node : nodes) targets_.push_back({node, node->getPosition(), node->getRotation(), node->getScale()});
}

void Timeline::play(const std::string& animation, bool loop) {
    player_.play(findClip(animations_, animation), loop);
}

void Timeline::playThen(const std::string& animation, std::function<void()> then) {
    lastFrame_ = [this, then = std::move(then)] {
        // Cleared before `then` runs, so that a last-frame function set by `then` is kept.
        lastFrame_ = nullptr;
        callIfSet(then);
    };
    play(animation);
}

// Frames count through the clips laid end to end. With clips of 0.5 and 1 second, 30 and 60 frames
// long, frame 40 is frame 10 of the second. A negative frame shows the first clip's start, and one
// past the end shows the last clip's final pose.
void Timeline::goToFrameAndPause(int frame) {
    player_.stop();
    for (const Clip& animation : animations_) {
        // The 0.01 keeps a product just above a whole number, such as 30.000002, from counting as
        // 31 frames.
        const int frames = static_cast<int>(std::ceil(animation.duration * kFramesPerSecond - 0.01f));
        if (frame <= 0 || frame < frames || &animation == &animations_.back()) {
            show(animation, std::clamp(static_cast<float>(frame) / kFramesPerSecond, 0.0f, animation.duration));
            return;
        }
        frame -= frames;
    }
}

void Timeline::show(const Clip& animation, float time) {
    for (const Track& track : animation.tracks) {
        const Target& target = targets_[track.target];
        Node* node = target.node;
        if (!node) continue;
        const Pose pose = track.at(time);
        // Move and rotation are added to the rest pose and scale multiplies it: a rest scale of
        // 0.5 with a pose of 2 gives 1. Opacity and visibility replace the node's own. What the
        // pose lacks is left as it is.
        if (pose.move) node->setPosition(target.restPosition + *pose.move);
        if (pose.rotate) node->setRotation(target.restRotation + *pose.rotate);
        if (pose.scale) node->setScale(target.restScale.x * pose.scale->x, target.restScale.y * pose.scale->y);
        if (pose.opacity) node->setOpacity(*pose.opacity);
        if (pose.visible) node->setVisible(*pose.visible);
    }
}

}  // namespace pearl
