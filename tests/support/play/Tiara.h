#pragma once

#include <string>

#include "tests/support/game/GameTest.h"

namespace pearl {

class Armature;

/// The tiara on the bench, once one is picked.
Armature* findTiara();
/// Waits for the picker and takes that tiara, then waits until the first tools are out.
void pickTiara(GameTest& game, int number);
/// Taps the next button, and waits until the next tools, or the jewels, are out.
void turnTiaraPage(GameTest& game);

/// Puts a finger on the tool with that tag and brings it to the tiara's middle. The finger stays down.
void takeTiaraTool(GameTest& game, const std::string& tag, long finger = 0);
/// Rubs with that tool until the next button shows.
void workOnTiara(GameTest& game, const std::string& tag);
/// Covers the tiara in "silver" or "gold".
void paintTiara(GameTest& game, const std::string& paint);
/// Pulls that jewel, which must be in view, out of the strip and lets it go there.
void dropJewel(GameTest& game, long jewel, Vec2 target);
/// Sets jewels 1, 2, 3, 2, 1 from left to right.
void setTiaraJewels(GameTest& game);

/// The whole workshop, until the next scene has faded in.
void playTiara(GameTest& game, int number = 1, const std::string& paint = "gold");

}  // namespace pearl
