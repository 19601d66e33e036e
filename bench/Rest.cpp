#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <functional>
#include <sstream>
#include <stdexcept>
#include <string_view>
#include <thread>

#include "bench/Figures.h"
#include "bench/Measure.h"
#include "bench/Program.h"
#include "engine/core/Color.h"
#include "engine/core/Format.h"
#include "engine/core/Geometry.h"
#include "tests/support/Sandbox.h"

namespace pearl {
namespace {

using namespace std::chrono_literals;

constexpr int kWidth = 640;
constexpr int kHeight = 960;

struct Pixel {
    int x;
    int y;
    Color color;
};

/// A few pixels of things that stand still, that no other scene has in those places. From the top left corner.
using Look = std::vector<Pixel>;
const Look kTitle{{290, 830, {92, 206, 130}}, {350, 860, {67, 187, 106}}};
const Look kReception{{45, 655, {248, 206, 84}}, {600, 700, {239, 226, 241}}};
const Look kOpenBar{{150, 25, {173, 40, 102}}, {252, 95, {57, 158, 140}}};
const Look kMap{{60, 230, {67, 144, 184}}, {165, 240, {110, 215, 154}}};

constexpr Vec2 kPlayButton{320, 845};
constexpr Vec2 kBarButton{62, 62};
constexpr Vec2 kMapInBar{252, 60};

/// The pendant designer is opened from the necklace's step of designs, whose button is a palette. There the player
/// picks a frame, turns both wheels and takes a paint, as a round does.
const Look kNecklaceDesigns{{140, 700, {230, 179, 130}}, {30, 740, {168, 106, 18}}};
const Look kPendantDesigner{{150, 250, {53, 160, 157}}, {130, 470, {54, 145, 147}}};
constexpr Vec2 kNextButton{578, 60};
constexpr Vec2 kDesignerButton{90, 720};
constexpr Vec2 kDoneButton{578, 60};
constexpr Vec2 kHeartFrame{444, 880};
constexpr Vec2 kPinkPaint{418, 670};
struct Flick {
    Vec2 from;
    Vec2 to;
};
constexpr Flick kWheelFlicks[] = {{{60, 330}, {60, 450}}, {{580, 330}, {580, 450}}};

/// What a command prints; with `strict`, an error when it fails.
std::string outputOf(const std::string& command, bool strict = true) {
    FILE* pipe = popen(command.c_str(), "r");
    if (!pipe) throw std::runtime_error("cannot run " + command);
    std::string output;
    char buffer[1 << 16];
    for (std::size_t read; (read = std::fread(buffer, 1, sizeof buffer, pipe)) > 0;) output.append(buffer, read);
    if (pclose(pipe) != 0 && strict) throw std::runtime_error("this has failed: " + command);
    return output;
}

constexpr auto kWindowLimit = 60s;
constexpr auto kSceneLimit = 60s;
constexpr auto kPoll = 250ms;

/// A program started from here, which ends with this object, and which this object alone waits for.
class Child final {
public:
    explicit Child(pid_t pid) : pid_(pid) {}
    Child(const Child&) = delete;
    Child& operator=(const Child&) = delete;
    /// Asks it to end as a window manager would, and makes it when it does not.
    ~Child() {
        if (hasEnded()) return;
        kill(pid_, SIGTERM);
        for (const auto deadline = std::chrono::steady_clock::now() + 10s; !hasEnded();) {
            if (std::chrono::steady_clock::now() > deadline) kill(pid_, SIGKILL);
            std::this_thread::sleep_for(kPoll);
        }
    }

    pid_t getPid() const { return pid_; }

    /// Throws when it has ended.
    void requireRunning(std::string_view when) {
        if (!hasEnded()) return;
        throw std::runtime_error(WIFSIGNALED(status_)
                                     ? formatted("the game has been ended %s by signal %d", when, WTERMSIG(status_))
                                     : formatted("the game has ended %s, with status %d", when, WEXITSTATUS(status_)));
    }

private:
    bool hasEnded() {
        ended_ = ended_ || waitpid(pid_, &status_, WNOHANG) == pid_;
        return ended_;
    }

    pid_t pid_;
    bool ended_ = false;
    int status_ = 0;
};

/// The game's executable in a window of the display.
class Game final {
public:
    Game() : child_(startBeside("pearl-and-ribbon", {"--size", formatted("%dx%d", kWidth, kHeight)})) {
        for (const auto deadline = std::chrono::steady_clock::now() + kWindowLimit; window_.empty();) {
            child_.requireRunning("before it opened a window");
            if (std::chrono::steady_clock::now() > deadline) throw std::runtime_error("the game has opened no window");
            std::this_thread::sleep_for(kPoll);
            const std::string found =
                outputOf("xdotool search --onlyvisible --name '^Pearl & Ribbon$' 2>/dev/null", false);
            window_ = found.substr(0, found.find('\n'));
        }
    }

    bool shows(const Look& look) const {
        const std::string screen = outputOf(formatted("import -window %s -depth 8 rgb:-", window_));
        if (screen.size() != std::size_t{kWidth} * kHeight * 3) return false;
        constexpr int kTolerance = 12;
        return std::ranges::all_of(look, [&](const Pixel& pixel) {
            const auto* rgb = reinterpret_cast<const std::uint8_t*>(&screen[3 * (pixel.y * kWidth + pixel.x)]);
            return std::abs(rgb[0] - pixel.color.r) <= kTolerance && std::abs(rgb[1] - pixel.color.g) <= kTolerance &&
                   std::abs(rgb[2] - pixel.color.b) <= kTolerance;
        });
    }

    void click(Vec2 place) const {
        outputOf(formatted("xdotool mousemove --window %s %g %g click 1", window_, place.x, place.y));
    }

    /// Drags the mouse in a few steps, as a finger flicks.
    void flick(const Flick& motion) const {
        constexpr int kSteps = 6;
        outputOf(formatted("xdotool mousemove --window %s %g %g mousedown 1", window_, motion.from.x, motion.from.y));
        for (int step = 1; step <= kSteps; ++step) {
            const Vec2 at = motion.from + (motion.to - motion.from) * (static_cast<float>(step) / kSteps);
            outputOf(formatted("xdotool mousemove --window %s %g %g", window_, at.x, at.y));
            std::this_thread::sleep_for(30ms);
        }
        outputOf("xdotool mouseup 1");
    }

    /// Runs `step` until the window shows that look. Throws when it does not come within the limit, or the game ends.
    void waitFor(
        const Look& look, const char* what, const std::function<void()>& step = [] {}) {
        const auto deadline = std::chrono::steady_clock::now() + kSceneLimit;
        const std::string when = formatted("before the %s came", what);
        for (;;) {
            child_.requireRunning(when);
            if (shows(look)) return;
            if (std::chrono::steady_clock::now() > deadline)
                throw std::runtime_error(formatted("no %s in sight", what));
            step();
            std::this_thread::sleep_for(500ms);
        }
    }

    /// The processor's seconds that the game spends over this many seconds of the wall's, by its own count.
    double shareOfACore(std::chrono::seconds span) {
        const double before = cpuSeconds();
        const auto start = std::chrono::steady_clock::now();
        std::this_thread::sleep_for(span);
        const double spent = cpuSeconds() - before;
        child_.requireRunning("while it was measured");
        return spent / std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
    }

private:
    /// Its user and system time, from the kernel.
    double cpuSeconds() const {
        std::ifstream stat(formatted("/proc/%d/stat", child_.getPid()));
        std::string line;
        std::getline(stat, line);
        // The name, in brackets, may hold spaces; the fields after it are counted from the third.
        std::istringstream fields(line.substr(line.rfind(')') + 2));
        std::string field;
        for (int i = 3; i < 14; ++i) fields >> field;
        double user = 0;
        double system = 0;
        if (!(fields >> user >> system)) throw std::runtime_error("the game's times cannot be read");
        return (user + system) / static_cast<double>(sysconf(_SC_CLK_TCK));
    }

    Child child_;
    std::string window_;
};

constexpr auto kMeasured = 10s;
/// Long enough for what a scene does on its arrival: it then rests until it is touched.
constexpr auto kSettling = 4s;
constexpr auto kUnfolding = 1500ms;
/// Long enough for a scene to fade out and the loading screen to come.
constexpr auto kLeaving = 3s;
/// Long enough for a strip, a wheel or a step to come to rest after a touch.
constexpr auto kChoosing = 1500ms;

/// From the necklace at rest to the pendant designer at rest, and back to the necklace.
void measurePendantDesigner(Game& game, const Look& necklace) {
    game.waitFor(kNecklaceDesigns, "necklace's step of designs", [&] {
        if (!game.shows(necklace)) return;
        game.click(kNextButton);
        std::this_thread::sleep_for(kChoosing);
    });
    game.waitFor(kPendantDesigner, "pendant designer", [&] {
        if (!game.shows(kNecklaceDesigns)) return;
        game.click(kDesignerButton);
        std::this_thread::sleep_for(kChoosing);
    });
    game.click(kHeartFrame);
    std::this_thread::sleep_for(kChoosing);
    for (const Flick& flick : kWheelFlicks) {
        game.flick(flick);
        std::this_thread::sleep_for(kChoosing);
    }
    game.click(kPinkPaint);
    std::this_thread::sleep_for(kSettling);
    report("pendant designer at rest in a window, 640x960", 100 * game.shareOfACore(kMeasured),
           {Target::kAtMost, 5, "%"}, "of a core");
    game.waitFor(necklace, "necklace", [&] {
        if (!game.shows(kPendantDesigner)) return;
        game.click(kDoneButton);
        std::this_thread::sleep_for(kChoosing);
    });
    std::this_thread::sleep_for(kSettling);
}

/// A workshop that is opened from the map: its look, and where it is on the map.
struct Workshop {
    const char* name;
    Look look;
    Vec2 onMap;
    /// What is measured there after the workshop itself, if anything.
    void (*alsoMeasure)(Game& game, const Look& workshop);
};

/// The necklace's stand holds still at rest; the earrings' sparkles twinkle on.
const Workshop kWorkshops[] = {
    {"necklace", {{320, 600, {54, 62, 135}}, {450, 250, {61, 71, 156}}}, {346, 464}, measurePendantDesigner},
    {"earrings", {{200, 300, {113, 45, 130}}, {450, 250, {105, 42, 124}}}, {530, 640}, nullptr},
};

}  // namespace

void measureRest() {
    const Sandbox sandbox;
    openWindowsOnTheDisplay();
    Game game;
    game.waitFor(kTitle, "title");
    std::this_thread::sleep_for(kSettling);
    report("title at rest in a window, 640x960", 100 * game.shareOfACore(kMeasured), {Target::kAtMost, 10, "%"},
           "of a core");

    // The title leads by way of the map to the reception, from whose bar the map is opened again.
    game.waitFor(kReception, "reception", [&] {
        if (!game.shows(kTitle)) return;
        game.click(kPlayButton);
        std::this_thread::sleep_for(kLeaving);
    });
    std::this_thread::sleep_for(kSettling);
    const auto openMap = [&game] {
        game.waitFor(kMap, "map", [&] {
            // The bar unfolds before it takes another touch.
            const bool open = game.shows(kOpenBar);
            game.click(open ? kMapInBar : kBarButton);
            std::this_thread::sleep_for(open ? kLeaving : kUnfolding);
        });
        std::this_thread::sleep_for(kSettling);
    };
    openMap();
    report("map at rest in a window, 640x960", 100 * game.shareOfACore(kMeasured), {Target::kAtMost, 25, "%"},
           "of a core");

    for (const Workshop& workshop : kWorkshops) {
        game.waitFor(workshop.look, workshop.name, [&] {
            if (!game.shows(kMap)) return;
            game.click(workshop.onMap);
            std::this_thread::sleep_for(kLeaving);
        });
        std::this_thread::sleep_for(kSettling);
        report(formatted("%s at rest in a window, 640x960", workshop.name), 100 * game.shareOfACore(kMeasured),
               {Target::kAtMost, 25, "%"}, "of a core");
        if (workshop.alsoMeasure) workshop.alsoMeasure(game, workshop.look);
        if (&workshop != &kWorkshops[std::size(kWorkshops) - 1]) openMap();
    }
}

}  // namespace pearl
