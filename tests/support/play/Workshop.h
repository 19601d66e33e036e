#pragma once

#include "tests/support/game/GameTest.h"

namespace pearl {

/// Where that item of the running workshop's strip is, once the strip has been dragged to show it.
Vec2 bringIntoView(GameTest& game, long index);
void tapItem(GameTest& game, long index);
/// Pulls the item out of the strip and lets it go there.
void pullItem(GameTest& game, long index, Vec2 target);
/// Taps the next button, and waits for the next step's items.
void nextStep(GameTest& game);

/// The point of the necklace's ellipse at that many degrees from its bottom; negative to the left.
Vec2 onNecklace(float degrees);

/// Each plays its workshop until the next scene has faded in. `design` plays the designer, once that is open.
void playNecklace(GameTest& game, const std::function<void(GameTest&)>& design = {});
void playEarrings(GameTest& game, const std::function<void(GameTest&)>& design = {});

}  // namespace pearl
