/*
 * Plays the wrapping by touches: the machine, the paper, the flower, the card and the bag.
 * Progress is followed through the scene's own step where there is one to await, and by fixed
 * times elsewhere. Paper and flower share foldAllSides, which differs only in the item, the
 * snapshot's name and the step that must follow.
 */
#include "tests/support/play/Wrapping.h"

#include "Classes/util/PZVisibleRect.h"

namespace pearl {
namespace {

using Step = WrapingScene::Step;

constexpr float kTraySeconds = 0.8f;

void awaitStep(GameTest& game, Step step) {
    const Ref<WrapingScene> scene = game.waitFor<WrapingScene>();
    game.waitUntil([&] { return scene->getStep() == step; }, "the wrapping has not reached the awaited step");
    // The step changes before its items can be used, so the tray gets its time as well.
    game.runFor(kTraySeconds);
}

void foldAllSides(GameTest& game, long item, const std::string& stage, Step next) {
    chooseWrapping(game, item);
    game.snapshot(stage);
    for (int side = 0; side < WrapingScene::kSides; ++side) {
        foldSide(game, side);
        // Sides count from 0, so two are folded here.
        if (side == 1) game.snapshot(stage + "-half");
    }
    awaitStep(game, next);
}

}  // namespace

Vec2 sideOfGift(int side) {
    // Left, top, right and bottom. The side is not checked and must be from 0 to 3.
    constexpr Vec2 kPlaces[] = {{50, 475}, {315, 742}, {583, 483}, {322, 224}};
    return PZVisibleRect::getPositionAdapted(kPlaces[side]);
}

Vec2 buttonOfMachine() {
    return PZVisibleRect::getPositionAdapted({557, 694});
}

void runWrappingMachine(GameTest& game) {
    game.waitFor<WrapingScene>();
    // This snapshot falls before the machine's step, so it goes by time instead of by step.
    game.runFor(2.8f);
    game.snapshot("wrapping-jewels");
    awaitStep(game, Step::Machine);
    game.snapshot("wrapping-machine");
    game.tap(buttonOfMachine());
    game.runFor(2.3f);
    game.snapshot("wrapping-ribbons");
    awaitStep(game, Step::Paper);
    game.snapshot("wrapping-box");
}

void chooseWrapping(GameTest& game, long item) {
    auto* strip = game.waitFor<CircularScrollView>();
    // A strip lays its items out when it is drawn.
    game.readScreen();
    const Node* icon = strip->getItemNode(item);
    if (!icon) throw std::runtime_error("the strip lacks the item");
    game.tap(icon);
}

void foldSide(GameTest& game, int side) {
    game.tap(sideOfGift(side));
    game.runFor(0.5f);
}

void wrapInPaper(GameTest& game, long paper) {
    foldAllSides(game, paper, "wrapping-paper", Step::Flower);
}

void tieFlower(GameTest& game, long flower) {
    foldAllSides(game, flower, "wrapping-flower", Step::Card);
}

void addCard(GameTest& game, long card) {
    chooseWrapping(game, card);
    // No sides are folded and no further step is awaited, so a fixed time has to do.
    game.runFor(1.1f);
    game.snapshot("wrapping-card");
}

void playWrapping(GameTest& game, long paper, long flower, long card) {
    runWrappingMachine(game);
    wrapInPaper(game, paper);
    tieFlower(game, flower);
    addCard(game, card);
    game.tapNext();
    game.runFor(1.6f);
    game.snapshot("wrapping-bag");
    game.runFor(0.8f);
    game.waitForArrival();
}

}  // namespace pearl
