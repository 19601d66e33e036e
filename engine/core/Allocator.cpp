/*
 * Only glibc has these controls; under another C library both functions do nothing.
 */
#include "engine/core/Allocator.h"

#if __has_include(<malloc.h>)
#include <malloc.h>
#endif

namespace pearl {

void tuneAllocator() {
#ifdef __GLIBC__
    constexpr int kLargeBlock = 128 * 1024;
    // Setting it by hand also stops glibc from raising the threshold itself.
    mallopt(M_MMAP_THRESHOLD, kLargeBlock);
    mallopt(M_ARENA_MAX, 1);
#endif
}

void releaseFreeMemory() {
#ifdef __GLIBC__
    malloc_trim(0);
#endif
}

}  // namespace pearl
