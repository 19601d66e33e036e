#include "engine/core/Threads.h"

#include <sys/resource.h>
#include <unistd.h>

#include "engine/core/Log.h"

namespace pearl {

void giveWayToFrames() {
    // A thread's niceness is its own on Linux. Failing leaves it as it was, which is only slower.
    constexpr int kNiceness = 10;
    setpriority(PRIO_PROCESS, static_cast<id_t>(gettid()), kNiceness);
}

void logThrown(std::string_view file, const std::exception_ptr& thrown) {
    try {
        std::rethrow_exception(thrown);
    } catch (const std::exception& error) {
        Log::badFile(file, formatted("it failed (%s)", error.what()));
    } catch (...) {
        Log::badFile(file, "it failed");
    }
}

}  // namespace pearl
