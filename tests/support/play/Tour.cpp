/*
 * Strings the single players together into one customer's visit, in the order in which the scenes
 * lead to one another.
 */
#include "tests/support/play/Tour.h"

#include "tests/support/play/Cashier.h"
#include "tests/support/play/Designer.h"
#include "tests/support/play/Makeover.h"
#include "tests/support/play/Reception.h"
#include "tests/support/play/Tiara.h"
#include "tests/support/play/Workshop.h"
#include "tests/support/play/Wrapping.h"

namespace pearl {

void playRound(GameTest& game, int customer) {
    playReception(game, customer, SceneId::Crown);
    playTiara(game, customer);
    playNecklace(game, [](GameTest& same) { playDesigner(same, "pendant-designer"); });
    playEarrings(game, [](GameTest& same) { playDesigner(same, "earring-designer"); });

    // Must not be made earlier, as its constructor waits for the makeover scene.
    MakeoverPlayer makeover(game);
    makeover.putOnMakeUp(customer);
    // The player's own pieces come first in the lists, so item 1 is one of them.
    makeover.putOnJewelry(1);
    makeover.leave();

    playCashier(game);
    playWrapping(game, customer, customer, customer);
}

}  // namespace pearl
