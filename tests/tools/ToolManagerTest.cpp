/*
 * Drives the tool manager with simulated fingers and compares the words that the tools leave
 * behind, in their exact order. Two spy tools stand apart on the stage, and a test presses, slides
 * or waits, then reads heard, which also clears the record for the next step. Where real effects
 * or logics replace the spies, the tests look at sprites, sounds, particles and canvas pixels
 * instead. The order of the words is part of what is checked, so a change in the sequence of calls
 * inside the manager shows up here.
 */
#include "engine/scene/ParticleSystem.h"
#include "tests/tools/ToolFixture.h"

namespace pearl {
namespace {

// normal.png is 100 wide and the two places are 300 apart, so no touch can hit both tools.
// kNowhere lies on neither.
constexpr Vec2 kOnA{100, 300};
constexpr Vec2 kOnB{400, 300};
constexpr Vec2 kNowhere{250, 800};

class ToolManagerTest : public ToolFixture {
protected:
    ToolManagerTest() {
        a_ = addSpy("a", kOnA);
        b_ = addSpy("b", kOnB);
        spyOnCallbacks();
        // Throws away whatever was noted while the tools were built, so that a test starts with an
        // empty record.
        heard();
    }

    // Borrowed pointers: addWorker has put the tools under content_.
    Tool* a_;
    Tool* b_;
};

TEST_F(ToolManagerTest, TellsATapFromAHoldAndADrag) {
    tap(kOnA);
    runFor(1);
    EXPECT_EQ(heard(), "a.before a.logicClick a.onClick a.click");

    press(kOnA);
    runFor(0.25f);
    // After 0.25 seconds the press is still undecided, and just the before effect has run. The
    // next 0.1 seconds make it a use.
    EXPECT_EQ(heard(), "a.before");
    EXPECT_GT(a_->getZOrder(), b_->getZOrder());
    runFor(0.1f);
    release();
    EXPECT_EQ(heard(), "a.logicDown a.using a.onBegin a.logicUp a.after a.onEnd");
    EXPECT_EQ(a_->getZOrder(), 0);

    press(kOnB);
    // The length of the path counts, not the distance from the start: 6 up and 4 down make 10,
    // which is not yet enough, and the next 0.5 makes 10.5 and begins the use, though the finger
    // is then about 2 from where it went down.
    slide({0, 6});
    slide({0, -4});
    EXPECT_EQ(heard(), "b.before");
    slide({0.5f, 0});
    // A use begun by dragging calls the begin callback before the using effect; one begun by
    // holding, as above, calls it after.
    EXPECT_EQ(heard(), "b.logicDown b.onBegin b.using");
    slide({0, 30});
    // A finger that rests adds no further move, so a whole second leaves a single pair of notes.
    runFor(1);
    EXPECT_EQ(heard(), "b.logicMove b.onMove");
    Events::get().cancelTouches();
    EXPECT_EQ(heard(), "b.logicUp b.after b.onEnd");
}

TEST_F(ToolManagerTest, ATapClicksOnceAndAUseOnlyLoops) {
    addWorker("OperateLogic", {.soundLoop = "sound/tools/polish.mp3", .soundClick = "sound/tools/cap.mp3"});
    forgetSounds();
    tap(kWorkerPlace);
    runFor(1);
    EXPECT_EQ(countSounds("cap.mp3"), 1);
    EXPECT_EQ(countSounds("polish.mp3"), 0);

    grab(kWorkerPlace);
    slide({0, 20}, 3);
    release();
    // The use adds no click to the one from the tap, and three moves start the loop once.
    EXPECT_EQ(countSounds("cap.mp3"), 1);
    EXPECT_EQ(countSounds("polish.mp3"), 1);
}

TEST_F(ToolManagerTest, ARefusedToolIsPutBackAndItsTouchIgnored) {
    manager()->setTouchToolCallback([this](Tool* tool) { return tool != a_; });
    press(kOnA);
    slide({0, 50}, 3);
    runFor(1);
    release();
    EXPECT_EQ(heard(), "a.onNotUse a.after");
    // The refused tool is still the one the manager remembers, so the next touch cancels it, even
    // a touch that hits no tool.
    tap(kNowhere);
    EXPECT_EQ(heard(), "a.cancelled a.after");
}

TEST_F(ToolManagerTest, ASecondFingerTakesOverAndTheFirstDrivesNothing) {
    grab(kOnA);
    heard();
    press(kOnB, kOtherFinger);
    // The use of a is cancelled, not finished: neither logicUp nor onEnd is noted for it.
    EXPECT_EQ(heard(), "a.cancelled a.after b.before");
    slide({0, 50}, 2);
    release();
    EXPECT_EQ(heard(), "");
    release(kOtherFinger);
    EXPECT_EQ(heard(), "b.logicClick b.onClick b.click");
}

TEST_F(ToolManagerTest, ACallbackThatEndsTheToolStopsWhatWouldFollow) {
    // The use begins by dragging, where the using effect would come after this callback. Once the
    // callback has ended the use, neither that effect nor a logicMove for the two remaining steps
    // may follow.
    manager()->setToolBeginCallback([](Tool*) { manager()->toolExitUse(); });
    press(kOnA);
    slide({0, 20}, 3);
    release();
    EXPECT_EQ(heard(), "a.before a.logicDown a.after");

    // The click effect would run after this callback, so b.click must be missing from the notes.
    manager()->setToolClickCallback([](Tool*) { manager()->clear(true); });
    tap(kOnB);
    EXPECT_EQ(heard(), "a.cancelled a.after b.before b.logicClick");
}

TEST_F(ToolManagerTest, AToolKeptInHandFollowsTouchesOnEmptySpaceUntilItIsSentBack) {
    a_->setUsingState(manager()->addUsingEffect("Using_3"));
    a_->setAfterState(manager()->addAfterEffect("After_4"));
    Sprite* use = a_->getUseSprite();
    // Leaves the tool in hand 200 above its resting place, with the record emptied.
    const auto takeUp = [&] {
        grab(kOnA);
        slide({0, 100}, 2);
        release();
        runFor(1);
        heard();
    };

    takeUp();
    EXPECT_TRUE(manager()->isActive(a_));
    EXPECT_TRUE(use->isVisible());
    // The picture is now at (100, 500), clear of the tool's resting place at (100, 300), so this
    // press lands on empty space and is taken as a retake.
    grab(use->getWorldPosition());
    slide({50, 0});
    release();
    EXPECT_EQ(heard(), "a.before(retake) a.logicDown a.onBegin a.logicMove a.onMove a.logicUp a.onEnd");
    EXPECT_TRUE(isNear(use->getWorldPosition(), kOnA + Vec2{50, 200}));

    // A press on the resting place sends the tool back: the logic hears down and up, but no begin
    // or end callback is called.
    grab(kOnA);
    slide({0, 50});
    release();
    runFor(1);
    EXPECT_EQ(heard(), "a.before a.logicDown a.logicUp");
    EXPECT_FALSE(use->isVisible());
    EXPECT_TRUE(a_->getNormalSprite()->isVisible());
    EXPECT_EQ(a_->getZOrder(), 0);

    takeUp();
    press(kOnB);
    EXPECT_EQ(heard(), "a.logicUp b.before");
    EXPECT_FALSE(manager()->isActive(a_));
}

TEST_F(ToolManagerTest, TheUsePictureStaysUnderAFingerThatMovesDuringItsGlide) {
    a_->setUsingState(manager()->addUsingEffect("Using_6"));
    press(kOnA);
    slide({0, 40}, 3);
    runFor(0.5f);
    // Three steps of 40 put the finger 120 above the start, and the picture must end there and not
    // at the point where its glide set out.
    EXPECT_TRUE(isNear(a_->getUseSprite()->getWorldPosition(), kOnA + Vec2{0, 120}));
    EXPECT_NEAR(a_->getUseSprite()->getRotation(), -45, 0.01f);
}

TEST_F(ToolManagerTest, AUseCutShortLeavesNothingRunningAndReportsNothing) {
    // Each way of cutting runs twice, once during the use and once while the press is still
    // undecided.
    const std::pair<const char*, std::function<void()>> cuts[] = {
        {"exit", [] { manager()->toolExitUse(); }},
        {"second finger", [this] { press(kNowhere, kOtherFinger); }},
        {"clear", [] { manager()->clear(false); }},
        {"leaving", [this] { content_->removeFromParent(); }},
    };
    Tool* tool = addWorker("Logic_2_ext", {.boneName = "face",
                                           .brushPath = "brush.png",
                                           .targetPath = "red.png",
                                           .particle = "particle/mini2_done.plist",
                                           .soundLoop = "sound/tools/polish.mp3"});
    // The "leaving" case takes content_ off the scene, so its parent is remembered to put it back.
    // The Ref in the fixture keeps content_ alive meanwhile.
    Node* scene = content_->getParent();
    for (const auto& [name, cut] : cuts) {
        for (const bool begun : {true, false}) {
            SCOPED_TRACE(testing::Message() << name << (begun ? " during use" : " before use"));
            press(kWorkerPlace);
            if (begun) {
                runFor(0.35f);
                // These two checks make sure that there is a sound and a particle to stop; without
                // them the later checks could pass for nothing.
                ASSERT_EQ(AudioPlayer::get().getLoopingEffects().size(), 1u);
                ASSERT_TRUE(tool->getLogic()->getParticle()->isVisible());
                leapTo(kFigurePlace);
                slide({2, 0});
            }
            heard();
            cut();
            // Read right after the cut and compared half a second later, so paint that still went
            // on would change it.
            const int alpha = painted("face", kFigurePlace).a;
            if (!content_->getParent()) scene->addChild(content_);
            runFor(0.5f);
            release();
            release(kOtherFinger);

            EXPECT_TRUE(AudioPlayer::get().getLoopingEffects().empty());
            EXPECT_FALSE(tool->getLogic()->getParticle()->isVisible());
            EXPECT_EQ(painted("face", kFigurePlace).a, alpha);
            EXPECT_FALSE(contains(heard(), ":face"));
            manager()->clear(false);
            // The next round presses the same tool again, so the manager is registered anew after
            // being cleared.
            manager()->registerManager(content_, 49);
        }
    }
}

TEST_F(ToolManagerTest, WrongNamesAndIndicesDoNothing) {
    const ToolManager::Names names{"none", "Logic_1", "", "After_2"};
    // -1 and 4 lie outside the four names and, like "none" at 0, stay silent; 1 and 2 each report
    // an error. Index 3 is left out because it names a real effect.
    for (const int index : {-1, 0, 1, 2, 4}) manager()->executeEffect(a_, index, names, false);
    EXPECT_FALSE(a_->isActionLock());
    EXPECT_EQ(takeErrors(), (std::vector<std::string>{"没有找到名为Logic_1的效果", "没有找到名为的效果"}));

    const OperateLogic* logic = a_->getLogic();
    // None of these codes yields a logic, so the tool has to keep the one it has.
    for (const int code : {manager()->addLogic("After_2"), manager()->addLogic("Nothing"), -1}) a_->refreshLogic(code);
    EXPECT_EQ(a_->getLogic(), logic);
    // Adding a name a second time gives back the number it already has.
    EXPECT_EQ(manager()->addAfterEffect("SpyAfter"), a_->getAfterState());
}

TEST_F(ToolManagerTest, OnlyWhatShowsOfAFreeToolIsHit) {
    // Asks the tool directly, past the manager, so that its own rules alone decide.
    const auto hits = [this](Vec2 point) { return a_->toolTouchBegin(make<Touch>(point)); };
    Sprite* box = Sprite::create("brush.png");
    box->setPosition({200, 60});
    a_->addSlefChild(box, true);
    // The box sits beside the normal picture, so a hit can come from the box alone. Whether it
    // counts depends on its z order: 0 and 25 are hit, while -1, 20 and 1000 are not.
    for (const auto& [z, hit] : {std::pair{-1, false}, {0, true}, {20, false}, {25, true}, {1000, false}}) {
        box->setZOrder(z);
        EXPECT_EQ(hits(box->getWorldPosition()), hit) << z;
    }

    a_->setScale(0.5f);
    // At half scale the picture is drawn 50 by 60, yet a point (99, 119) away still hits: the
    // touch area does not shrink with the tool.
    EXPECT_TRUE(hits(a_->toWorld({}) + Vec2{99, 119}));
    a_->setActionLock(true);
    EXPECT_FALSE(hits(kOnA));
    a_->setActionLock(false);
    a_->setEnable(false);
    EXPECT_FALSE(hits(kOnA));
    a_->setEnable(true);
    // Hiding the parent is enough; the tool itself stays enabled and unlocked.
    content_->hide();
    EXPECT_FALSE(hits(kOnA));
}

}  // namespace
}  // namespace pearl
