/*
 * Starts the game from the command line and turns the outcome into an exit code. `main` settles
 * the options and the log level, then `play` checks for a display, opens the window, starts the
 * Java side and runs the event loop until it ends.
 */
#include <cstdio>
#include <cstdlib>

#include "Classes/AppDelegate.h"
#include "engine/audio/AudioPlayer.h"
#include "engine/core/Allocator.h"
#include "engine/core/Log.h"
#include "engine/platform/Application.h"
#include "engine/platform/EventLoop.h"
#include "engine/platform/View.h"
#include "engine/scene/Director.h"
#include "host/Desktop.h"
#include "host/Options.h"
#include "host/jvm/JavaHost.h"

namespace pearl {
namespace {

constexpr const char* kTitle = "Pearl & Ribbon";
constexpr Size kDefaultWindowSize{640, 960};
constexpr int kExitBadUsage = 2;

int play(const Options& options) {
    const Desktop desktop;
    if (!desktop.hasDisplay()) {
        Log::error("There is no display to show the game on.");
        return EXIT_FAILURE;
    }

    startUp();
    Application& application = *Application::current();

    // A size from the command line is taken as it is, and only the default is fitted to the
    // desktop. With 800 usable pixels of height, 48 go to the title bar and the window becomes 501
    // by 752.
    View* view = View::create(kTitle, options.windowSize.value_or(desktop.fitWindow(kDefaultWindowSize)));
    if (!view) return EXIT_FAILURE;
    Director::get().setView(view);

    // Without its Java side the game would find every list of items empty.
    const bool launched = JavaHost::start() && application.onLaunch();
    if (launched) EventLoop(application, *view).run();

    // Reached also when the launch failed, so the director and the audio are closed down either
    // way.
    Director::get().shutDown();
    AudioPlayer::get().close();
    return launched ? EXIT_SUCCESS : EXIT_FAILURE;
}

}  // namespace
}  // namespace pearl

int main(int argc, char** argv) {
    using namespace pearl;
    tuneAllocator();
    const auto options = Options::parse({argv + 1, argv + argc});
    if (!options || options->help) {
        // Help that was asked for goes to standard output with a code of success. After an
        // argument that was not understood, the same text goes to standard error with code 2.
        std::fputs(Options::usage(), options ? stdout : stderr);
        return options ? EXIT_SUCCESS : kExitBadUsage;
    }
    if (options->verbose) Log::setThreshold(Log::Level::Debug);
    return play(*options);
}
