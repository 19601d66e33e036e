#include "bench/Shop.h"

#include "tests/support/play/Map.h"
#include "tests/support/play/Title.h"
#include "tests/support/play/Tour.h"

namespace pearl {

void Shop::serveCustomer() {
    constexpr int kCustomer = 2;
    GameController::getInstance()->enterMainScene();
    waitForArrival();
    playTitle(*this);
    watchMapZoomIn(*this);
    playRound(*this, kCustomer);
    // The customers stroll on the map for a while.
    runFor(3);
    if (const auto errors = takeErrors(); !errors.empty()) throw std::runtime_error(errors.front());
}

}  // namespace pearl
