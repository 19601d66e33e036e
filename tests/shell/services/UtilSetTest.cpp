/*
 * Tries out the general helpers of UtilSet and the repeating animations of PZActionManager: the
 * screen lock, captures, armatures, delayed calls, random numbers, dates and event handlers. Most
 * tests put nodes on the opened stage, let time run or send a tap, and then read back pixels,
 * counts or node state. Chance is tested with enough draws that missing a value is practically
 * impossible.
 */
#include "Classes/util/UtilSet.h"

#include <set>

#include "Classes/util/PZActionManager.h"
#include "engine/action/Action.h"
#include "engine/input/Events.h"
#include "engine/scene/RenderTexture.h"
#include "engine/skeleton/Armature.h"
#include "tests/support/EngineTest.h"

namespace pearl {
namespace {

using testing::ElementsAre;

class UtilSetTest : public EngineTest {
protected:
    Scene* stage_ = openStage();
    UtilSet& util_ = *UtilSet::getInstance();
};

TEST_F(UtilSetTest, TheLockTakesEveryTouchUnseenUntilItIsLifted) {
    int touches = 0;
    Node* node = Node::create();
    // Placed very high on the stage, to show that the lock still gets the touch first.
    stage_->addChild(node, 1'000'000);
    Events::get().onTouch(node, {.began = [&](Touch*) { return ++touches > 0; }});

    // Lifting a lock that was never set must do nothing.
    util_.unlockScreen();
    util_.lockScreen();
    tap({100, 100});
    EXPECT_EQ(touches, 0);
    // The lock draws nothing: the empty stage stays black under it.
    EXPECT_EQ(readPixel({100, 100}), kBlack);
    util_.unlockScreen();
    tap({100, 100});
    EXPECT_EQ(touches, 1);
    EXPECT_EQ(stage_->getChildByTag(UtilSet::kScreenLockTag), nullptr);
}

TEST_F(UtilSetTest, ACaptureIsScaledAndCentredAndLeavesTheLayerAsItWas) {
    Layer* layer = Layer::create();
    layer->addChild(ColorLayer::create(kWhite, {320, 480}));
    // The capture has to ignore this position and scale, and put them back afterwards. The null in
    // the list below is passed over.
    layer->setPosition({7, 9});
    layer->setScale(2, 3);
    const Rect before = layer->getBoundingBox();

    const Image picture = UtilSet::captureScreen({layer, nullptr}, {320, 200}, {0, -60})->readPixels();
    // The white ends at the layer's middle, (320, 480). That point lands on the picture's centre
    // (160, 100) moved by -60, so the white corner is at (160, 40) and the three samples lie just
    // around it.
    EXPECT_EQ(pixelAt(picture, {158, 38}), kWhite);
    EXPECT_EQ(pixelAt(picture, {162, 38}), kTransparent);
    EXPECT_EQ(pixelAt(picture, {158, 42}), kTransparent);
    EXPECT_EQ(layer->getBoundingBox(), before);
}

TEST_F(UtilSetTest, AnArmatureOutlivesItsFileAndABadFileGivesAnEmptyOne) {
    putAsset("doll.ExportJson", R"({"name": "doll", "bones": [{"name": "head"}]})");
    EXPECT_NE(UtilSet::createArmature("doll.ExportJson", "doll")->getBone("head"), nullptr);
    // The armature's data is dropped again once it has been built, so the name alone no longer
    // makes one.
    EXPECT_EQ(Armature::create("doll"), nullptr);

    cutAssetShort("doll.ExportJson");
    EXPECT_TRUE(UtilSet::createArmature("doll.ExportJson", "doll")->getBones().empty());
    expectError("doll.ExportJson");
}

TEST_F(UtilSetTest, EachDelayedCallRunsOnce) {
    std::vector<int> calls;
    util_.delayInvoked(1, [&](float) { calls.push_back(1); });
    util_.delayInvoked(0.5f, [&](float) { calls.push_back(2); });
    // Long enough for either call to come again if it repeated.
    runFor(3);
    EXPECT_THAT(calls, ElementsAre(2, 1));
}

TEST_F(UtilSetTest, RandomNumbersFillTheirRangeAndNoMore) {
    std::set<int> whole;
    std::set<float> tenths;
    for (int i = 0; i < 300; ++i) {
        whole.insert(UtilSet::random(1, 4));
        // One decimal place on top of a whole part from 2 to 2 gives 2.0 to 2.9, never 3.
        tenths.insert(UtilSet::randomF(2, 2, 1));
    }
    EXPECT_THAT(whole, ElementsAre(1, 2, 3, 4));
    EXPECT_EQ(*tenths.begin(), 2);
    EXPECT_FLOAT_EQ(*tenths.rbegin(), 2.9f);

    std::vector<int> drawn;
    // Ten are asked for but the range holds only three, so each comes once and the drawing stops.
    UtilSet::randomNotRepeat(3, 5, 10, &drawn);
    EXPECT_THAT(drawn, testing::UnorderedElementsAre(3, 4, 5));
}

TEST_F(UtilSetTest, AnInvertedRangeIsComplainedOfAndGivesTheBottomPlusAnUnboundedDraw) {
    std::set<int> drawn;
    // From 1 to 0 there are 0 - 1 + 1 = 0 numbers, and a remainder by zero would be undefined.
    for (int i = 0; i < 20; ++i) drawn.insert(UtilSet::random(1, 0));
    EXPECT_EQ(takeErrors().size(), 20u);
    EXPECT_GE(*drawn.begin(), 1);
    EXPECT_GT(drawn.size(), 10u);
    EXPECT_GT(*drawn.rbegin(), 1'000'000) << "the draw is taken whole, not modulo the empty range";
}

TEST_F(UtilSetTest, ConvertsDatesAndSplitsTexts) {
    const char* format = "%d-%02d-%02d %02d:%02d:%02d";
    EXPECT_EQ(UtilSet::convertToDateFormat(UtilSet::convertToDate(0, 8), format), "1970-01-01 08:00:00");
    // The last millisecond of a leap day: the 999 is dropped and not rounded up into March.
    EXPECT_EQ(UtilSet::convertToDateFormat(UtilSet::convertToDate(1'709'251'199'999, 0), format),
              "2024-02-29 23:59:59");
    // The test clock stands at 12:00 UTC and this helper reports the time eight hours ahead of it.
    EXPECT_EQ(UtilSet::getCurrentTimeFormat("%d %d %d %d"), "2025 6 1 20");
    // Days are counted from 1 January of the year 1, which is day 0.
    EXPECT_EQ(UtilSet::absDay(UtilSet::convertToDate(0, 0)), 719'162);
    // The empty piece between two commas is kept, but the one after the last comma is not.
    EXPECT_THAT(UtilSet::split("a,,b,", ","), ElementsAre("a", "", "b"));
}

TEST_F(UtilSetTest, HandlersGoToTheOutermostWidgetsOrButtons) {
    Node* picture = ImageView::create("ui/panel.png");
    Node* button = Button::create("ui/btn_tick.png");
    stage_->addChild(picture);
    picture->addChild(button);
    picture->setPosition({320, 480});
    int heard = 0;
    // The search stops at the picture, the outermost widget, so the button inside gets no handler.
    // setButtonsEvent() below looks further down and finds it.
    UtilSet::setWidgetsEvent(stage_, [&](Node* sender, TouchEvent) { heard += sender == button; });
    tap(button);
    EXPECT_EQ(heard, 0);
    UtilSet::setButtonsEvent(stage_, [&](Node*, TouchEvent event) { heard += event == TouchEvent::Ended; });
    tap(button);
    EXPECT_EQ(heard, 1);
}

TEST_F(UtilSetTest, TheEndlessAnimationsComeRoundAgain) {
    const struct {
        // Frames run between the cases, so each action must be held here until its turn.
        Ref<Action> action;
        float turningPoint, period, scale;
        int opacity;
    } cases[] = {
        {PZActionManager::getBreathingEffect(1, 2), 1, 3, 1, 0},
        {PZActionManager::getZoomInAndOut(0.5f), 0.5f, 1, 1.1f, kOpaque},
        {PZActionManager::getHeartBeats(), 0.7f, 0.7f, 0.9f, kOpaque},
    };
    for (const auto& animation : cases) {
        Node* node = Node::create();
        stage_->addChild(node);
        node->run(animation.action);
        // One full round and then on to the turning point, so the values show the second round:
        // breathing with 1 and 2 is looked at after 4, when it has faded out again.
        runFor(animation.period + animation.turningPoint);
        EXPECT_NEAR(node->getScale().x, animation.scale, 0.01f);
        EXPECT_EQ(node->getOpacity(), animation.opacity);
    }
}

}  // namespace
}  // namespace pearl
