#pragma once

#include "engine/core/Geometry.h"

namespace pearl {

// Each of these measures a few figures and reports them. It needs a process of its own, and throws when it fails.

/// Three full-screen layers and 60 sprites, against bare GL and against SDL's renderer.
void measureLayers();
/// Ten times the sprites against the time that they take.
void measureCrowd();
/// A stamp of the brush, against bare GL.
void measureStamp();
void measureRegionScan();
void measureSaving();
/// From the start of the game's executable to its first frame. It needs an X display.
void measureLaunch();
/// Each scene's frames and the slowest scene's building, over a round of the shop in a window of that size.
void measureScenes(Size window, double frameMilliseconds);
/// The peak and the growth over ten rounds of the shop.
void measureMemory();

}  // namespace pearl
