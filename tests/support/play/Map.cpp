/*
 * Leads from the map into another scene, either by tapping a place or by watching the map zoom by
 * itself. Both ways wait for the map, let it run before the first snapshot, and see the AdsLayer
 * before they wait for the arrival.
 */
#include "tests/support/play/Map.h"

#include "Classes/scene/map/MapScene.h"
#include "Classes/shell/AdsLayer.h"
#include "Classes/util/PZVisibleRect.h"

namespace pearl {

Vec2 placeOnMap(SceneId scene) {
    static const std::map<SceneId, Vec2> kSpots{
        {SceneId::Reception, {315, 150}}, {SceneId::Crown, {103, 400}},   {SceneId::Necklace, {345, 490}},
        {SceneId::Earing, {540, 320}},    {SceneId::Cashier, {545, 620}}, {SceneId::Wrapping, {112, 640}},
        {SceneId::MakeUp, {335, 760}},
    };
    // A scene without a spot, such as the map itself, makes at() throw std::out_of_range.
    return PZVisibleRect::getPositionAdapted(kSpots.at(scene));
}

void openFromMap(GameTest& game, SceneId scene) {
    game.waitFor<MapScene>();
    game.runFor(2.5f);
    game.snapshot("map");
    game.tap(placeOnMap(scene));
    game.runFor(1.15f);
    game.snapshot("map-zoom");
    game.waitFor<AdsLayer>();
    game.waitForArrival();
}

void watchMapZoomIn(GameTest& game) {
    game.waitFor<MapScene>();
    game.runFor(2.5f);
    game.snapshot("map-welcome");
    game.runFor(1.8f);
    game.snapshot("map-welcome-zoom");
    game.waitFor<AdsLayer>();
    game.waitForArrival();
}

}  // namespace pearl
