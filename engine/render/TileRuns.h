#pragma once

#include <vector>

#include "engine/render/KeptFrame.h"

namespace pearl {

/// The runs of tiles, in pixels of the screen, that `now` needs drawn over `before`, which the screen shows, to come
/// out as it does whole. None when it is to be drawn whole: when `before` is not shown, is drawn elsewhere, or differs
/// from `now` over most of the screen or in anything but a drawing.
std::vector<Rect> runsToDraw(const KeptFrame& before, const KeptFrame& now);

}  // namespace pearl
