/*
 * Checks two ways of moving a node: actions that carry it along an ellipse over time, and a sprite
 * that follows a finger within a rectangle. Both are stepped by hand, with frames for the actions
 * and simulated touches for the sprite, whose callbacks build up a string that shows their order.
 */
#include "Classes/myComponent/EllipseMove.h"
#include "Classes/myComponent/FindPosSprite.h"
#include "tests/widgets/WidgetTest.h"

namespace pearl {
namespace {

using EllipseTest = WidgetTest;

TEST_F(EllipseTest, MovesAlongTheEllipseWithItsTopOutwards) {
    const _ccEllipseConfig ellipse{100, 50, {320, 480}};
    // Angles run anticlockwise from the right, and the rotation is 90 minus the angle. Halfway
    // from 90 to 0 is 45 degrees: 320 + 100 * cos 45 = 390.71 and 480 + 50 * sin 45 = 515.36.
    const struct {
        Ref<Action> action;
        Vec2 halfway, end;
        float rotation;
    } cases[] = {{EllipseMoveTo::create(1, ellipse, 90, 0), {390.71f, 515.36f}, {420, 480}, 90},
                 {EllipseMoveBy::create(1, ellipse, 90, -360), {320, 430}, {320, 530}, 360}};
    for (const auto& [action, halfway, end, rotation] : cases) {
        Node* bead = Node::create();
        stage->addChild(bead);
        bead->run(action);
        runFrames(30);
        EXPECT_TRUE(isNear(bead->getPosition(), halfway));
        // One frame more than the remaining half second makes sure that the action has reached its
        // end.
        runFrames(31);
        EXPECT_TRUE(isNear(bead->getPosition(), end));
        EXPECT_FLOAT_EQ(bead->getRotation(), rotation);
    }
}

/// A transparent sprite of 100 by 100 at (200, 200), which notes its callbacks by their first letters.
class FindPosSpriteTest : public WidgetTest {
protected:
    void SetUp() override {
        WidgetTest::SetUp();
        sprite = FindPosSprite::createWithSpriteFrame({make<Texture>(Image(100, 100))});
        sprite->setPosition({200, 200});
        sprite->setBeginCallback([this](Node* sender) {
            calls += 'b';
            sender->setZOrder(99);
        });
        sprite->setMoveCallback([this](Node*) { calls += 'm'; });
        sprite->setEndCallback([this](Node*) { calls += 'e'; });
        stage->addChild(sprite, 5);
    }

    FindPosSprite* sprite = nullptr;
    std::string calls;
};

TEST_F(FindPosSpriteTest, FollowsTheFingerInsideItsRectangle) {
    sprite->setMoveRect({0, 0, 300, 300});
    tap(Vec2{255, 200});
    fingerDown({245, 200});
    press({200, 200}, 1);
    release(1);
    fingerTo({345, 200});
    // This step would put the centre at 310, so the sprite stays at 300 and no move is noted. The
    // next one counts from the finger's last place, not from where it was put down: 300 + (335 -
    // 355) = 280.
    fingerTo({355, 200});
    EXPECT_EQ(sprite->getPosition(), (Vec2{300, 200}));
    fingerTo({335, 210});
    EXPECT_EQ(sprite->getPosition(), (Vec2{280, 210}));
    Events::get().cancelTouches();
    EXPECT_EQ(calls, "bmme");
    // A cancelled touch ends the drag too, and gives back the order from before the begin callback
    // raised it.
    EXPECT_EQ(sprite->getZOrder(), 5);
}

TEST_F(FindPosSpriteTest, DoesNothingWhileHiddenOrSwitchedOff) {
    sprite->hide();
    tap(Vec2{200, 200});
    sprite->show();
    fingerDown({200, 200});
    sprite->setEnable(false);
    fingerTo({220, 200});
    fingerUp();
    tap(Vec2{200, 200});
    EXPECT_EQ(calls, "b");
    EXPECT_EQ(sprite->getPosition(), (Vec2{200, 200}));
}

}  // namespace
}  // namespace pearl
