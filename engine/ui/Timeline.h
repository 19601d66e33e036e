#pragma once

#include <functional>
#include <string>
#include <vector>

#include "engine/animation/ClipPlayer.h"
#include "engine/scene/Node.h"

namespace pearl {

/// Plays a layout's named animations while the layout is on stage. It goes with its layout.
class Timeline final : public Object {
public:
    /// The tracks' targets count through `nodes`, which are at rest now.
    Timeline(Node* layout, const std::vector<Node*>& nodes, std::vector<Clip> animations);

    bool isAwake() const override { return layout_ && layout_->isOnStage(); }

    /// Shows the animation's first pose at once, and takes over from the one that was playing. One that the layout
    /// lacks ends at the next frame, so that whoever waits for it goes on.
    void play(const std::string& animation, bool loop = false);
    /// Plays it once, with a last-frame function that calls `then` and is gone.
    void playThen(const std::string& animation, std::function<void()> then);
    /// Shows that frame's pose at once and stops there.
    void goToFrameAndPause(int frame);
    bool isPlaying() const { return player_.isPlaying(); }

    /// Called each time the played animation ends. Either function may replace or clear itself, play another
    /// animation, or remove the layout.
    void setLastFrameFunction(std::function<void()> function) { lastFrame_ = std::move(function); }
    void setFrameEventFunction(std::function<void(const std::string& event)> function) {
        frameEvent_ = std::move(function);
    }

private:
    struct Target {
        Weak<Node> node;
        Vec2 restPosition;
        float restRotation;
        Vec2 restScale;
    };

    void show(const Clip& animation, float time);

    Weak<Node> layout_;
    std::vector<Target> targets_;
    std::vector<Clip> animations_;
    ClipPlayer player_;
    std::function<void()> lastFrame_;
    std::function<void(const std::string&)> frameEvent_;
};

}  // namespace pearl
