/*
 * Walks a node along short chains of path points and checks route, duration and reported turns.
 * useWalker must run before walkTo, since it creates the walker and hooks its callbacks to the
 * counters; walkTo then plays frames until the stop count rises. Destinations are numbered from 1
 * along the chain, and points that are not stops get no number.
 */
#include "Classes/scene/map/MapController.h"

#include "Classes/util/PZVisibleRect.h"
#include "tests/support/EngineTest.h"

namespace pearl {
namespace {

using enum MapController::TargetState;
using testing::ElementsAre;

constexpr bool kStop = true;

class MapControllerTest : public EngineTest {
protected:
    void SetUp() override {
        stage_ = openStage(kTablet);
        PZVisibleRect::setupVisibleRect(640, 960);
        figure_ = Node::create();
        stage_->addChild(figure_);
    }

    template <class Path>
    void useWalker(const Path& path) {
        walker_ = MapController::create(path, figure_);
        walker_->setTargetSpeed(100);
        walker_->setStartCall([this](MapController*) { ++starts_; });
        walker_->setTurnCall([this](MapController* walker) { turns_.push_back(walker->getCurrentTargetState()); });
        walker_->setStopCall([this](MapController*) { ++stops_; });
    }

    /// The seconds that the walk took.
    float walkTo(int destination) {
        turns_.clear();
        walker_->moveToPoint(destination);
        int frames = 0;
        // The frame limit ends the loop if no stop is ever reported.
        for (const int before = stops_; stops_ == before && frames < 2000; ++frames) runFrames();
        return frames * kFrame;
    }

    Ref<Scene> stage_;
    Ref<Node> figure_;
    Ref<MapController> walker_;
    std::vector<MapController::TargetState> turns_;
    int starts_ = 0;
    int stops_ = 0;
};

TEST_F(MapControllerTest, WalksStraightThroughACrossingBothWaysAndReportsOnlyRealTurns) {
    const PathPoint crossing{120, 160, false, true};
    useWalker(std::vector<PathPoint>{{0, 0, kStop, false},
                                     {60, 80, false, false},
                                     crossing,
                                     {120, 900, kStop, false},
                                     crossing,
                                     {220, 160, kStop, false}});

    // (0,0) to (60,80) to (120,160) to (220,160) is three legs of 100, hence 3 s at speed 100. The
    // first two share a direction and count as one turn; the level leg counts as down.
    EXPECT_NEAR(walkTo(3), 3, 0.05f);
    EXPECT_TRUE(isNear(figure_->getPosition(), {220, 160}));
    EXPECT_THAT(turns_, ElementsAre(RightUp, RightDown));

    EXPECT_NEAR(walkTo(1), 3, 0.05f);
    EXPECT_THAT(turns_, ElementsAre(LeftDown));

    // 200 to the crossing and 740 straight up make 940, hence 9.4 s. The upright leg has no
    // sideways part and is reported as left.
    EXPECT_NEAR(walkTo(2), 9.4f, 0.05f);
    EXPECT_THAT(turns_, ElementsAre(RightUp, LeftUp));
}

TEST_F(MapControllerTest, ADestinationCountsOnceHoweverOftenTheChainPassesIt) {
    const PathPoint hub{0, 0, kStop, true};
    const std::vector<Vec2> destinations{{10, 0}, {0, 20}, {30, 30}};
    std::vector<PathPoint> chain;
    // The hub enters the chain three times but keeps number 1, so the other points become 2, 3 and
    // 4.
    for (const Vec2 point : destinations) chain.insert(chain.end(), {hub, {point.x, point.y, kStop, false}});
    useWalker(chain);

    for (int index = 0; index < 3; ++index) {
        walkTo(index + 2);
        EXPECT_TRUE(isNear(figure_->getPosition(), destinations[index])) << index;
    }
}

TEST_F(MapControllerTest, DropsRequestsDuringAWalkAndForUnknownDestinations) {
    useWalker(std::vector<PathPoint>{{5, 5, kStop, false}, {105, 5, kStop, false}});
    for (const int unknown : {-1, 0, 3}) walker_->moveToPoint(unknown);
    runFor(1);
    EXPECT_EQ(starts_ + stops_, 0);

    EXPECT_LT(walkTo(1), 0.05f);
    EXPECT_TRUE(turns_.empty());

    walker_->moveToPoint(2);
    runFor(0.5f);
    // This request comes halfway through the one-second walk and is dropped; the stop that walkTo
    // waits for belongs to the walk to 2.
    walkTo(1);
    EXPECT_EQ(starts_, 2);
    EXPECT_TRUE(isNear(figure_->getPosition(), {105, 5}));
}

TEST_F(MapControllerTest, ReadsColumnsByNameAndFitsThePointsToTheScreen) {
    // A flag counts when its cell is not empty, so "0" and "false" both mark destinations. {10,20}
    // lands at (50,20), a shift of 40 for this screen; the unclosed point reads as (0,0) and lands
    // at (40,0).
    putAsset("path.csv", "IsCross,IsDestination,PathPoint\n,0,\"{10,20}\"\nx,,\"{50,20}\"\n,false,\"{7,8\"\n");
    useWalker(std::string("path.csv"));
    EXPECT_TRUE(isNear(figure_->getPosition(), {50, 20}));
    walkTo(2);
    EXPECT_TRUE(isNear(figure_->getPosition(), {40, 0}));
}

TEST_F(MapControllerTest, MovesNothingWithoutATable) {
    useWalker(std::string("nowhere.csv"));
    expectError("nowhere.csv");
    walker_->moveToPoint(1);
    runFor(1);
    EXPECT_EQ(figure_->getPosition(), Vec2{});
    EXPECT_EQ(starts_, 0);
}

}  // namespace
}  // namespace pearl
