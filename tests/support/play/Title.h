#pragma once

#include "tests/support/game/GameTest.h"

namespace pearl {

/// From the launch until the title has faded in.
void watchSplash(GameTest& game);
/// Presses the play button, and waits until the map has faded in.
void playTitle(GameTest& game);

}  // namespace pearl
