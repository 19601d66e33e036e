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
/// What to measure over a round of the shop.
struct SceneFigures {
    Size window;
    /// The target of each scene's 99th percentile.
    double percentileLimit;
    /// Software GL rasterizes on the drawing thread alone, as on a machine with a core or two.
    bool oneRasterThread = false;
    /// Each scene's worst frame from the end of the one before, with the touches given to it and the frames that
    /// build the scene, and the worst frame that saves a creation.
    bool lateFrames = false;
    /// The target of the slowest scene's building; none when 0.
    double buildingLimit = 0;
};
/// Each scene's frames and the slowest scene's building, over a round of the shop in a window of that size.
void measureScenes(const SceneFigures& figures);
/// The share of a core that the game's executable takes at rest in a window: on the title, the map, the two workshops
/// and the pendant designer. It needs an X display.
void measureRest();
/// The peak and the growth over ten rounds of the shop.
void measureMemory();

}  // namespace pearl
