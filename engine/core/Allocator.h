#pragma once

namespace pearl {

/// Has the C library give the memory of pictures and sounds back to the system as they go. Left to itself it keeps
/// them in a heap for each thread, where the holes that they leave stay resident. Call it before any thread starts.
void tuneAllocator();
/// Gives back the holes that smaller blocks have left. It may take a few milliseconds.
void releaseFreeMemory();

}  // namespace pearl
