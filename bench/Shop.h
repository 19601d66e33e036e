#pragma once

#include "tests/support/game/GameTest.h"

namespace pearl {

/// The whole game, launched and played as the tests do, but outside any test.
class Shop final : public GameTest {
public:
    /// From whatever is running to the title, and through every scene. Throws when the game has logged an error.
    void playRound();

private:
    void TestBody() override {}
};

}  // namespace pearl
