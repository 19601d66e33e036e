#pragma once

#include "Classes/scene/makeup/MakeUpScene.h"
#include "tests/support/game/GameTest.h"

namespace pearl {

/// Plays the makeover by touches. Places on the face are in the units of the customers' drawing: from the middle of
/// the head, y downwards.
class MakeoverPlayer {
public:
    static constexpr Vec2 kBrow{50, -44};
    static constexpr Vec2 kLid{50, -22};
    static constexpr Vec2 kEye{48, 20};
    static constexpr Vec2 kCheek{61, 57};
    static constexpr Vec2 kLips{12, 82};

    /// Waits for the scene, and for its shelf to run back to the first page.
    explicit MakeoverPlayer(GameTest& game);

    MakeUpScene* getScene() const { return scene_; }
    Tool* getTool(const std::string& tag) const;
    Vec2 onFace(Vec2 place) const;

    void turnTo(int page);
    void tapTool(const std::string& tag);
    /// Scrolls the open grid to that item and taps it.
    void choose(long index);
    /// Takes the tool and rubs it over that place and its mirror image.
    void rub(Tool* tool, Vec2 place);

    /// Something from each of the first ten pages; `look` picks what, from 1 to 4.
    void putOnMakeUp(int look);
    /// That item from each list of jewellery. The player's own pieces come first.
    void putOnJewelry(long index);
    /// Taps "next", and waits for the next scene.
    void leave();

private:
    void pickAndRub(int page, const std::string& tag, long color, Vec2 place);

    GameTest& game_;
    MakeUpScene* scene_;
};

}  // namespace pearl
