/*
 * Taps the places of the shop map and checks that each one speaks once and opens its own scene.
 * openMap starts on the map with empty stages behind the other places, so a departure is noted
 * without running the real scene, and goBackTo returns for the next round. One test arrives from
 * the title instead, where the map acts by itself. The last one removes one asset at a time and
 * still expects a way on.
 */
#include "Classes/scene/map/MapScene.h"

#include "Classes/shell/GameData.h"
#include "Classes/util/PZVisibleRect.h"
#include "engine/skeleton/Armature.h"
#include "tests/shopfloor/DeparturesTest.h"
#include "tests/support/play/Map.h"
#include "tests/support/play/Title.h"

namespace pearl {
namespace {

using testing::ElementsAre;

class MapTest : public DeparturesTest {
protected:
    MapScene* openMap(Size screen = kPhone) {
        GameData::getInstance()->setIsFromHomePage(false);
        return launchAlone<MapScene>(SceneId::Map, screen);
    }
};

class MapOnScreenTest : public MapTest, public testing::WithParamInterface<Size> {};
INSTANTIATE_TEST_SUITE_P(, MapOnScreenTest, testing::ValuesIn(kScreens), screenName);

TEST_P(MapOnScreenTest, EachPlaceSaysItsNameAndOpensItsScene) {
    const std::pair<SceneId, const char*> places[] = {
        {SceneId::Reception, "map_reception"}, {SceneId::Necklace, "map_necklace"}, {SceneId::Earing, "map_earrings"},
        {SceneId::Cashier, "map_cashier"},     {SceneId::Wrapping, "map_wrapping"}, {SceneId::MakeUp, "map_makeup"},
        {SceneId::Crown, "map_tiara"},
    };
    openMap(GetParam());
    for (const auto& [scene, voice] : places) {
        EXPECT_FALSE(findShown("btn_next"));
        openFromMap(*this, scene);
        EXPECT_THAT(std::exchange(departures_, {}), ElementsAre(scene));
        EXPECT_EQ(countSounds(voice), 1) << voice;
        goBackTo(SceneId::Map);
    }
}

TEST_P(MapOnScreenTest, TheDrawingStillCoversTheScreenAfterAZoomAtItsEdge) {
    openMap(GetParam());
    // Points near the four edges, given in layout coordinates and adapted to the screen before the
    // tap. Here a zoom is most likely to pull the drawing's border into view.
    for (const Vec2 edge : {Vec2{5, 400}, Vec2{635, 320}, Vec2{315, 93}, Vec2{335, 850}}) {
        const Ref<MapScene> map = waitFor<MapScene>();
        tap(PZVisibleRect::getPositionAdapted(edge));
        runFor(1.25f);
        const Rect drawn = map->getBackground()->getWorldBounds();
        EXPECT_TRUE(drawn.contains({}) && drawn.contains(GetParam().at({1, 1}))) << edge << " " << drawn;
        waitForArrival();
        goBackTo(SceneId::Map);
    }
}

TEST_F(MapTest, FromTheTitleItZoomsIntoTheReceptionByItselfAndOnlyOnce) {
    launchInto(SceneId::Home);
    playTitle(*this);

    EXPECT_FALSE(waitFor<MapScene>()->getBar());
    tap(placeOnMap(SceneId::Cashier));
    watchMapZoomIn(*this);
    EXPECT_TRUE(findShown("model_1"));
    // No voice for the cashier means that the tap during the automatic zoom was ignored.
    EXPECT_EQ(countSounds("map_cashier") + countSounds("slide_in"), 0);

    forgetSounds();
    tapInBar("btn_map");
    waitForArrival();
    runFor(6);
    EXPECT_TRUE(waitFor<MapScene>()->getBar());
    EXPECT_EQ(countSounds("bg/map.mp3"), 1) << "the map's own hum";
    EXPECT_EQ(countSounds("slide_in"), 1) << "the bar slides in when the map is come back to";
}

TEST_F(MapTest, OpensOnlyThePlaceOnWhichATouchBothBeginsAndEnds) {
    const MapScene* map = openMap();
    drag(placeOnMap(SceneId::Crown), placeOnMap(SceneId::Necklace));
    tap(Vec2{600, 900});
    pressBack();
    EXPECT_FALSE(map->isBlocked());

    const Vec2 onReceptionAndEarrings{440, 240};
    // The point belongs to two places and two fingers are on it, yet one scene opens and one voice
    // speaks. The later taps come after that choice and are ignored.
    press(onReceptionAndEarrings, 1);
    tap(onReceptionAndEarrings);
    release(1);
    tap(placeOnMap(SceneId::Cashier));
    tapInBar("btn_home");
    runFor(6);
    EXPECT_THAT(departures_, ElementsAre(SceneId::Reception));
    EXPECT_EQ(countSounds("model/map_"), 1);
}

TEST_F(MapTest, BothFiguresKeepStrollingAndFaceTheWayTheyGo) {
    int figures = 0;
    // Iterates over a copy, so that the frames run inside the loop cannot invalidate the iteration
    // by changing the children.
    for (const Ref<Node>& child : std::vector(openMap()->getChildren())) {
        const auto* walker = dynamic_cast<MapController*>(child.get());
        if (!walker) continue;
        ++figures;
        const auto* figure = static_cast<Armature*>(walker->getTarget());
        // The sign of the matrix's `a` tells which way the figure is mirrored.
        const auto facing = [&] { return figure->getBone("feet")->getNodeToWorldTransform().a; };
        float travelled = 0;
        for (int frame = 0; frame < 3600; ++frame) {
            const Vec2 before = figure->getPosition();
            const float faced = facing();
            const auto state = walker->getCurrentTargetState();
            runFrames();
            const Vec2 step = figure->getPosition() - before;
            travelled += step.length();
            // A frame in which the figure turns mixes two directions and is left out. Otherwise a
            // step of -1.5 with a facing of -1 gives 1.5 and passes, while a facing of 1 gives
            // -1.5 and fails.
            if (state == walker->getCurrentTargetState()) {
                ASSERT_GE(step.x * faced, -0.01f);
            }
        }
        // Step lengths are summed because a stroll back and forth would cancel out as a distance.
        // 4000 in 3600 frames is above 1.1 a frame, so long rests fail too.
        EXPECT_GT(travelled, 4000);
    }
    EXPECT_EQ(figures, 2);
}

class DamagedMapTest : public MapTest, public testing::WithParamInterface<const char*> {};
INSTANTIATE_TEST_SUITE_P(, DamagedMapTest,
                         testing::Values("content/map/pathpoint.csv", "content/bg/map_bg.png",
                                         "animation/map/kelvo_map.ExportJson", "animation/map/map_body1.ExportJson"));

TEST_P(DamagedMapTest, StillLeadsOn) {
    removeAsset(GetParam());
    openMap();
    openFromMap(*this, SceneId::Crown);
    EXPECT_THAT(departures_, ElementsAre(SceneId::Crown));
    expectError(GetParam());
}

}  // namespace
}  // namespace pearl
