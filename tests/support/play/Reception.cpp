/*
 * Plays the reception by touches: greeting, calling a customer, opening the brochure and choosing
 * a workshop. The steps must come in the order that playReception gives them, since the card is
 * tapped only after meetCustomer has seen it, and a panel only once the brochure is open.
 */
#include "tests/support/play/Reception.h"

#include "Classes/scene/reception/ReceptionScene.h"
#include "Classes/util/PZVisibleRect.h"

namespace pearl {

Vec2 cardOnDesk() {
    return PZVisibleRect::getPositionAdapted({236, 346});
}

Vec2 panelOfBrochure(SceneId workshop) {
    static const std::map<SceneId, float> kMiddles{
        {SceneId::Crown, 110}, {SceneId::Earing, 317}, {SceneId::Necklace, 524}};
    // The three panels share one height and lie 207 apart; other scenes make at() throw.
    return PZVisibleRect::getPositionAdapted({kMiddles.at(workshop), 680});
}

void meetCustomer(GameTest& game) {
    const Ref<ReceptionScene> scene = game.waitFor<ReceptionScene>();
    // A failed ASSERT_TRUE returns from this function alone, and the caller goes on.
    ASSERT_TRUE(game.runUntil([&] { return !scene->isBusy(); }));
    game.runFor(1);
    game.snapshot("reception-greeting");
    ASSERT_TRUE(game.runUntil([&] { return WBLayer::isNodeVisiable(scene->getSelectSkin()); }));
    game.snapshot("reception-card");
}

void callCustomer(GameTest& game, int number) {
    game.tapWidget("model_" + std::to_string(number));
    game.runFor(0.7f);
    game.snapshot("reception-change");
    meetCustomer(game);
}

void openBrochure(GameTest& game) {
    const Ref<ReceptionScene> scene = game.waitFor<ReceptionScene>();
    game.tap(cardOnDesk());
    // The scene must be busy straight after the tap, or the wait below would end at once, before
    // the brochure had opened.
    ASSERT_TRUE(scene->isBusy());
    game.runFor(0.4f);
    game.snapshot("reception-opening");
    ASSERT_TRUE(game.runUntil([&] { return !scene->isBusy(); }));
    game.snapshot("reception-brochure");
}

void chooseFromBrochure(GameTest& game, SceneId workshop) {
    game.tap(panelOfBrochure(workshop));
    game.waitForArrival();
}

void playReception(GameTest& game, int customer, SceneId workshop) {
    meetCustomer(game);
    callCustomer(game, customer);
    openBrochure(game);
    chooseFromBrochure(game, workshop);
}

}  // namespace pearl
