#pragma once

namespace pearl {

/// Lets the thread that calls it give way to those that make the frames, when both want a core: for work done ahead of
/// its use, such as decoding pictures.
void giveWayToFrames();

}  // namespace pearl
