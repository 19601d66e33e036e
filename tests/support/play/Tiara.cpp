/*
 * Plays the tiara workshop by touches, from the picker to the arrival at the next scene. Tools are
 * pressed on the shelf, carried to the tiara and moved across it in strokes, while jewels are
 * dropped into their sockets one by one. The finger stays down between takeTiaraTool and
 * putToolDown, so whoever takes a tool must release it. Strokes are measured from the tiara's
 * current position.
 */
#include "tests/support/play/Tiara.h"

#include "Classes/codebase/component/runtimetool/tool_core/ToolPageControl.h"
#include "Classes/myComponent/DecorationListView.h"
#include "Classes/scene/tiara/CrownScene.h"
#include "Classes/scene/tiara/SelectCrownLayer.h"

namespace pearl {

namespace {

constexpr float kSettle = 1;
constexpr float kStroke = 0.6f;
constexpr float kReach = 250;
constexpr int kPatience = 30;

/// From side to side, at that height above the tiara's middle.
void rub(GameTest& game, int stroke, float height) {
    // Even strokes end 300 to the right and odd ones 250 to the left, so the first goes right.
    game.slideTo(findTiara()->getPosition() + Vec2{stroke % 2 ? -kReach : kReach + 50, height}, kStroke);
}

void putToolDown(GameTest& game, const std::string& stage) {
    game.release();
    game.runFor(0.6f);
    game.snapshot(stage);
}

}  // namespace

Armature* findTiara() {
    return GameTest::findRunning<Armature>();
}

void pickTiara(GameTest& game, int number) {
    game.waitFor<SelectCrownLayer>();
    game.snapshot("tiara-picker");
    game.tapWidget(formatted("crown%d", number));
    game.waitFor<CommonUI>();
    game.runFor(kSettle);
    game.snapshot("tiara-picked");
}

void turnTiaraPage(GameTest& game) {
    game.tapNext();
    game.runFor(kSettle);
}

void takeTiaraTool(GameTest& game, const std::string& tag, long finger) {
    const Tool* tool = game.waitFor<ToolPageControl>()->getTool(tag);
    if (!tool) throw std::runtime_error("the shelf has no " + tag);
    game.press(tool->getWorldBounds().center(), finger);
    game.slideTo(findTiara()->getPosition(), 0.3f, finger);
}

void workOnTiara(GameTest& game, const std::string& tag) {
    takeTiaraTool(game, tag);
    // Gives up quietly after 30 strokes, which is 18 seconds of rubbing; a caller that needs the
    // button must look for it.
    for (int stroke = 0; stroke < kPatience && !GameTest::findShown("btn_next"); ++stroke) {
        rub(game, stroke, -80);
        // Only after the first stroke is the tool brought back near the middle, for the snapshot.
        if (stroke > 0) continue;
        game.slideTo(findTiara()->getPosition() + Vec2{60, -80}, 0.2f);
        game.snapshot("tiara-" + tag);
    }
    putToolDown(game, "tiara-" + tag + "-done");
}

void paintTiara(GameTest& game, const std::string& paint) {
    takeTiaraTool(game, paint);
    for (int stroke = 0; stroke < 12; ++stroke) {
        // Works downwards in steps of 32, from 140 above the middle to 212 below it.
        rub(game, stroke, 140 - 32.0f * stroke);
        if (stroke == 5) game.snapshot("tiara-painting");
    }
    putToolDown(game, "tiara-painted");
}

void dropJewel(GameTest& game, long jewel, Vec2 target) {
    const Vec2 icon = game.waitFor<DecorationListView>()->getItemNode(jewel)->getWorldPosition();
    game.press(icon);
    // Goes straight up out of the strip first, and only then across to the target.
    game.slideTo(icon + Vec2{0, 120}, 0.15f);
    game.slideTo(target);
    game.release();
}

void setTiaraJewels(GameTest& game) {
    game.snapshot("tiara-sockets");
    int slot = 0;
    for (const long jewel : {1, 2, 3, 2, 1}) {
        // The slot number grows with the jewels, so the five of them go to Layer1 up to Layer5.
        dropJewel(game, jewel, findTiara()->getDisplay(formatted("Layer%d", ++slot))->getWorldPosition());
    }
    game.snapshot("tiara-jewelled");
}

void playTiara(GameTest& game, int number, const std::string& paint) {
    game.waitFor<CrownScene>();
    pickTiara(game, number);
    for (const char* tool : {"polisher", "sponge", "iron"}) {
        workOnTiara(game, tool);
        turnTiaraPage(game);
    }
    paintTiara(game, paint);
    turnTiaraPage(game);
    setTiaraJewels(game);
    game.tapNext();
    game.waitForArrival();
}

}  // namespace pearl
