/*
 * Steps the engine frame by frame on a counted clock and plays touches into it. The constructor
 * installs the clock and the listeners that fill the records of sounds and log lines, and the
 * destructor takes them out again. Gestures, waits and stages advance time through runFrames, so
 * one place decides what runs a frame. Drawing is apart from stepping: readScreen and snapshot
 * draw on demand. A view must be opened before frames are run or the screen is read.
 */
#include "tests/support/Driver.h"

#include <algorithm>
#include <atomic>

#include "engine/core/Clock.h"
#include "engine/core/Random.h"
#include "engine/input/Events.h"
#include "engine/platform/View.h"
#include "engine/render/Renderer.h"
#include "engine/scene/Director.h"

namespace pearl {
namespace {

// Rounds up to whole frames. The 0.01 absorbs float error: 0.3 s comes to about 18 frames, and a
// quotient a hair above 18 would otherwise become 19. Zero seconds give zero frames.
int framesIn(float seconds) {
    return static_cast<int>(std::ceil(seconds / Driver::kFrame - 0.01f));
}

}  // namespace

class Driver::VirtualClock final : public Clock {
public:
    void nextFrame() { ++frames_; }

    // Divided from a whole count rather than summed, so no rounding error builds up over a long
    // run: 90 frames are exactly 1.5 s.
    double steadySeconds() override { return static_cast<double>(frames_) / 60; }

    /// Creeps on with every reading, as a real clock does.
    std::int64_t wallMicroseconds() override { return kStart + frames_ * 1'000'000 / 60 + ++readings_; }

private:
    /// Noon on the first of June 2025.
    static constexpr std::int64_t kStart = 1'748'779'200'000'000;

    // Atomic, so that another thread can read the clock while a frame is being counted.
    std::atomic<std::int64_t> frames_ = 0;
    std::atomic<std::int64_t> readings_ = 0;
};

Driver::Driver() : clock_(std::make_unique<VirtualClock>()) {
    // Set before openWindow creates a view; the last argument replaces a value that the
    // environment already has.
    setenv("SDL_VIDEODRIVER", "offscreen", 1);
    setenv("SDL_AUDIODRIVER", "dummy", 1);
    Clock::replace(clock_.get());
    Random::seed(1);
    AudioPlayer::get().setListener([this](const AudioPlayer::Started& sound) { sounds_.push_back(sound); });
    // Lines may come from other threads, hence the lock. An error goes into both lists, so
    // forgetLog does not hide it from takeErrors.
    Log::setListener([this](const Log::Line& line) {
        const std::lock_guard lock(logMutex_);
        logged_.push_back(line.text);
        if (line.level == Log::Level::Error) errors_.push_back(line.text);
    });
}

Driver::~Driver() {
    // Shut down while the clock and both listeners are still in place. They hold pointers into
    // this driver, so they must be gone before its members are destroyed.
    Director::get().shutDown();
    AudioPlayer::get().close();
    AudioPlayer::get().setListener({});
    Log::setListener({});
    Clock::replace(nullptr);
}

void Driver::openWindow(Size size) {
    View* view = View::create("Pearl & Ribbon", size);
    if (!view) throw std::runtime_error("no GL context");
    Director::get().setView(view);
}

Scene* Driver::openStage(Size size) {
    // A view of the right size is kept and only the scene is replaced.
    if (Director::get().getVisibleSize() != size) {
        Director::get().shutDown();
        openWindow(size);
    }
    Director::get().replaceScene(Scene::create());
    runFrames();
    return Director::get().getRunningScene();
}

void Driver::runFrames(int count) {
    for (; count > 0; --count) {
        // Time moves first, so the frame already sees its new time.
        clock_->nextFrame();
        if (frameRunner_) {
            frameRunner_();
        } else {
            Director::get().runFrame(false);
        }
    }
}

void Driver::runFor(float seconds) {
    runFrames(framesIn(seconds));
}

bool Driver::runUntil(const std::function<bool()>& done, float limit) {
    // The condition is asked before the first frame and once more after the last. A limit of 20 s
    // is 1200 frames, and a limit of zero asks once without running any.
    for (int frames = framesIn(limit); !done(); --frames) {
        if (frames == 0) return false;
        runFrames();
    }
    return true;
}

void Driver::press(Vec2 location, long finger) {
    // Remembered as the start of a later slideTo. The entry stays after release, so getFinger
    // still answers.
    fingers_[finger] = location;
    Events::get().fingerDown(finger, location);
    runFrames();
}

void Driver::release(long finger) {
    Events::get().fingerUp(finger);
    runFrames();
}

void Driver::pressBack() {
    Events::get().keyDown(kBackKey);
    Events::get().keyUp(kBackKey);
    runFrames();
}

void Driver::slideTo(Vec2 location, float seconds, long finger) {
    // The target is stored before the first step, so getFinger gives the end of the slide while it
    // is still under way.
    const Vec2 from = std::exchange(fingers_[finger], location);
    // At least one step, so that a slide of zero seconds still arrives. In 0.3 s there are 18
    // steps, and the last lerps by 18/18, exactly onto the target.
    const int steps = std::max(framesIn(seconds), 1);
    for (int step = 1; step <= steps; ++step) {
        Events::get().fingerMoved(finger, lerp(from, location, static_cast<float>(step) / static_cast<float>(steps)));
        runFrames();
    }
}

void Driver::tap(Vec2 location) {
    // Four frames in all: one after the press, two held, one after the release.
    hold(location, 2 * kFrame);
}

void Driver::tap(const Node* node) {
    if (!node) throw std::invalid_argument("there is no such node to tap");
    tap(node->getWorldBounds().center());
}

void Driver::hold(Vec2 location, float seconds) {
    press(location);
    runFor(seconds);
    release();
}

void Driver::drag(Vec2 from, Vec2 to, float seconds) {
    press(from);
    slideTo(to, seconds);
    release();
}

Image Driver::readScreen() {
    Director& director = Director::get();
    director.drawScreen();
    Renderer::get().beginScreen(director.getView()->getViewport(), director.getVisibleSize());
    Image screen = Renderer::get().readPixels();
    Renderer::get().endPass();
    return screen;
}

Color Driver::readPixel(Vec2 location) {
    const Image screen = readScreen();
    // The image may have more pixels than the view has units. With 1280 pixels across 640 units,
    // (10, 20) is read at (20, 40); the ratio of the widths serves both axes.
    return pixelAt(screen, location * (screen.getSize().width / Director::get().getVisibleSize().width));
}

void Driver::snapshot(const std::string& name) {
    const char* folder = std::getenv("PEARL_SNAPSHOTS");
    if (!folder) {
        // Drawn even when nothing is saved, so that a GL error from drawing can still reach
        // takeErrors.
        if (!framesDrawn_) Director::get().drawScreen();
        return;
    }
    std::filesystem::create_directories(folder);
    const Image screen = readScreen();
    screen.save(formatted("%s/%dx%d-%02d-%s.png", folder, screen.getWidth(), screen.getHeight(), ++snapshots_, name));
}

int Driver::countSounds(std::string_view part) const {
    return static_cast<int>(std::ranges::count_if(sounds_, [part](auto& sound) { return contains(sound.path, part); }));
}

bool Driver::hasLogged(std::string_view part) const {
    const std::lock_guard lock(logMutex_);
    return std::ranges::any_of(logged_, [part](const std::string& line) { return contains(line, part); });
}

void Driver::forgetLog() {
    const std::lock_guard lock(logMutex_);
    logged_.clear();
}

std::vector<std::string> Driver::takeErrors() {
    const std::lock_guard lock(logMutex_);
    if (const unsigned int error = Renderer::get().takeGlError()) errors_.push_back(formatted("GL error %#x", error));
    return std::exchange(errors_, {});
}

Color pixelAt(const Image& image, Vec2 location) {
    // Floored before the cast, since a cast alone would turn -0.5 into column 0 instead of -1,
    // which is outside.
    const int column = static_cast<int>(std::floor(location.x));
    // Rows count from the top, locations from the bottom. In an image 960 high, y = 0 is row 959,
    // and y = 960 gives row -1 and so transparent.
    const int row = image.getHeight() - 1 - static_cast<int>(std::floor(location.y));
    return image.isInside(column, row) ? image.at(column, row) : kTransparent;
}

}  // namespace pearl
