#pragma once

#include <optional>

#include "tests/journey/monkey/Dice.h"
#include "tests/support/game/GameTest.h"

namespace pearl {

/// The grown-up who takes over from the monkey. Unlike a play-through it knows no order of steps: it looks at the
/// screen and does the next sensible thing, so it finds its way on from any state that is no dead end.
class Guide {
public:
    /// The game must have been launched.
    Guide(GameTest& game, Dice& dice);

    /// None on the splash, on the loading screen and during a fade.
    static std::optional<SceneId> getScene();
    static bool isBetweenScenes();
    static std::string_view nameOf(std::optional<SceneId> scene);

    SceneId chooseScene();
    /// Plays some of the running scene, or none of it, or nearly all.
    void playSome();
    /// Both are false at a dead end. One plays the running scene to its end, the other takes the quickest way out.
    bool finishScene();
    bool leaveScene();

private:
    bool keepTrying(void (Guide::*attempt)());
    void goOn();
    void goOut();
    bool closeCover();
    bool tapIfShown(std::string_view name);

    void workTitle();
    void workMap();
    void workReception();
    void workTiara();
    void workWorkshop();
    void workMakeover();
    void workCashier();
    void workWrapping();
    void workMenu();

    struct Way;
    static const Way* findWay(std::optional<SceneId> scene);

    GameTest& game_;
    Dice& dice_;
};

}  // namespace pearl
