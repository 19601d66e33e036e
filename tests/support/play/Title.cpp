/*
 * Watches the splash and then starts the game from the title, waiting for the AdsLayer so that the
 * loading snapshot shows it before the map arrives.
 */
#include "tests/support/play/Title.h"

#include "Classes/scene/title/HomeScene.h"
#include "Classes/shell/AdsLayer.h"

namespace pearl {

void watchSplash(GameTest& game) {
    game.runFor(5);
    game.snapshot("splash");
    game.waitFor<HomeScene>();
}

void playTitle(GameTest& game) {
    game.waitFor<HomeScene>();
    game.runFor(1.5f);
    game.snapshot("title");
    game.tapWidget("home_btn_play");
    game.waitFor<AdsLayer>();
    game.runFor(0.5f);
    game.snapshot("loading");
    game.waitForArrival();
}

}  // namespace pearl
