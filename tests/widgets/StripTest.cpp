/*
 * Checks a strip of items that scrolls endlessly as a ring, and from which an item can be pulled
 * upwards as a copy. Touches and requested scrolls move the strip over counted frames, and
 * callbacks record clicks, movements, pulls and drops. Whether it rests is judged by the movement
 * count standing still. The strip hangs in a panel of its own, so the stage has one child normally
 * and a second only while a copy is being pulled.
 */
#include "Classes/myComponent/CircularAdapter.h"
#include "Classes/myComponent/DecorationListView.h"
#include "tests/widgets/WidgetTest.h"

namespace pearl {
namespace {

/// Four red items in cells of 110, in a view from (0, 100) to (330, 200).
class StripTest : public WidgetTest {
protected:
    void SetUp() override {
        WidgetTest::SetUp();
        panel = Node::create();
        stage->addChild(panel);
        strip = DecorationListView::create({330, 100});
        strip->setPosition({165, 150});
        strip->setSpace(10);
        strip->setItemClickBack([this](CircularScrollView*, long index) { clicks.push_back(index); });
        strip->setScrollCallback([this] { ++movements; });
        strip->setItemMoveCallback([this](long index, Vec2 place) { pulls.emplace_back(index, place); });
        strip->setItemEndCallback([this](long index, Vec2 place) { drops.emplace_back(index, place); });
        panel->addChild(strip);
        adapter = CircularAdapter::create(strip);
        adapter->setDatas(squares(4));
        runFrames(1);
    }

    std::vector<float> places() const {
        std::vector<float> xs;
        for (const Node* item : strip->getAllItems()) xs.push_back(item->getPosition().x);
        return xs;
    }

    float xOf(long index) const { return strip->getItemNode(index)->getPosition().x; }

    // Compares the movement count across three frames instead of positions, so a scroll that keeps
    // reporting without getting anywhere is noticed too.
    bool isAtRest() {
        const int before = movements;
        runFrames(3);
        return movements == before;
    }

    // The first move, straight up, decides that this is a pull. Only the second one is reported,
    // with the finger's place.
    void pullSecondItem() {
        fingerDown({165, 150});
        fingerTo({165, 170});
        fingerTo({300, 500});
    }

    using Reports = std::vector<std::pair<long, Vec2>>;

    Node* panel = nullptr;
    DecorationListView* strip = nullptr;
    CircularAdapter* adapter = nullptr;
    std::vector<long> clicks;
    int movements = 0;
    Reports pulls;
    Reports drops;
};

TEST_F(StripTest, ItemsWrapRoundTheRingBothWays) {
    // Four cells of 110 make a ring of 440, so the fourth item, due at 385, appears at 385 - 440 =
    // -55. After a drag of 120 the third wraps in the same way: 275 + 120 - 440 = -45.
    EXPECT_EQ(places(), (std::vector<float>{55, 165, 275, -55}));
    fingerDown({100, 150});
    fingerTo({220, 150});
    EXPECT_EQ(places(), (std::vector<float>{175, 285, -45, 65}));
    fingerTo({90, 150});
    EXPECT_EQ(places(), (std::vector<float>{45, 155, 265, -65}));
    fingerUp();
    EXPECT_TRUE(clicks.empty());

    // Giving the strip its own items again puts them back at the start.
    adapter->setDatas(adapter->getItems());
    runFrames(1);
    EXPECT_EQ(places(), (std::vector<float>{55, 165, 275, -55}));
}

TEST_F(StripTest, NoItemOrOneItemIsHarmless) {
    strip->setEnableAdjust(true, 165);
    for (const int count : {0, 1}) {
        adapter->setDatas(squares(count));
        runFrames(1);
        // The count serves as the length of the expected list, so with no items both places and
        // clicks must be empty.
        EXPECT_EQ(places(), std::vector<float>(count, 55));
        tap(Vec2{55, 150});
        EXPECT_EQ(clicks, std::vector<long>(count, 1));
        fingerDown({10, 150});
        fingerTo({320, 150});
        fingerUp();
        runFrames(120);
        EXPECT_TRUE(isAtRest());
    }
}

TEST_F(StripTest, AFingerThatLeavesTheViewNeitherDragsNorThrowsAnyMore) {
    fingerDown({100, 150});
    fingerTo({120, 150});
    // This point is below the view, whose lower edge is at y 100, and ends the drag for good. Only
    // the first 20 points count: 55 + 20 = 75.
    fingerTo({150, 50});
    fingerTo({200, 150});
    fingerUp();
    runFrames(10);
    EXPECT_EQ(xOf(1), 75);
}

TEST_F(StripTest, GlidesAndThenSnapsAnItemExactlyIntoPlace) {
    strip->setEnableAdjust(true, 165);
    // Each row starts where the one before came to rest.
    const struct {
        // Without a glide, 12 points are too few to leave the second item, which goes back to 165.
        // With one, the same drag carries the first item a whole cell further. The last drag of 45
        // stays under half a cell, 55, so the first item returns.
        bool glides;
        float drag;
        long snapped;
    } cases[] = {{false, 12, 2}, {true, 12, 1}, {false, 45, 1}};
    for (const auto& [glides, drag, snapped] : cases) {
        strip->setEnableThrow(glides);
        fingerDown({100, 150});
        fingerTo({100 + drag, 150});
        fingerUp();
        runFrames(60);
        EXPECT_NEAR(xOf(snapped), 165, 1e-3f) << drag;
        EXPECT_TRUE(isAtRest());
    }
}

TEST_F(StripTest, ScrollsToAnItemThatIsNewThisFrame) {
    strip->setEnableAdjust(true, 165);
    adapter->setDatas(squares(6));
    // No frame runs between the new data and the request. The fourth item starts at 55 + 3 * 110 =
    // 385, and 0.1 seconds are six frames, so after three it is halfway to 165, at 275.
    strip->scrollToItem(4, 0.1f);
    runFrames(3);
    EXPECT_NEAR(xOf(4), 275, 0.1f);
    runFrames(3);
    EXPECT_NEAR(xOf(4), 165, 1e-3f);
    EXPECT_TRUE(isAtRest());
}

TEST_F(StripTest, EveryRequestedScrollEnds) {
    // Where the first item comes to rest; none for a scroll that must move nothing.
    const struct {
        // The rows build on each other, each starting from the places the one before left. The two
        // numbers outside the ring ask for a whole second, so a scroll started by mistake would
        // still be running after the eight frames.
        const char* what;
        float goal;
        long index;
        float duration;
        std::optional<float> firstEndsAt;
    } cases[] = {{"already there", 165, 2, 0.1f, {}},
                 {"no time", 165, 1, 0, 165},
                 {"beyond the ring", 600, 1, 0.1f, 15},
                 {"below the first", 165, 0, 1, {}},
                 {"above the last", 165, 5, 1, {}}};
    for (const auto& [what, goal, index, duration, firstEndsAt] : cases) {
        const std::vector<float> before = places();
        strip->setEnableAdjust(true, goal);
        strip->scrollToItem(index, duration);
        runFrames(8);
        EXPECT_TRUE(isAtRest()) << what;
        if (firstEndsAt) {
            EXPECT_NEAR(xOf(1), *firstEndsAt, 0.1f) << what;
        } else {
            EXPECT_EQ(places(), before) << what;
        }
    }

    strip->scrollToLast(5);
    fingerDown({100, 150});
    EXPECT_TRUE(isAtRest()) << "held by a finger";
    strip->scrollToLast(5);
    adapter->setDatas(squares(4));
    EXPECT_TRUE(isAtRest()) << "its item has gone";
}

TEST_F(StripTest, AnUpwardMovePullsACopyAndASlantingOneScrolls) {
    pullSecondItem();
    EXPECT_EQ(pulls, (Reports{{2, {300, 500}}}));
    EXPECT_EQ(pixelAt(readScreen(), {300, 500}), kRed);
    fingerUp();
    EXPECT_EQ(drops, pulls);
    EXPECT_EQ(xOf(2), 165);

    fingerDown({165, 150});
    // Equal steps right and up make 45 degrees, too flat for a pull, so the strip scrolls by 20.
    fingerTo({185, 170});
    EXPECT_EQ(xOf(2), 185);
    fingerUp();
    EXPECT_EQ(drops.size(), 1u);
    EXPECT_TRUE(clicks.empty());
    EXPECT_EQ(stage->getChildren().size(), 1u) << "no copy stays behind";
}

TEST_F(StripTest, OnlyAFirstMoveWithinThirtyDegreesOfStraightUpPulls) {
    // Straight up is 90 degrees, so pulls lie between 60 and 120: 65 and 115 are 25 away from it,
    // while 55 and 125 are 35 away.
    const struct {
        float degrees;
        bool pull;
    } cases[] = {{55, false}, {65, true}, {115, true}, {125, false}, {170, false}, {-90, false}};
    for (const auto& [degrees, pull] : cases) {
        const Vec2 start{165, 150};
        const Vec2 step{20 * std::cos(toRadians(degrees)), 20 * std::sin(toRadians(degrees))};
        fingerDown(start);
        fingerTo(start + step);
        // The first step only settles the direction, and a pull shows up in the reports with the
        // second.
        fingerTo(start + step + step);
        EXPECT_EQ(std::exchange(pulls, {}).empty(), !pull) << degrees;
        fingerUp();
        // Lets any glide run out before the next row puts its finger down.
        runFrames(120);
        drops.clear();
    }
}

TEST_F(StripTest, APullIsDroppedWithItsItemOrItsStrip) {
    // Setting the touch switch ends a pull even when it is set to on. Removing the strip comes
    // last, since it is not put back. The panel stays, so one child of the stage remains.
    const std::function<void()> mishaps[] = {[this] { adapter->setDatas(squares(4)); },
                                             [this] { strip->setTouchEnable(true); },
                                             [this] { strip->removeFromParent(); }};
    for (const auto& mishap : mishaps) {
        pullSecondItem();
        ASSERT_EQ(stage->getChildren().size(), 2u);
        mishap();
        fingerTo({310, 500});
        fingerUp();
        EXPECT_EQ(stage->getChildren().size(), 1u);
        EXPECT_TRUE(drops.empty());
    }
}

TEST_F(StripTest, OnlySomeTypesOfItemGetAHiddenMark) {
    for (const auto& [type, marks] : {std::pair{"color", 1u}, {"chain", 0u}, {"pendant", 0u}, {"deco2", 0u}}) {
        adapter->setType(type);
        adapter->setDatas(squares(2));
        // The same items are handed over twice, and must not gain a second mark.
        adapter->setDatas(adapter->getItems());
        const Node* item = strip->getItemNode(1);
        ASSERT_EQ(item->getChildren().size(), marks) << type;
        if (marks == 0) continue;
        const Node* mark = item->getChildByTag(10);
        EXPECT_FALSE(mark->isVisible());
        EXPECT_EQ(mark->getPosition(), (Vec2{50, 50}));
        EXPECT_GT(mark->getContentSize().width, 0);
    }
}

}  // namespace
}  // namespace pearl
