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

    JavaHost() = delete;

    /// Starts the machine, unless it is running, and hands the game a fresh set of the host's objects. False, and
    /// logged, when it cannot.
    static bool start(const Options& options);
    static bool start() { return start({}); }

    /// Hears, on the calling thread, of what the host is told, as in "BannerAdsJni.setLayout(167)".
    static Slot<const std::string&>& onCall();
};

}  // namespace pearl
