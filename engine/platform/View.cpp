/*
 * Opens a window with an OpenGL ES 2 context through SDL and works out where a frame of fixed
 * shape lies in it. The context's attributes are set before the window is made, and the window and
 * context then pass to the view, whose destructor frees them. The frame's shape is settled once,
 * from the requested size, while the viewport is fitted anew to the current pixels at each call,
 * so a resize needs no notice here.
 */
#include "engine/platform/View.h"

#include <SDL.h>

#include <algorithm>

#include "engine/core/Log.h"
#include "engine/platform/Application.h"

namespace pearl {
namespace {

/// Width over height.
constexpr float kWidestShape = 3 / 4.0f;
constexpr float kNarrowestShape = 9 / 19.5f;

bool startVideo() {
    // SDL learns what the processor can do at the first question. If two threads that decode pictures ask that one
    // together, it may lose part of the answer for good, and then can convert no sound.
    SDL_HasSSE2();
    return SDL_WasInit(SDL_INIT_VIDEO) || SDL_InitSubSystem(SDL_INIT_VIDEO) == 0;
}

// Must run before `SDL_CreateWindow`, which picks the window's pixel format by these attributes.
// The sizes in bits are minimums, so the context may have more.
void requestContext(const FramebufferFormat& format) {
    const std::pair<SDL_GLattr, int> attributes[] = {
        {SDL_GL_CONTEXT_PROFILE_MASK, SDL_GL_CONTEXT_PROFILE_ES},
        {SDL_GL_CONTEXT_MAJOR_VERSION, 2},
        {SDL_GL_CONTEXT_MINOR_VERSION, 0},
        {SDL_GL_RED_SIZE, format.red},
        {SDL_GL_GREEN_SIZE, format.green},
        {SDL_GL_BLUE_SIZE, format.blue},
        {SDL_GL_ALPHA_SIZE, format.alpha},
        {SDL_GL_DEPTH_SIZE, format.depth},
        {SDL_GL_STENCIL_SIZE, format.stencil},
    };
    for (const auto& [attribute, value] : attributes) SDL_GL_SetAttribute(attribute, value);
}

// At least one pixel each way, so that a drawable of 0 by 0 still gives a size that can be divided
// by.
Size wholeSize(int width, int height) {
    return {static_cast<float>(std::max(width, 1)), static_cast<float>(std::max(height, 1))};
}

// The smaller of the two scales wins, so nothing sticks out of `room`: 640 by 960 in 1000 by 1200
// could grow 1.5625 or 1.25 times, and becomes 800 by 1200.
Size fitted(Size shape, Size room) {
    const Size size = shape * std::min(room.width / shape.width, room.height / shape.height);
    return wholeSize(static_cast<int>(std::lround(size.width)), static_cast<int>(std::lround(size.height)));
}

}  // namespace

View* View::create(const std::string& title, Size windowSize) {
    SDL_Window* window = nullptr;
    if (startVideo()) {
        const Application* application = Application::current();
        requestContext(application ? application->getFramebufferFormat() : FramebufferFormat{});
        // Loaded once more than it is unloaded: a GL driver that is unloaded leaks what it has cached.
        [[maybe_unused]] static const int pinned = SDL_GL_LoadLibrary(nullptr);
        window = SDL_CreateWindow(title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED,
                                  static_cast<int>(windowSize.width), static_cast<int>(windowSize.height),
                                  SDL_WINDOW_OPENGL | SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI);
    }
    if (SDL_GLContext context = window ? SDL_GL_CreateContext(window) : nullptr) {
        return make<View>(window, context, windowSize);
    }
    // Logged before the window is destroyed, as that call may replace SDL's error text.
    Log::error("The game cannot open a window with OpenGL ES 2 (%s).", SDL_GetError());
    if (window) SDL_DestroyWindow(window);
    return nullptr;
}

// A window of 1000 by 1000 has the shape 1, which is clamped to 0.75, so its frame is 750 by 1000.
// One of 640 by 960 lies within the limits and keeps its size.
View::View(SDL_Window* window, void* context, Size windowSize)
    : window_(window),
      context_(context),
      frameSize_(
          fitted({std::clamp(windowSize.width / windowSize.height, kNarrowestShape, kWidestShape), 1}, windowSize)),
      design_(frameSize_) {
    // Acts on the current context, which `SDL_GL_CreateContext` has just made this one. Swaps then
    // wait for the display's refresh.
    SDL_GL_SetSwapInterval(1);
}

View::~View() {
    SDL_GL_DeleteContext(context_);
    SDL_DestroyWindow(window_);
}

Rect View::getViewport() const {
    const Size pixels = getPixelSize();
    const Size size = fitted(frameSize_, pixels);
    // An odd remainder is split unevenly, to start on a whole pixel: 201 spare columns give a
    // margin of 100, not 100.5.
    const Vec2 margin = pixels.center() - size.center();
    return Rect::from({std::floor(margin.x), std::floor(margin.y)}, size);
}

void View::present() {
    SDL_GL_SwapWindow(window_);
}

Size View::getPixelSize() const {
    int width = 0;
    int height = 0;
    SDL_GL_GetDrawableSize(window_, &width, &height);
    return wholeSize(width, height);
}

}  // namespace pearl
