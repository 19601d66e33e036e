#pragma once

#include <string>

#include "tests/support/game/GameTest.h"

namespace pearl {

/// Where the middle of the piece is on the screen.
Vec2 designMiddle();

/// Each scrolls its strip until the item is in reach, and taps it.
void chooseDesignFrame(GameTest& game, long index);
/// 1 is the eraser, the other odd positions are glitters and the even ones flat colours.
void chooseDesignColor(GameTest& game, long position);
/// Turns the wheel on "pattern_bg" or "deco_bg" on by so many icons.
void turnDesignWheel(GameTest& game, const std::string& holder, int icons);
/// Goes to and fro over the whole piece, starting at that distance from its middle.
void scribbleOnDesign(GameTest& game, Vec2 start);
/// Taps the done button, and waits until the designer has gone.
void finishDesign(GameTest& game);

/// Designs a yellow kitten on blue in the open designer, and finishes. `stage` begins the names of its snapshots.
void playDesigner(GameTest& game, const std::string& stage = "designer");

}  // namespace pearl
