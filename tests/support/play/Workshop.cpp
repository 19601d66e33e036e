/*
 * Plays the necklace and earring workshops by touches on the running scene's strip. Items are
 * first dragged into view, then tapped or pulled to a point, and nextStep brings out the following
 * items. A designer's steps can be passed in as a function, which keeps this code free of the
 * designer itself.
 */
#include "tests/support/play/Workshop.h"

#include "Classes/scene/workshop/WorkshopScene.h"
#include "Classes/util/PZVisibleRect.h"

namespace pearl {
namespace {

constexpr float kSettle = 0.8f;

/// Without a designer's steps, the first ready-made item.
void designAndUse(GameTest& game, const std::function<void(GameTest&)>& design) {
    // An empty function is false, and the designer is then not opened. Item 1 is tapped in both
    // cases.
    if (design) {
        game.tapWidget("diy_bg");
        design(game);
        game.runFor(kSettle);
    }
    tapItem(game, 1);
}

}  // namespace

Vec2 bringIntoView(GameTest& game, long index) {
    constexpr float kMargin = 60;
    const DecorationListView* strip = game.waitFor<WorkshopScene>()->getStrip();
    const Rect view = strip->getViewRect();
    // After 20 drags, or at once if the strip has no such item, the search ends in the exception
    // below.
    for (int drags = 0; drags < 20 && strip->getItemNode(index); ++drags) {
        const Vec2 place = strip->getItemNode(index)->getWorldPosition();
        // The item's position must be more than 60 inside either edge, so one that barely shows is
        // dragged further.
        if (place.x > view.x + kMargin && place.x < view.right() - kMargin) return place;
        // The strip follows the finger: an item left of the middle needs a drag to the right.
        game.drag(view.center(), view.center() + Vec2{place.x < view.center().x ? 150.0f : -150.0f, 0}, 1);
        game.runFor(2 * kSettle);
    }
    throw std::runtime_error("the item does not come into view");
}

void tapItem(GameTest& game, long index) {
    game.tap(bringIntoView(game, index));
    game.runFor(kSettle);
}

void pullItem(GameTest& game, long index, Vec2 target) {
    const Vec2 place = bringIntoView(game, index);
    game.press(place);
    game.slideTo(place + Vec2{0, 100});
    game.slideTo(target);
    game.runFor(0.3f);
    game.release();
    game.runFor(kSettle);
}

void nextStep(GameTest& game) {
    game.tapNext();
    game.runFor(kSettle);
}

Vec2 onNecklace(float degrees) {
    const float angle = toRadians(degrees);
    // Zero degrees is the lowest point, {320, 456}. At 80 degrees the point is about {531, 646},
    // and at -80 about {109, 646}, before it is adapted to the screen.
    return PZVisibleRect::getPositionAdapted({320 + 214 * std::sin(angle), 686 - 230 * std::cos(angle)});
}

void playNecklace(GameTest& game, const std::function<void(GameTest&)>& design) {
    tapItem(game, 2);
    game.snapshot("necklace-chain");
    nextStep(game);
    designAndUse(game, design);
    game.snapshot("necklace-pendant");
    nextStep(game);
    for (const long bead : {2, 4, 3, 4, 5}) {
        // Pulls each of the five beads once to either side, ten pulls in all.
        for (const float side : {-1.0f, 1.0f}) pullItem(game, bead, onNecklace(side * 80));
    }
    game.snapshot("necklace-beads");
    game.tapWidget("Button_1");
    game.tapNext();
    game.waitForArrival();
}

void playEarrings(GameTest& game, const std::function<void(GameTest&)>& design) {
    tapItem(game, 2);
    game.snapshot("earrings-chain");
    nextStep(game);
    pullItem(game, 2, PZVisibleRect::getPositionAdapted({185, 540}));
    nextStep(game);
    designAndUse(game, design);
    game.snapshot("earrings-ornament");
    nextStep(game);
    tapItem(game, 1);
    game.snapshot("earrings-drop");
    game.tapNext();
    game.waitForArrival();
}

}  // namespace pearl
