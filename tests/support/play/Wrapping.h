#pragma once

#include "Classes/scene/wrapping/WrapingScene.h"
#include "tests/support/game/GameTest.h"

namespace pearl {

/// On the flap and the ribbon of that side: 0 is the left, and the others follow clockwise.
Vec2 sideOfGift(int side);
Vec2 buttonOfMachine();

/// Waits for the machine and taps its button, then waits for the papers.
void runWrappingMachine(GameTest& game);
/// Taps that item of the strip, which must be in view.
void chooseWrapping(GameTest& game, long item);
/// Taps the flap or ribbon, and waits until it is folded.
void foldSide(GameTest& game, int side);
/// Each chooses that item and works until the next step's items, or the next button, are out.
void wrapInPaper(GameTest& game, long paper);
void tieFlower(GameTest& game, long flower);
void addCard(GameTest& game, long card);

/// The whole wrapping, until the map has faded in.
void playWrapping(GameTest& game, long paper = 2, long flower = 1, long card = 4);

}  // namespace pearl
