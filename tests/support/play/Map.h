#pragma once

#include "tests/support/game/GameTest.h"

namespace pearl {

/// A point of the screen at which the map shows the place of that scene.
Vec2 placeOnMap(SceneId scene);
/// Taps the place, and waits until its scene has faded in.
void openFromMap(GameTest& game, SceneId scene);
/// Watches the map, entered from the title, zoom into the reception, until that has faded in.
void watchMapZoomIn(GameTest& game);

}  // namespace pearl
