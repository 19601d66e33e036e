/*
 * Drives the game from SDL's events: each pass of `run` handles what is waiting, lets the director
 * make a frame and sleeps until the next beat. Mouse and fingers both arrive at `touch` as shares
 * of the window, with y downwards, and leave it for `Events` in design coordinates. In the
 * background no frames are made, touches and keys are dropped, and the loop sleeps until an event
 * comes.
 */
#include "engine/platform/EventLoop.h"

#include <SDL.h>

#include <algorithm>
#include <chrono>
#include <limits>
#include <thread>

#include "engine/audio/AudioPlayer.h"
#include "engine/input/Events.h"
#include "engine/platform/Application.h"
#include "engine/platform/View.h"
#include "engine/render/Renderer.h"
#include "engine/scene/Director.h"

namespace pearl {
namespace {

using SteadyClock = std::chrono::steady_clock;

/// No touch screen gives a finger this number.
constexpr long kMouseFinger = std::numeric_limits<long>::min();
/// Keeps the other keys' codes clear of the back key's.
constexpr int kFirstUnnamedKey = 1000;

// Takes either SDL measure, as window units and pixels differ on dense screens. A size of 0
// becomes 1, because `handleMouse` divides by it.
Size measureWindow(void (*measure)(SDL_Window*, int*, int*)) {
    int width = 0;
    int height = 0;
    measure(SDL_GL_GetCurrentWindow(), &width, &height);
    return {static_cast<float>(std::max(width, 1)), static_cast<float>(std::max(height, 1))};
}

SteadyClock::duration frameInterval() {
    const std::chrono::duration<float> seconds(Director::get().getFrameInterval());
    return std::chrono::duration_cast<SteadyClock::duration>(seconds);
}

}  // namespace

void EventLoop::run() {
    Director& director = Director::get();
    SteadyClock::time_point due = SteadyClock::now();
    for (pollEvents(); !director.hasEnded(); pollEvents()) {
        if (inBackground_) {
            // Given null, SDL waits without taking the event from the queue, so the `pollEvents`
            // that follows `continue` still handles it.
            SDL_WaitEvent(nullptr);
            continue;
        }
        // A frame that shows nothing new is not presented, but the beat goes on.
        if (director.isAnimating() && director.runFrame()) view_.present();
        // A late frame moves the beat, so that no burst of frames follows it.
        due = std::max(due + frameInterval(), SteadyClock::now());
        // With a beat at 100 ms and an interval of 16, a frame done at 110 sleeps until 116. One
        // done at 140 does not sleep, and the next beat counts from 140.
        std::this_thread::sleep_until(due);
    }
}

// Asks the director before each event, so nothing more is handled once one of them has ended the
// game.
void EventLoop::pollEvents() {
    SDL_Event event;
    while (!Director::get().hasEnded() && SDL_PollEvent(&event)) handle(event);
}

void EventLoop::handle(const SDL_Event& event) {
    switch (event.type) {
        case SDL_QUIT: return Director::get().end();
        case SDL_WINDOWEVENT: return handleWindow(event);
        case SDL_KEYDOWN:
        case SDL_KEYUP: return handleKey(event);
        case SDL_MOUSEBUTTONDOWN:
        case SDL_MOUSEBUTTONUP:
            if (event.button.button != SDL_BUTTON_LEFT) return;
            return handleMouse(event.type == SDL_MOUSEBUTTONDOWN ? Phase::Down : Phase::Up, event.button.which,
                               event.button.x, event.button.y);
        // Movement without a button passes too; `fingerMoved` ignores it, as the mouse's finger is
        // not down.
        case SDL_MOUSEMOTION: return handleMouse(Phase::Moved, event.motion.which, event.motion.x, event.motion.y);
        case SDL_FINGERDOWN: return handleFinger(Phase::Down, event);
        case SDL_FINGERMOTION: return handleFinger(Phase::Moved, event);
        case SDL_FINGERUP: return handleFinger(Phase::Up, event);
        default: return;
    }
}

void EventLoop::handleWindow(const SDL_Event& event) {
    switch (event.window.event) {
        case SDL_WINDOWEVENT_EXPOSED:
        case SDL_WINDOWEVENT_SIZE_CHANGED: return Renderer::get().forgetScreen();
        case SDL_WINDOWEVENT_MINIMIZED:
        case SDL_WINDOWEVENT_HIDDEN: return setInBackground(true);
        case SDL_WINDOWEVENT_RESTORED:
        case SDL_WINDOWEVENT_MAXIMIZED:
        case SDL_WINDOWEVENT_SHOWN: return setInBackground(false);
        default: return;
    }
}

void EventLoop::handleKey(const SDL_Event& event) {
    // A key held down makes SDL repeat its event, but handlers hear one press.
    if (event.key.repeat || inBackground_) return;
    const SDL_Keysym& symbol = event.key.keysym;
    const bool isBack = symbol.sym == SDLK_ESCAPE || symbol.sym == SDLK_AC_BACK;
    // Scancode 4, for example, becomes 1004, well clear of `kBackKey`.
    const int key = isBack ? kBackKey : kFirstUnnamedKey + symbol.scancode;
    if (event.type == SDL_KEYDOWN) {
        Events::get().keyDown(key);
    } else {
        Events::get().keyUp(key);
    }
}

/// SDL echoes the first finger as a mouse, and may echo the mouse as a finger. Neither echo is a touch.
void EventLoop::handleMouse(Phase phase, unsigned int mouse, int x, int y) {
    if (mouse == SDL_TOUCH_MOUSEID) return;
    // Mouse positions are in window units, not pixels: 400 in a window 800 wide gives 0.5, the
    // same kind of share that SDL reports for fingers.
    const Size window = measureWindow(SDL_GetWindowSize);
    touch(phase, kMouseFinger, {static_cast<float>(x) / window.width, static_cast<float>(y) / window.height});
}

void EventLoop::handleFinger(Phase phase, const SDL_Event& event) {
    const SDL_TouchFingerEvent& finger = event.tfinger;
    if (finger.touchId != SDL_MOUSE_TOUCHID) touch(phase, finger.fingerId, {finger.x, finger.y});
}

/// As on a phone, no touch is ever off the frame: one that starts in the letterbox's bars is none, and one that
/// strays into them slides along the edge.
void EventLoop::touch(Phase phase, long finger, Vec2 share) {
    if (inBackground_) return;
    const Size pixels = measureWindow(SDL_GL_GetDrawableSize);
    const Rect viewport = view_.getViewport();
    const Size design = view_.getDesignResolution();
    // Takes off the bars, then scales, with y turned to count from the bottom. For 1000 by 800
    // pixels, a viewport of 800 by 800 at (100, 0) and a design of 400 by 400, the share (0.5,
    // 0.25) gives (200, 300).
    const Vec2 exact{(share.x * pixels.width - viewport.x) * design.width / viewport.width,
                     ((1 - share.y) * pixels.height - viewport.y) * design.height / viewport.height};
    const Vec2 location{std::clamp(exact.x, 0.0f, design.width), std::clamp(exact.y, 0.0f, design.height)};

    Events& events = Events::get();
    if (phase == Phase::Down) {
        // Clamping changes only places outside the viewport, so a difference means a landing in
        // the bars. `Events` then never learns of the finger, and ignores its later moves and its
        // lifting.
        if (location == exact) events.fingerDown(finger, location);
        return;
    }
    // Lifting also stores its place as a move, which `fingerUp` delivers before the end.
    events.fingerMoved(finger, location);
    if (phase == Phase::Up) events.fingerUp(finger);
}

void EventLoop::setInBackground(bool inBackground) {
    // Several window events may tell of one change, such as minimized and hidden; the application
    // hears of it once.
    if (inBackground == inBackground_) return;
    inBackground_ = inBackground;
    if (inBackground) {
        // Fingers lifted in the background are not reported to `Events`, so touches still held
        // would otherwise stay down after the return.
        Events::get().cancelTouches();
        application_.onEnterBackground();
    } else {
        application_.onEnterForeground();
    }
    AudioPlayer::get().setSuspended(inBackground);
}

}  // namespace pearl
