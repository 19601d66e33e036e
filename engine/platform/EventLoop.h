#pragma once

#include "engine/core/Geometry.h"

union SDL_Event;

namespace pearl {

class Application;
class View;

/// Runs the director's frames in the window, and turns what happens to the window into touches, keys and trips to
/// the background.
class EventLoop final {
public:
    EventLoop(Application& application, View& view) : application_(application), view_(view) {}

    /// Returns when the director has ended. Sleeps between frames, and for as long as the window is minimised.
    void run();
    /// Handles everything that the window has reported since the last call.
    void pollEvents();

private:
    enum class Phase { Down, Moved, Up };

    void handle(const SDL_Event& event);
    void handleWindow(const SDL_Event& event);
    void handleKey(const SDL_Event& event);
    void handleMouse(Phase phase, unsigned int mouse, int x, int y);
    void handleFinger(Phase phase, const SDL_Event& event);
    /// `share` is of the window's width and height, from its top left.
    void touch(Phase phase, long finger, Vec2 share);
    void setInBackground(bool inBackground);

    Application& application_;
    View& view_;
    bool inBackground_ = false;
};

}  // namespace pearl
