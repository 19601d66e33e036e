#pragma once

#include <string>
#include <vector>

#include "Classes/hostbridge/Slot.h"

namespace pearl {

/// The host's Java side, in a virtual machine that lasts as long as the process.
class JavaHost final {
public:
    struct Options {
        /// Has the machine check every JNI call. Whatever it says is logged as an error.
        bool checkJni = false;
        /// Further jars beside the executable.
        std::vector<std::string> jars{};
    };

    static constexpr const char* kMachineOptions[] = {
        // Small and quick to start, leaving signals and the temporary folder alone.
        "-Xrs", "-Xmx32m", "-XX:+UseSerialGC", "-XX:TieredStopAtLevel=1", "-XX:-UsePerfData",
        // The machine guards the main thread's stack at this depth, and the game draws on that thread.
        "-Xss8m"};

    JavaHost() = delete;

    /// Starts the machine, unless it is running, and hands the game a fresh set of the host's objects. False, and
    /// logged, when it cannot.
    static bool start(const Options& options);
    static bool start() { return start({}); }

    /// Hears, on the calling thread, of what the host is told, as in "BannerAdsJni.setLayout(167)".
    static Slot<const std::string&>& onCall();
};

}  // namespace pearl
