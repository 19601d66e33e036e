#include "bench/Shop.h"

#include "tests/support/play/Designer.h"
#include "tests/support/play/Makeover.h"
#include "tests/support/play/Map.h"
#include "tests/support/play/Reception.h"
#include "tests/support/play/Tiara.h"
#include "tests/support/play/Title.h"
#include "tests/support/play/Workshop.h"

namespace pearl {

void Shop::playRound() {
    GameController::getInstance()->enterMainScene();
    waitForArrival();
    playTitle(*this);
    watchMapZoomIn(*this);
    playReception(*this, 2, SceneId::Crown);
    playTiara(*this);
    const auto design = [](GameTest& game) { playDesigner(game); };
    playNecklace(*this, design);
    playEarrings(*this, design);
    MakeoverPlayer makeover(*this);
    makeover.putOnMakeUp(1);
    makeover.putOnJewelry(1);

    if (const auto errors = takeErrors(); !errors.empty()) throw std::runtime_error(errors.front());
}

}  // namespace pearl
