/*
 * Runs actions on a node and checks where it stands after set spans of time. Each test starts
 * actions with node->run, moves the shared scheduler on with pass, and then reads the node or the
 * string calls, to which the steps from note add their marks in order. Actions go on only while
 * the node is on the entered stage, which the fixture sets up first.
 */
#include <gtest/gtest.h>

#include "engine/action/Actions.h"
#include "engine/core/Scheduler.h"
#include "engine/scene/Node.h"

namespace pearl {
namespace {

class ActionTest : public testing::Test {
protected:
    ActionTest() {
        stage->addChild(node);
        stage->onEnter();
    }

    // Draining the pool after the update lets go of loose objects, as at the end of a frame, so
    // that a test can see a node die.
    static void pass(float seconds) {
        Scheduler::get().update(seconds);
        FramePool::drain();
    }

    Action* note(char mark) {
        return call([this, mark] { calls += mark; });
    }

    Ref<Node> stage = Node::create();
    Ref<Node> node = Node::create();
    std::string calls;
};

// The first 0.4 s spend 0.3 on the group and leave 0.1, half of the first moveBy, so y is 10. The
// next 0.3 s finish that round and the second, which brings y to 40.
TEST_F(ActionTest, LeftOverTimeGoesToTheNextStep) {
    node->run(sequence(together(moveTo(0.3f, {30, 0}), fadeOut(0.1f)), note('a'), repeat(2, moveBy(0.2f, {0, 20})),
                       note('b')));
    pass(0.4f);
    EXPECT_EQ(calls, "a");
    EXPECT_EQ(node->getOpacity(), 0);
    EXPECT_NEAR(node->getPosition().distanceTo({30, 10}), 0, 0.01f);

    pass(0.3f);
    EXPECT_EQ(calls, "ab");
    EXPECT_NEAR(node->getPosition().distanceTo({30, 40}), 0, 0.01f);
    EXPECT_FALSE(node->hasActions());
}

// Halfway, the move gives 50 across, and the jump gives 10 across and its full 50 up. From 350 to
// 30 the shorter way is 40 degrees forward, so half of it stands at 370, which the remainder takes
// to 10.
TEST_F(ActionTest, StepsAddUpJumpsRiseAndTurnsTakeTheShorterWay) {
    node->setRotation(350);
    node->run(moveBy(1, {100, 0}));
    node->run(jumpBy(1, {20, 0}, 50, 1));
    node->run(rotateTo(1, 30));
    pass(0.5f);
    EXPECT_NEAR(node->getPosition().distanceTo({60, 50}), 0, 0.01f);
    EXPECT_NEAR(std::remainder(node->getRotation(), 360), 10, 0.01f);
    pass(0.5f);
    EXPECT_NEAR(node->getPosition().distanceTo({120, 0}), 0, 0.01f);
    EXPECT_EQ(node->getRotation(), 30);
}

TEST_F(ActionTest, WaitsOffStageAndEndsWithItsNode) {
    node->run(forever(sequence(delay(1), note('a'))));
    node->removeFromParent();
    pass(1);
    EXPECT_EQ(calls, "");
    stage->addChild(node);
    pass(2.5f);
    EXPECT_EQ(calls, "aa");

    const Weak<Node> watched = std::exchange(node, nullptr).get();
    stage->removeAllChildren();
    pass(1);
    EXPECT_FALSE(watched);
    EXPECT_EQ(calls, "aa");
}

TEST_F(ActionTest, ACallbackMayStopRestartOrDestroyWhatRunsIt) {
    node->run(sequence(call([this] { node->stopAllActions(); }), note('x')));
    node->run(note('y'));
    pass(1);
    EXPECT_EQ(calls, "");

    Ref<Action> again;
    again = sequence(note('a'), call([&] { node->run(again); }), note('x'));
    node->run(again);
    pass(1);
    pass(1);
    EXPECT_EQ(calls, "aa");
    // The action starts itself anew each round, and would add another a to the last check if left
    // running.
    node->stopAllActions();

    // The node leaves the stage within the callback, yet the sequence still reaches b, unlike
    // after stopAllActions.
    node->run(sequence(call([this] { std::exchange(node, nullptr)->removeFromParent(); }), note('b')));
    pass(1);
    EXPECT_EQ(calls, "aab");
}

TEST_F(ActionTest, AnEndlessActionRunsOnlyOnceAFrameIfItTakesNoTime) {
    node->run(tagged(7, forever(note('a'))));
    pass(1);
    pass(1);
    EXPECT_TRUE(node->isRunningAction(7));
    node->stopAction(7);
    pass(1);
    EXPECT_EQ(calls, "aa");

    // A group lasts as long as its longest part, so a long frame still catches up on every round.
    node->run(forever(together(note('b'), delay(1))));
    pass(2.5f);
    EXPECT_EQ(calls, "aabbb");
}

TEST_F(ActionTest, AnEasedStepGathersSpeedAndStillEndsOnItsGoal) {
    node->run(sequence(eased(Ease::In, moveTo(1, {100, 0})), note('a')));
    pass(0.5f);
    EXPECT_NEAR(node->getPosition().x, 25, 0.01f);
    pass(0.5f);
    EXPECT_EQ(node->getPosition(), (Vec2{100, 0}));
    EXPECT_EQ(calls, "a");
}

TEST_F(ActionTest, ATintThatOvershootsHoldsAtTheBrightest) {
    node->setColor({100, 100, 100});
    // BackOut goes past its goal: at 1.064 of the way red would be 100 + 155 * 1.064, about 265,
    // and a byte that wrapped round would fall below 100.
    node->run(eased(Ease::BackOut, tintTo(1, {255, 100, 255})));
    for (int frame = 0; frame < 20; ++frame) {
        pass(0.05f);
        EXPECT_GE(node->getColor().r, 100) << frame;
        EXPECT_EQ(node->getColor().g, 100) << frame;
    }
    EXPECT_EQ(node->getColor().r, 255);
}

TEST_F(ActionTest, AScaleByAndATintStartFromTheNodeAndKeepEachAxisAndChannelApart) {
    node->setScale(2, 4);
    node->setColor({0, 100, 200});
    node->run(scaleBy(1, 1.5f));
    node->run(tintTo(1, {200, 50, 0}));
    pass(0.5f);
    EXPECT_EQ(node->getScale(), (Vec2{2.5f, 5}));
    EXPECT_EQ(node->getColor(), (Color{100, 75, 100}));
    pass(0.5f);
    EXPECT_EQ(node->getScale(), (Vec2{3, 6}));
    EXPECT_EQ(node->getColor(), (Color{200, 50, 0}));
}

TEST_F(ActionTest, ABlinkThatIsCutShortLeavesTheNodeShowing) {
    node->run(sequence(blink(1, 2), note('x')));
    pass(0.1f);
    EXPECT_FALSE(node->isVisible());
    node->stopAllActions();
    EXPECT_TRUE(node->isVisible());
}

}  // namespace
}  // namespace pearl
