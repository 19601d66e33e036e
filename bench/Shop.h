#pragma once

#include "tests/support/game/GameTest.h"

namespace pearl {

/// The whole game, launched and played as the tests do, but outside any test.
class Shop final : public GameTest {
public:
    /// One round: by way of the title, through every scene to the map. Throws when the game has logged an error.
    void serveCustomer();

private:
    void TestBody() override {}
};

}  // namespace pearl
