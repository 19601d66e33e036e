#pragma once

#include <functional>
#include <string>

#include "engine/core/Object.h"

namespace pearl {

/// Plays a layout's named animations while the layout is on stage. It goes with its layout.
class Timeline final : public Object {
public:
    /// Shows the animation's first pose at once, and takes over from the one that was playing. One that the layout
    /// lacks ends at the next frame, so that whoever waits for it goes on.
    void play(const std::string& animation, bool loop = false);
    /// Shows that frame's pose at once and stops there.
    void goToFrameAndPause(int frame);
    bool isPlaying() const;

    /// Called each time the played animation ends. Either function may replace or clear itself, play another
    /// animation, or remove the layout.
    void setLastFrameFunction(std::function<void()> function);
    void setFrameEventFunction(std::function<void(const std::string& event)> function);
};

}  // namespace pearl
