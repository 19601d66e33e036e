#pragma once

#include <functional>
#include <string>

#include "engine/animation/Clip.h"
#include "engine/core/Object.h"

namespace pearl {

/// Runs through a clip, frame by frame, for the object of which it is a member, while that object is awake.
class ClipPlayer final {
public:
    /// All but `show` may play another clip, stop, or let go of the owner; the rest of the frame is then dropped.
    struct Hooks {
        std::function<void(const Clip&, float time)> show;
        /// In the first frame after `play`.
        std::function<void()> started;
        std::function<void(const std::string& event)> reached;
        std::function<void(bool goesOn)> ended;
    };

    ClipPlayer(Object* owner, Hooks hooks) : owner_(owner), hooks_(std::move(hooks)) {}

    /// Shows the first pose at once. The owner keeps the clip. Null stands for one that ends in the next frame.
    void play(const Clip* clip, bool loop);
    void stop();
    bool isPlaying() const { return clip_ != nullptr; }

private:
    void advance(float seconds);
    /// False when a hook has taken over.
    bool announceEventsUpTo(float time);

    Object* owner_;
    Hooks hooks_;
    const Clip* clip_ = nullptr;
    float time_ = 0;
    std::size_t nextEvent_ = 0;
    bool loops_ = false;
    bool started_ = false;
    /// Changes with every `play` and `stop`.
    unsigned int run_ = 0;
};

}  // namespace pearl
