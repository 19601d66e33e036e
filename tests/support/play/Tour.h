#pragma once

#include "tests/support/game/GameTest.h"

namespace pearl {

/// One customer's whole visit, by touches, from the reception until the map has faded in again: all three workshops
/// with both designers, the makeover with the three pieces just made, the cashier and the wrapping.
/// The workshops must not have been entered since the title.
void playRound(GameTest& game, int customer);

}  // namespace pearl
