/*
 * Checks a wheel of items that is turned by a finger, coasts, and settles with an item at its
 * marker. Only part of the items is visible at a time, and the others come round as the wheel
 * turns. The tests either use touches or set the wheel's rotation directly and then run a frame,
 * which lets the picker catch up and report the new selection.
 */
#include "Classes/myComponent/UIRotateScrollPan.h"
#include "tests/widgets/WidgetTest.h"

namespace pearl {
namespace {

constexpr Vec2 kHub{300, 400};

/// Seventeen items, 60 degrees apart on a radius of 80.
class WheelTest : public WidgetTest {
protected:
    void SetUp() override {
        WidgetTest::SetUp();
        picker = UIRotateScrollPan::create(items, 80, 60);
        picker->setPosition(kHub);
        picker->setRotateEventCallBack([this](Node*, int position) { reported.push_back(position); });
        stage->addChild(picker);
    }

    float rotation() const { return picker->getWheel()->getRotation(); }
    long shown() const {
        return std::ranges::count_if(items, [](const Node* item) { return item->isVisible(); });
    }

    NodeList items = plainNodes(17);
    UIRotateScrollPan* picker = nullptr;
    std::vector<int> reported;

private:
    static NodeList plainNodes(int count) {
        NodeList nodes;
        while (std::ssize(nodes) < count) nodes.emplace_back(Node::create());
        return nodes;
    }
};

TEST_F(WheelTest, TurnsWithTheFingerWithinItsReach) {
    // The wheel turns a tenth of a degree for each point moved, clockwise being positive, so 100
    // points down on the right give 10 and 40 down on the left give -4. A mirrored picker judges
    // the side in its own coordinates. Two points are too few to turn it, and a start 104 from the
    // hub is too far out.
    const struct {
        const char* what;
        float scaleX;
        Vec2 from, to;
        float degrees;
    } cases[] = {{"down on the right", 1, {88, 0}, {88, -100}, 10},
                 {"up on the right", 1, {88, 0}, {88, 100}, -10},
                 {"down across the left", 1, {-70, 20}, {-70, -20}, -4},
                 {"mirrored", -1, {-88, 0}, {-88, -100}, 10},
                 {"too short", 1, {88, 0}, {88, 2}, 0},
                 {"out of reach", 1, {104, 0}, {104, 100}, 0}};
    for (const auto& [what, scaleX, from, to, degrees] : cases) {
        picker->getWheel()->setRotation(0);
        picker->setScale(scaleX, 1);
        fingerDown(kHub + from);
        fingerTo(kHub + to);
        EXPECT_NEAR(rotation(), degrees, 1e-3f) << what;
        // Cancelling ends the touch before the next row resets the rotation.
        Events::get().cancelTouches();
    }
}

TEST_F(WheelTest, IsNotTurnedWhileHiddenOrByASecondFinger) {
    picker->hide();
    drag(kHub + Vec2{88, 0}, kHub + Vec2{88, -100});
    picker->show();
    fingerDown(kHub + Vec2{-88, 0});
    press(kHub + Vec2{88, 0}, 1);
    slideTo(kHub + Vec2{88, -100}, 0.3f, 1);
    EXPECT_EQ(rotation(), 0);
}

TEST_F(WheelTest, CoastsSlowsAndClicksIntoPlace) {
    fingerDown(kHub + Vec2{50, 75});
    runFrames(11);
    fingerTo(kHub + Vec2{50, -75});
    fingerUp();
    runFrames(55);
    // The drag of 150 points gives the first 15 degrees and coasting adds 70.3. That makes 85.3,
    // which is nearer to 60 than to 120, so the wheel then turns back.
    EXPECT_NEAR(rotation(), 15 + 70.3f, 0.2f);
    runFrames(30);
    EXPECT_EQ(rotation(), 60);
    EXPECT_EQ(reported, std::vector{1});
}

TEST_F(WheelTest, ComesToRestOnTheNearestStepEitherWay) {
    // Rounding must work alike on both sides of zero: 100 / 60 = 1.67 goes to 2 steps, and -80 /
    // 60 = -1.33 goes to -1, not down to -2.
    for (const auto& [turned, rest] :
         {std::pair{100.0f, 120.0f}, {80.0f, 60.0f}, {-80.0f, -60.0f}, {-100.0f, -120.0f}}) {
        picker->getWheel()->setRotation(turned);
        picker->autoRotateWithSpeed(0);
        runFrames(1);
        EXPECT_EQ(rotation(), rest) << turned;
    }
}

TEST_F(WheelTest, EveryItemComesRoundInTurnBothWays) {
    EXPECT_EQ(shown(), 7);
    for (const int way : {1, -1}) {
        reported.clear();
        std::vector<int> expected;
        const int start = picker->getSelected();
        for (int step = 1; step <= 20; ++step) {
            // Six turns of 10 degrees make one step of 60, with a frame after each.
            for (int i = 0; i < 6; ++i) {
                picker->getWheel()->setRotation(rotation() + static_cast<float>(way) * 10);
                runFrames(1);
                ASSERT_EQ(shown(), 6);
            }
            // Adding 34, twice the number of items, keeps the left side positive when turning
            // back: from 3, twenty steps back give 3 - 20 + 34 = 17, which is item 0.
            expected.push_back((start + way * step + 34) % 17);
            EXPECT_TRUE(isNear(items[expected.back()]->getWorldPosition(), kHub + Vec2{80, 0}));
        }
        EXPECT_EQ(reported, expected);
    }
}

TEST_F(WheelTest, ComesToRestAtAnyMarker) {
    picker->setMarkerDegree(100);
    picker->autoRotateWithSpeed(1000);
    runFrames(90);
    // The angle is measured from the hub to the selected item, so it must equal the marker's 100
    // although that is no multiple of 60.
    EXPECT_NEAR((items[picker->getSelected()]->getWorldPosition() - kHub).degrees(), 100, 0.01f);
}

TEST_F(WheelTest, LeavesOutPicturesThatAreMissing) {
    for (const char* name : {"icon0.png", "icon2.png"}) savePicture(name, Image(8, 8, kRed));
    const auto* gappy = UIRotateScrollPan::create("icon%d.png", 80, 60, 0, 2);
    expectError("icon1.png");
    ASSERT_EQ(gappy->getWheel()->getChildren().size(), 2u);
    // The missing picture leaves no gap: the second one found sits 60 degrees round, at 80 * cos
    // 60 = 40 and 80 * sin 60 = 69.28.
    EXPECT_TRUE(isNear(gappy->getWheel()->getChildByTag(1)->getPosition(), {40, 69.28f}));
}

}  // namespace
}  // namespace pearl
