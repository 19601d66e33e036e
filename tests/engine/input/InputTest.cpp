/*
 * Feeds fingers and posted events into an Events of its own, and checks who hears them and in what
 * order. Nodes under an entered stage listen with handlers from noting, which write a mark and a
 * sign into heard; takeHeard returns that record and empties it for the next check. Moves are
 * gathered until deliverMoves or the end of the touch passes them on.
 */
#include <gtest/gtest.h>

#include "engine/input/Events.h"
#include "engine/scene/Node.h"

namespace pearl {
namespace {

class InputTest : public testing::Test {
protected:
    InputTest() { stage->onEnter(); }

    /// Notes its mark and what it hears: + for began, ~ for moved, - for ended.
    TouchHandlers noting(char mark, bool swallows = false) {
        const auto note = [this, mark](char what) { return [this, mark, what](Touch*) { heard += {mark, what}; }; };
        return {.swallows = swallows,
                .began = [began = note('+')](Touch* touch) { return began(touch), true; },
                .moved = note('~'),
                .ended = note('-')};
    }

    Node* listeningChild(Node* parent, int z, TouchHandlers handlers) {
        Node* child = Node::create();
        parent->addChild(child, z);
        events.onTouch(child, std::move(handlers));
        return child;
    }

    std::string takeHeard() { return std::exchange(heard, {}); }

    Events events;
    Ref<Node> stage = Node::create();
    std::string heard;
};

// The hidden a is asked all the same. b comes before d because it was added later at the same z.
// The 99 of c counts only within its parent d, so c comes after b but before d, and e at -1 comes
// after d. Fixed priorities follow, the lower first, and x, off the stage, hears nothing.
TEST_F(InputTest, NodesAreAskedFrontToBackAndThenFixedPriorities) {
    events.onTouch(stage, 2, noting('g'));
    events.onTouch(stage, 1, noting('f'));
    Node* parent = listeningChild(stage, 0, noting('d'));
    listeningChild(stage, 5, noting('a'))->hide();
    listeningChild(stage, 0, noting('b'));
    listeningChild(parent, -1, noting('e'));
    listeningChild(parent, 99, noting('c'));
    listeningChild(Node::create(), 0, noting('x'));

    events.fingerDown(0, {});
    EXPECT_EQ(takeHeard(), "a+b+c+d+e+f+g+");
}

TEST_F(InputTest, MovesComeOnceAFrameAndOnlyToWhoeverSwallowedTheTouch) {
    listeningChild(stage, 0, noting('x'));
    Ref<Touch> kept;
    TouchHandlers handlers = noting('a', true);
    handlers.ended = [&](Touch* touch) { kept = touch; };
    listeningChild(stage, 1, handlers);

    events.fingerDown(0, {1, 1});
    events.fingerMoved(0, {2, 2});
    events.fingerMoved(0, {3, 3});
    events.deliverMoves();
    events.deliverMoves();
    EXPECT_EQ(takeHeard(), "a+a~");

    // The move still waiting is delivered before the end, and its delta runs from the last
    // delivered place, {3, 3}, to {7, 3}.
    events.fingerMoved(0, {7, 3});
    events.fingerUp(0);
    FramePool::drain();
    EXPECT_EQ(takeHeard(), "a~");
    EXPECT_EQ(kept->getDelta(), (Vec2{4, 0}));
    EXPECT_EQ(kept->getStartLocation(), (Vec2{1, 1}));
}

TEST_F(InputTest, ASecondFingerPassesAListenerThatTakesOneAtATime) {
    listeningChild(stage, 0, noting('b'));
    TouchHandlers handlers = noting('a', true);
    handlers.oneAtATime = true;
    listeningChild(stage, 1, handlers);
    std::size_t freeFingers = 0;
    // Finger 0 is swallowed by a, so the gesture gets only fingers 1 and 2.
    events.onGesture(stage, [&](const std::vector<Touch*>& touches) { freeFingers = touches.size(); });

    for (const long finger : {0, 1, 2}) events.fingerDown(finger, {});
    events.fingerMoved(2, {5, 5});
    events.deliverMoves();
    // These handlers have no cancelled, so the cancelled touches reach ended instead and are noted
    // as -.
    events.cancelTouches();
    EXPECT_EQ(takeHeard(), "a+b+b+b~a-b-b-");
    EXPECT_EQ(freeFingers, 2U);
}

TEST_F(InputTest, AHolderTakenOffTheStageHearsItsTouchCancelledAndNotEnded) {
    TouchHandlers handlers = noting('a');
    handlers.cancelled = [this](Touch*) { heard += "a!"; };
    const Ref<Node> held = listeningChild(stage, 0, handlers);
    events.fingerDown(0, {});
    held->removeFromParent();
    events.fingerUp(0);
    EXPECT_EQ(takeHeard(), "a+a!") << "a button taken away under the finger would fire";
}

TEST_F(InputTest, AHandlerMayRemoveNodesAndListeners) {
    Node* behind = listeningChild(stage, 0, noting('x'));
    TouchHandlers handlers = noting('a');
    handlers.began = [&](Touch*) { return behind->removeFromParent(), true; };
    // Removes the very node whose handler is running, and the drain then frees it. Its ended would
    // still note a-, so the empty record shows that it hears nothing more.
    handlers.moved = [&](Touch*) { stage->removeAllChildren(); };
    listeningChild(stage, 1, handlers);

    events.fingerDown(0, {});
    events.fingerMoved(0, {1, 1});
    events.deliverMoves();
    FramePool::drain();
    events.fingerUp(0);
    EXPECT_EQ(takeHeard(), "");

    int payload = 5;
    Ref<Listener> second;
    events.onEvent(stage, "news", [&](const CustomEvent& event) {
        heard += std::to_string(*event.get<int>());
        // The payload is an int, and asking for it as another type gives null.
        EXPECT_FALSE(event.get<float>());
        second->remove();
    });
    second = events.onEvent(stage, "news", [&](const CustomEvent&) { heard += 'x'; });
    events.post("other", &payload);
    events.post("news", &payload);
    EXPECT_EQ(takeHeard(), "5");
}

}  // namespace
}  // namespace pearl
