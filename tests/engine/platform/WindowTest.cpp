/*
 * Pushes made-up SDL events into the queue and checks what reaches the game. openLetterboxed must
 * come before send: it opens the stage, sets the handlers that write to heard_ and builds the
 * loop. send then queues events, polls them, runs frames and returns what was heard. In the
 * letterboxed window a unit is half a pixel and y counts from the bottom, so the pixel x, y is the
 * unit (x - 320) * 2, 960 - y * 2.
 */
#include <SDL.h>

#include "engine/core/Scheduler.h"
#include "engine/input/Events.h"
#include "engine/platform/Application.h"
#include "engine/platform/EventLoop.h"
#include "engine/platform/View.h"
#include "engine/scene/Director.h"
#include "tests/support/EngineTest.h"

namespace pearl {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

/// Plays the desktop's part by SDL's event queue, and the game's by noting what it hears.
class WindowTest : public EngineTest, public Application {
protected:
    // The handlers in the shared Events write to heard_, so touches are cancelled here, while that
    // member still exists.
    ~WindowTest() override { Events::get().cancelTouches(); }

    bool onLaunch() override { return true; }
    void onEnterBackground() override { heard_.emplace_back("background"); }
    void onEnterForeground() override { heard_.emplace_back("foreground"); }

    /// A frame of 720 by 960 units in 360 by 480 pixels, between bars that are 320 pixels wide.
    void openLetterboxed() {
        Scene* stage = openStage({1000, 480});
        view().setDesignResolution(kTablet);
        const auto noting = [this](const char* what) {
            return [this, what](Touch* touch) {
                heard_.push_back(formatted("%s %.0f,%.0f", what, touch->getLocation().x, touch->getLocation().y));
                return true;
            };
        };
        Events::get().onTouch(stage, {.began = noting("down"),
                                      .moved = noting("moved"),
                                      .ended = noting("up"),
                                      .cancelled = noting("cancelled")});
        Events::get().onKey(stage,
                            {.released = [this](int key) { heard_.emplace_back(key == kBackKey ? "back" : "key"); }});
        loop_.emplace(*this, view());
        // Whatever opening the window has queued is thrown away, so that the first send hears only
        // its own events.
        SDL_PumpEvents();
        SDL_FlushEvents(SDL_FIRSTEVENT, SDL_LASTEVENT);
    }

    std::vector<std::string> send(std::initializer_list<SDL_Event> events) {
        for (SDL_Event event : events) SDL_PushEvent(&event);
        loop_->pollEvents();
        // Moves wait for the frame or for the end of their own touch, so another finger's up can
        // be heard before them.
        runFrames();
        return std::exchange(heard_, {});
    }

    static View& view() { return *Director::get().getView(); }

    std::optional<EventLoop> loop_;
    std::vector<std::string> heard_;
};

SDL_Event button(Uint32 type, int x, int y, Uint8 number = SDL_BUTTON_LEFT, Uint32 mouse = 0) {
    return {.button = {type, 0, 0, mouse, number, 0, 1, 0, x, y}};
}

SDL_Event motion(int x, int y) {
    return {.motion = {SDL_MOUSEMOTION, 0, 0, 0, 0, x, y, 0, 0}};
}

// SDL gives a finger's place as a share of the window, from 0 to 1, and not in pixels.
SDL_Event finger(Uint32 type, SDL_FingerID number, float x, float y) {
    return {.tfinger = {type, 0, 1, number, x, y, 0, 0, 1, 0}};
}

SDL_Event keyUp(SDL_Scancode place, SDL_Keycode symbol) {
    return {.key = {SDL_KEYUP, 0, 0, SDL_RELEASED, 0, 0, 0, {place, symbol, 0, 0}}};
}

SDL_Event window(Uint8 change) {
    return {.window = {SDL_WINDOWEVENT, 0, 0, change, 0, 0, 0, 0, 0}};
}

TEST_F(WindowTest, OnlyAShapeThatNoPhoneOrTabletHasIsLetterboxed) {
    // The last case is held to the tall phone's shape: 180 * 1387 / 640 is about 390, which leaves
    // (1000 - 390) / 2 = 305 below and above.
    const std::pair<Size, Rect> cases[] = {{kTablet, {0, 0, 720, 960}},
                                           {kTallPhone, {0, 0, 640, 1387}},
                                           {{1000, 480}, {320, 0, 360, 480}},
                                           {{180, 1000}, {0, 305, 180, 390}}};
    for (const auto& [size, viewport] : cases) {
        openStage(size);
        EXPECT_EQ(view().getViewport(), viewport) << size;
    }
}

TEST_F(WindowTest, TheMouseTouchesWhatItPointsAtAlsoAfterResizing) {
    openLetterboxed();
    EXPECT_THAT(send({button(SDL_MOUSEBUTTONDOWN, 330, 20), motion(400, 100), motion(500, 240)}),
                ElementsAre("down 20,920", "moved 360,480"));
    // The release lies right of the frame, where x would be 1340, and is held to the edge at 720.
    EXPECT_THAT(send({button(SDL_MOUSEBUTTONUP, 990, 240)}), ElementsAre("moved 720,480", "up 720,480"));
    // Pixel 310 lies in the left bar, so no touch begins there, and the move and release that
    // follow are ignored.
    EXPECT_THAT(send({button(SDL_MOUSEBUTTONDOWN, 310, 20), motion(400, 100), button(SDL_MOUSEBUTTONUP, 400, 100),
                      button(SDL_MOUSEBUTTONDOWN, 400, 100, SDL_BUTTON_RIGHT)}),
                IsEmpty());

    SDL_SetWindowSize(SDL_GL_GetCurrentWindow(), 180, 440);
    EXPECT_EQ(view().getViewport(), (Rect{0, 100, 180, 240}));
    // A unit is now a quarter of a pixel and the frame begins at 100: 45 * 4 = 180, and 960 - 10 *
    // 4 = 920.
    EXPECT_THAT(send({button(SDL_MOUSEBUTTONDOWN, 45, 110)}), ElementsAre("down 180,920"));
}

TEST_F(WindowTest, FingersAreToldApartAndTheirEchoAsAMouseIsNoTouch) {
    openLetterboxed();
    EXPECT_THAT(send({finger(SDL_FINGERDOWN, 0, 0.5f, 0.25f),
                      button(SDL_MOUSEBUTTONDOWN, 500, 120, SDL_BUTTON_LEFT, SDL_TOUCH_MOUSEID),
                      finger(SDL_FINGERDOWN, 1, 0.4f, 0.75f), finger(SDL_FINGERMOTION, 1, 0.6f, 0.75f),
                      finger(SDL_FINGERUP, 0, 0.5f, 0.25f)}),
                ElementsAre("down 360,720", "down 160,240", "up 360,720", "moved 560,240"));
}

TEST_F(WindowTest, OnlyEscapeIsTheBackKey) {
    openLetterboxed();
    // The C key's scancode has the same number as kBackKey, so a scancode passed on as it is would
    // make C go back.
    static_assert(SDL_SCANCODE_C == kBackKey);
    EXPECT_THAT(send({keyUp(SDL_SCANCODE_ESCAPE, SDLK_ESCAPE), keyUp(SDL_SCANCODE_C, SDLK_c)}),
                ElementsAre("back", "key"));
}

TEST_F(WindowTest, MinimisingCancelsTouchesAndIsOneTripToTheBackground) {
    openLetterboxed();
    // Hiding and minimising are two events of one trip, so the game hears "background" once, and
    // the press after them goes unheard.
    EXPECT_THAT(send({button(SDL_MOUSEBUTTONDOWN, 500, 240), window(SDL_WINDOWEVENT_HIDDEN),
                      window(SDL_WINDOWEVENT_MINIMIZED), button(SDL_MOUSEBUTTONDOWN, 500, 240)}),
                ElementsAre("down 360,480", "cancelled 360,480", "background"));
    EXPECT_THAT(send({window(SDL_WINDOWEVENT_SHOWN), window(SDL_WINDOWEVENT_RESTORED)}), ElementsAre("foreground"));
}

TEST_F(WindowTest, TheLoopRunsFramesUntilTheWindowIsClosed) {
    openLetterboxed();
    // The task runs within one of the loop's own frames, so the quit arrives while run is going
    // and makes it return.
    Scheduler::get().runOnMainThread([] {
        SDL_Event close{.type = SDL_QUIT};
        SDL_PushEvent(&close);
    });
    loop_->run();
    EXPECT_TRUE(Director::get().hasEnded());
}

}  // namespace
}  // namespace pearl
