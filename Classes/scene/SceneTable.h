#pragma once

#include "Classes/shell/GameController.h"

namespace pearl {

/// Every scene of the game, for start-up to hand to the navigation.
SceneTable allScenes();

}  // namespace pearl
