#include <sys/wait.h>
#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <stdexcept>

#include "bench/Figures.h"
#include "bench/Measure.h"
#include "bench/Program.h"
#include "engine/storage/Files.h"
#include "tests/support/Sandbox.h"

namespace pearl {
namespace {

/// Starts a program that lies beside this one, and waits for the byte that tells of its first frame.
double millisecondsToFirstFrame(const std::string& name) {
    int output[2];
    if (pipe(output) != 0) throw std::runtime_error("there is no pipe to be had");
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_adddup2(&actions, output[1], STDOUT_FILENO);

    pid_t child = 0;
    char sign = 0;
    bool shown = false;
    const double time = millisecondsOf([&] {
        child = startBeside(name, {}, &actions);
        close(output[1]);
        shown = read(output[0], &sign, 1) == 1 && sign == '\n';
    });
    close(output[0]);
    posix_spawn_file_actions_destroy(&actions);
    if (child > 0) waitpid(child, nullptr, 0);
    if (!shown) throw std::runtime_error(name + " has shown no frame");
    return time;
}

}  // namespace

void measureLaunch() {
    const Sandbox sandbox;
    openWindowsOnTheDisplay();
    // By a relative path, because the loader would split a folder's name at its spaces.
    std::filesystem::current_path(Files::getProgramFolder());
    setenv("LD_PRELOAD", "./first-frame.so", 1);

    const std::vector<double> times = mediansInTurn(9, {[] { return millisecondsToFirstFrame("pearl-and-ribbon"); },
                                                        [] { return millisecondsToFirstFrame("empty-window"); }});
    reportRatio("start to first frame, against an empty JVM and window", times[0], times[1], Target::kAtMost, 2);
}

}  // namespace pearl
