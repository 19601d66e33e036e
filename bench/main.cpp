/*
 * Runs the groups of measurements named on the command line, or all of them, one after another in
 * forked processes. The names are checked before anything runs; then the allocator and the
 * environment are set up, which the children inherit. The exit code tells whether every chosen
 * group could be measured.
 */
#include <sched.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <exception>
#include <string_view>
#include <vector>

#include "bench/Figures.h"
#include "engine/core/Allocator.h"

namespace pearl {
namespace {

// `measure` is a plain function pointer, so a group that needs arguments wraps its call in a
// lambda without captures.
struct Group {
    const char* name;
    void (*measure)();
};

constexpr Group kGroups[] = {
    {"layers", measureLayers},
    {"crowd", measureCrowd},
    {"scenes",
     [] {
         measureScenes({.window = {640, 960}, .percentileLimit = 8, .lateFrames = true, .buildingLimit = 100});
     }},
    {"large",
     [] {
         measureScenes({.window = {1080, 1920}, .percentileLimit = 16.7, .buildingLimit = 100});
     }},
    {"lean",
     [] {
         measureScenes({.window = {640, 960}, .percentileLimit = 8, .oneRasterThread = true, .buildingLimit = 33});
     }},
    {"large-lean",
     [] {
         measureScenes({.window = {1080, 1920}, .percentileLimit = 16.7, .oneRasterThread = true});
     }},
    {"rest", measureRest},
    {"stamp", measureStamp},
    {"saving", measureSaving},
    {"launch", measureLaunch},
    {"scan", measureRegionScan},
    {"memory", measureMemory},
};

// Differs from EXIT_FAILURE, which means that a group could not be measured.
constexpr int kExitBadUsage = 2;

/// In a process of its own, so that no group finds another's caches warm or is charged with its memory.
bool measureApart(const Group& group) {
    // Text still in the buffer would be copied into the child, and would come out twice if both
    // flushed it.
    std::fflush(stdout);
    const pid_t child = fork();
    if (child == 0) {
        try {
            group.measure();
        } catch (const std::exception& failure) {
            std::fprintf(stderr, "%s\n", failure.what());
            _exit(EXIT_FAILURE);
        }
        // If the child returned instead, it would carry on with the loop in `main` and measure the
        // remaining groups too.
        _exit(EXIT_SUCCESS);
    }
    int status = 0;
    // A failed fork gives -1, which must not reach `waitpid`, where it means any child. The status
    // is 0 only after a normal exit with code 0, so a crash counts as a failure too.
    const bool measured = child > 0 && waitpid(child, &status, 0) == child && status == 0;
    if (!measured) std::fprintf(stderr, "The group \"%s\" could not be measured.\n", group.name);
    return measured;
}

/// The cores that the figures may use, which may be fewer than the machine has, and what else keeps it busy.
void printMachine() {
    const long cores = sysconf(_SC_NPROCESSORS_ONLN);
    cpu_set_t usable;
    const long allowed = sched_getaffinity(0, sizeof usable, &usable) == 0 ? CPU_COUNT(&usable) : cores;
    std::printf("Software GL on %ld of the machine's %ld cores", allowed, cores);
    if (const char* threads = std::getenv("LP_NUM_THREADS")) std::printf(", with LP_NUM_THREADS=%s", threads);
    double load = 0;
    getloadavg(&load, 1);
    std::printf("; the load is %.1f.\n", load);
}

int refuse() {
    std::fputs("Name any of these groups of figures, or none for all:", stderr);
    for (const Group& group : kGroups) std::fprintf(stderr, " %s", group.name);
    std::fputs("\n", stderr);
    return kExitBadUsage;
}

}  // namespace
}  // namespace pearl

/// A figure that misses its target is no failure; one that cannot be measured is.
int main(int argc, char** argv) {
    using namespace pearl;
    std::vector<Group> chosen;
    for (const std::string_view name : std::vector(argv + 1, argv + argc)) {
        const Group* group = std::ranges::find(kGroups, name, &Group::name);
        // One unknown name refuses the whole run. A name given twice is measured twice.
        if (group == std::end(kGroups)) return refuse();
        chosen.push_back(*group);
    }
    if (chosen.empty()) chosen.assign(std::begin(kGroups), std::end(kGroups));

    tuneAllocator();
    setenv("LIBGL_ALWAYS_SOFTWARE", "1", 1);
    printMachine();
    // `count_if` visits every group, so one that fails does not keep the later ones from running.
    return std::ranges::count_if(chosen, measureApart) == std::ssize(chosen) ? EXIT_SUCCESS : EXIT_FAILURE;
}
