/*
 * Plays the cashier scene by touch: three boxes are scanned in turn, then the phone is taken and
 * held to the terminal. The steps build on each other and must run in that order. Fixed pauses
 * cover the animations, and conditions confirm that a step has worked.
 */
#include "tests/support/play/Cashier.h"

#include "Classes/scene/cashier/CashierScene.h"
#include "Classes/util/PZVisibleRect.h"

namespace pearl {
namespace {

constexpr const char* kBoxes[] = {"box_earing", "box_necklace", "box_tiara"};

}  // namespace

FindPosSprite* awaitBox(GameTest& game, int index) {
    auto* box = game.waitFor<CashierScene>()->find<FindPosSprite>(kBoxes[index]);
    game.waitUntil([box] { return box->isEnabled(); }, "the box has not come");
    return box;
}

void scanBox(GameTest& game, int index) {
    const FindPosSprite* box = awaitBox(game, index);
    const Vec2 start = box->getWorldPosition();
    game.snapshot(formatted("cashier-box-%d", index + 1));
    // 36 steps of about 4.7 units each, straight up from where the box rests.
    game.drag(start, start + Vec2{0, 168}, 0.6f);
    game.runFor(1.3f);
    game.snapshot(formatted("cashier-scan-%d", index + 1));
    // Both are needed: a box that is disabled may still be moving aside.
    game.waitUntil([box] { return !box->isEnabled() && !box->hasActions(); }, "the box has not been scanned");
}

void scanBoxes(GameTest& game) {
    for (int index = 0; index < std::ssize(kBoxes); ++index) scanBox(game, index);
    game.runFor(2);
}

Vec2 phoneInHand() {
    return PZVisibleRect::getPositionAdapted({267, 530});
}

void payByPhone(GameTest& game) {
    game.snapshot("cashier-phone");
    game.tap(phoneInHand());
    // Looked up once, without waiting, so the phone must be shown within the frames of the tap.
    const Node* phone = GameTest::findShown("held_phone");
    if (!phone) throw std::runtime_error("the customer has not handed over her phone");
    game.snapshot("cashier-terminal");
    game.drag(phone->getWorldPosition(), PZVisibleRect::getPositionAdapted({130, 395}));
    game.runFor(1);
    game.snapshot("cashier-paying");
    game.waitUntil([phone] { return !phone->isVisible(); }, "the terminal has not taken the phone");
}

void playCashier(GameTest& game) {
    scanBoxes(game);
    payByPhone(game);
    // The pauses add up to 3.6 s and let the scene change begin. Before that, waitForArrival would
    // find nothing changing and return at once.
    game.runFor(1.5f);
    game.snapshot("cashier-packing");
    game.runFor(1);
    game.snapshot("cashier-bag");
    game.runFor(1.1f);
    game.waitForArrival();
}

}  // namespace pearl
