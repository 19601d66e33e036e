#pragma once

#include "tests/support/game/GameTest.h"

namespace pearl {

/// Where the card lies on the desk, and where the open brochure shows the jewellery of that scene.
Vec2 cardOnDesk();
Vec2 panelOfBrochure(SceneId workshop);

/// Waits until a customer stands at the desk and her card can be tapped.
void meetCustomer(GameTest& game);
/// Calls up that customer, from 1 to 4, and meets her.
void callCustomer(GameTest& game, int number);
void openBrochure(GameTest& game);
/// Taps the workshop's panel, and waits until its scene has faded in.
void chooseFromBrochure(GameTest& game, SceneId workshop);
/// All of the above.
void playReception(GameTest& game, int customer, SceneId workshop);

}  // namespace pearl
