/*
 * Moves a clip's time on with each frame and tells the owner through hooks. A hook may call `play`
 * or `stop`, and both change `run_`, so the code compares it after a hook before it goes on. The
 * pose is shown before its events are announced, and `ended` comes last.
 */
#include "engine/animation/ClipPlayer.h"

#include <algorithm>

#include "engine/core/Scheduler.h"

namespace pearl {
namespace {

constexpr std::string_view kTask = "clip player";
/// Keeps the rounding of summed frame times from costing a frame.
constexpr float kSlack = 1e-4f;

}  // namespace

void ClipPlayer::play(const Clip* clip, bool loop) {
    static const Clip kNothing;
    ++run_;
    clip_ = clip ? clip : &kNothing;
    loops_ = clip && loop;
    time_ = 0;
    nextEvent_ = 0;
    started_ = false;
    hooks_.show(*clip_, 0);
    Scheduler::get().everyFrame(owner_, kTask, [this](float seconds) { advance(seconds); });
}

void ClipPlayer::stop() {
    ++run_;
    clip_ = nullptr;
    Scheduler::get().cancel(owner_, kTask);
}

void ClipPlayer::advance(float seconds) {
    // Keeps the owner, and this player inside it, alive until the frame is done, even if a hook
    // lets go of it.
    const Ref<Object> alive = owner_;
    if (!std::exchange(started_, true)) {
        const unsigned int run = run_;
        hooks_.started();
        if (run != run_) return;
    }

    const float duration = clip_->duration;
    time_ += seconds;
    const bool atEnd = time_ + kSlack >= duration;
    const float shown = atEnd ? duration : time_;
    hooks_.show(*clip_, shown);
    if (!announceEventsUpTo(shown) || !atEnd) return;

    if (loops_) {
        // Carries the surplus into the next round: at 2.3 of 2 seconds it goes on from 0.3.
        time_ = duration > 0 ? std::fmod(std::max(time_ - duration, 0.0f), duration) : 0;
        nextEvent_ = 0;
        hooks_.show(*clip_, time_);
    } else {
        stop();
    }
    hooks_.ended(loops_);
}

bool ClipPlayer::announceEventsUpTo(float time) {
    const unsigned int run = run_;
    const auto& events = clip_->events;
    while (run == run_ && nextEvent_ < events.size() && events[nextEvent_].time <= time + kSlack) {
        hooks_.reached(events[nextEvent_++].name);
    }
    return run == run_;
}

}  // namespace pearl
