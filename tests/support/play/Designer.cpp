/*
 * Plays the designer by touch: picks a frame and colors from scrolling strips, turns the wheels,
 * paints, and leaves. Strips and wheels are found by type among a node's children, and their
 * positions are measured anew before each drag. Painting is placed relative to designMiddle, so it
 * follows the adapted layout. A step that cannot be done throws.
 */
#include "tests/support/play/Designer.h"

#include <algorithm>
#include <stdexcept>

#include "Classes/myComponent/CircularScrollView.h"
#include "Classes/myComponent/UIRotateScrollPan.h"
#include "Classes/scene/designer/DesignerLayer.h"
#include "Classes/util/PZVisibleRect.h"

namespace pearl {

namespace {

// The number of drags after which an item counts as out of reach.
constexpr int kPatience = 40;

// Looks at direct children only and returns the first of that type. A null parent, as from a
// failed find, ends in the same error as a missing child.
template <class T>
T* childOf(Node* parent) {
    if (parent) {
        for (Node* child : parent->getChildren()) {
            if (auto* found = dynamic_cast<T*>(child)) return found;
        }
    }
    throw std::runtime_error("the designer lacks a strip or a wheel");
}

void tapInStrip(GameTest& game, CircularScrollView* strip, long index) {
    constexpr float kReach = 270;
    const Vec2 middle = strip->getViewRect().center();
    for (int drags = 0; drags < kPatience; ++drags) {
        // Lets the strip settle, or the distance would be measured while it is still moving.
        game.runFor(0.4f);
        const float away = strip->getItemNode(index)->getWorldPosition().x - middle.x;
        if (std::abs(away) < kReach) return game.tap(strip->getItemNode(index));
        // An item 500 to the right gives a drag of 270 to the left, and the distance is then
        // measured again. The clamp keeps the finger within reach of the middle.
        game.drag(middle, middle - Vec2{std::clamp(away, -kReach, kReach), 0});
    }
    throw std::runtime_error("the item does not come into view");
}

}  // namespace

Vec2 designMiddle() {
    return PZVisibleRect::getPositionAdapted(Vec2{320, 580});
}

void chooseDesignFrame(GameTest& game, long index) {
    tapInStrip(game, childOf<CircularScrollView>(game.waitFor<DesignerLayer>()->find("icon_bg")), index);
}

void chooseDesignColor(GameTest& game, long position) {
    tapInStrip(game, childOf<CircularScrollView>(game.waitFor<DesignerLayer>()->getUILayer()), position);
}

void turnDesignWheel(GameTest& game, const std::string& holder, int icons) {
    const auto* wheel = childOf<UIRotateScrollPan>(game.waitFor<DesignerLayer>()->find(holder));
    for (int turn = 0; turn < icons; ++turn) {
        // The points are in the wheel's own coordinates, so the stroke fits wherever the wheel
        // lies. At 0.18 s it takes 11 steps, and the pause after it lets the wheel come to rest
        // before the next.
        game.drag(wheel->toWorld({60, 60}), wheel->toWorld({60, -60}), 0.18f);
        game.runFor(1.2f);
    }
}

void scribbleOnDesign(GameTest& game, Vec2 start) {
    constexpr float kReach = 170;
    game.press(designMiddle() + start);
    float side = 1;
    // The finger stays down in a zigzag that climbs 12 units a stroke: 29 strokes, from y = -170
    // to 166, at 6 frames each. The first runs from the start point to the lower right corner.
    for (float y = -kReach; y <= kReach; y += 12, side = -side) {
        game.slideTo(designMiddle() + Vec2{side * kReach, y}, 0.1f);
    }
    game.release();
}

void finishDesign(GameTest& game) {
    game.tapWidget("btn_done");
    // Waits until the layer has left the running scene, so the caller does not act on the old one.
    if (!game.runUntil([] { return !GameTest::findRunning<DesignerLayer>(); })) {
        throw std::runtime_error("the designer stays");
    }
}

void playDesigner(GameTest& game, const std::string& stage) {
    game.waitFor<DesignerLayer>();
    game.runFor(1.2f);
    game.snapshot(stage + "-open");

    chooseDesignFrame(game, 2);
    turnDesignWheel(game, "deco_bg", 1);
    turnDesignWheel(game, "pattern_bg", 1);
    game.snapshot(stage + "-chosen");

    const struct {
        long color;
        Vec2 region;
    } coats[] = {{4, {0, 100}}, {6, {-60, 0}}, {2, {-26, -83}}};
    // The color is chosen before each scribble, and the region is where the finger first lands, as
    // an offset from the middle.
    for (const auto& coat : coats) {
        chooseDesignColor(game, coat.color);
        scribbleOnDesign(game, coat.region);
    }
    chooseDesignColor(game, 3);
    // Two single taps in the last color, at (-24, 90) and (30, 90) from the middle.
    for (const float x : {-24.0f, 30.0f}) game.tap(designMiddle() + Vec2{x, 90});
    game.snapshot(stage + "-painted");
    finishDesign(game);
}

}  // namespace pearl
