#pragma once

#include "tests/support/game/GameTest.h"

namespace pearl {

class FindPosSprite;

/// Waits until that box, 0 to 2, has slid in and can be dragged.
FindPosSprite* awaitBox(GameTest& game, int index);
/// Drags that box up along the hint, and waits until it has been put aside.
void scanBox(GameTest& game, int index);
/// Scans all three, and waits until the customer holds out her phone.
void scanBoxes(GameTest& game);
/// The middle of the phone in her hand, on the screen.
Vec2 phoneInHand();
/// Takes her phone and holds it to the terminal, and waits until she has it back.
void payByPhone(GameTest& game);

/// The whole till, until the next scene has faded in.
void playCashier(GameTest& game);

}  // namespace pearl
