#pragma once

#include <optional>
#include <vector>

#include "engine/scene/Scene.h"

namespace pearl {

class View;

/// Runs the frames and keeps the stack of scenes.
class Director final {
public:
    static Director& get();

    /// The director starts drawing into the view, which it keeps until `shutDown`.
    void setView(View* view);
    View* getView() const { return view_; }
    /// The view's design resolution: the size of layers and scenes. Zero without a view.
    Size getVisibleSize() const;

    /// Scene changes take effect at the next frame, and the last request wins. Any may be given a `FadeTransition`.
    /// With no scene yet, `replaceScene` runs the first. Null is ignored.
    void replaceScene(Scene* scene);
    void pushScene(Scene* scene);
    /// Popping the only scene ends the director.
    void popScene();
    /// During a fade, the transition.
    Scene* getRunningScene() const { return running_; }
    bool isInTransition() const { return transition() != nullptr; }
    /// A node that is always on stage and drawn over every scene.
    Node* getOverlay();

    void setFrameInterval(float seconds) { frameInterval_ = seconds; }
    float getFrameInterval() const { return frameInterval_; }
    /// While stopped, frames do nothing; the time in between is not caught up on.
    void stopAnimation();
    void startAnimation() { animating_ = true; }
    bool isAnimating() const { return animating_; }

    /// Asks the host to leave its loop, whereupon the process exits with status 0.
    void end() { ended_ = true; }
    bool hasEnded() const { return ended_; }
    /// Releases scenes, caches and the view, and is then as new.
    void shutDown();

    /// One frame: moves, scene change, actions and schedules, drawing. A frame that is not `seen` does all of that,
    /// and lays out whatever lays out when drawn, but leaves the screen alone. The caller presents the view, unless
    /// this returns false: then the window shows that frame already.
    bool runFrame(bool seen = true);
    /// Draws the present state to the screen, letting no time pass. Returns whether the window's picture changed.
    bool drawScreen(bool seen = true);

private:
    enum class Change { Replace, Push, Pop };

    struct Request {
        Change change;
        Ref<Scene> scene;
    };

    FadeTransition* transition() const;
    float takeFrameTime();
    void changeScene(const Request& request);
    Ref<Scene> abandonTransition();
    void advanceTransition(float seconds);
    /// While the outgoing scene is still shown, readies what the incoming one's first drawing would otherwise do.
    void rehearseIncoming();
    void handOver(Scene* outgoing, Scene* incoming);

    Ref<View> view_;
    Ref<Scene> running_;
    Ref<Node> overlay_;
    std::vector<Ref<Scene>> stack_;
    std::optional<Request> request_;
    std::optional<double> lastFrame_;
    float frameInterval_ = 1.0f / 60;
    bool animating_ = true;
    bool ended_ = false;
};

}  // namespace pearl
