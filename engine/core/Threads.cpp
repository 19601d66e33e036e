#include "engine/core/Threads.h"

#include <sys/resource.h>
#include <unistd.h>

namespace pearl {

void giveWayToFrames() {
    // A thread's niceness is its own on Linux. Failing leaves it as it was, which is only slower.
    constexpr int kNiceness = 10;
    setpriority(PRIO_PROCESS, static_cast<id_t>(gettid()), kNiceness);
}

}  // namespace pearl
