#pragma once

namespace pearl {

/// Bits for each part of the window's frame buffer.
struct FramebufferFormat {
    int red = 8, green = 8, blue = 8, alpha = 8, depth = 24, stencil = 8;
};

/// The game as the platform sees it. Constructing one makes it the current application.
class Application {
public:
    /// Null before there is one.
    static Application* current();

    Application();
    Application(const Application&) = delete;
    Application& operator=(const Application&) = delete;
    virtual ~Application();

    /// Asked when the view is about to be made.
    virtual FramebufferFormat getFramebufferFormat() const { return {}; }
    /// Sets the game up and runs its first scene.
    virtual bool onLaunch() = 0;
    virtual void onEnterBackground() = 0;
    virtual void onEnterForeground() = 0;
};

}  // namespace pearl
