/*
 * Reads a three-bone figure from JSON, puts it on the stage and checks its bones' places, displays
 * and reports while movements play. Keys are added to a bone's resting pose, and a child bone
 * follows its parent, so turning the arm swings the hand and its shadow. Files go through the
 * shared library, which must have read one before an armature can be created by the name inside
 * it. The later tests cover damaged files and files prepared ahead of use.
 */
#include "engine/skeleton/Armature.h"

#include "engine/action/Actions.h"
#include "tests/engine/SwatchTest.h"

namespace pearl {
namespace {

// At rest the arm is at (300, 450) on the stage and the hand at (400, 450).
constexpr Vec2 kOrigin{300, 400};

// The arm is turned a quarter clockwise, so the hand, 100 above it in the arm's space, lies 100 to its right.
constexpr const char* kFigure = R"({"name": "figure",
  "bones": [
    {"name": "arm", "at": [0, 50], "rotation": 90, "displays": ["red.png"]},
    {"name": "hand", "parent": "arm", "at": [0, 100], "displays": ["red.png", "blue.png"]},
    {"name": "shadow", "parent": "hand", "z": -1, "displays": [{"picture": "blue.png", "scale": 2}]}],
  "movements": [
    {"name": "raise", "duration": 1, "tracks": {"arm": [{"t": 0, "rotate": -180}, {"t": 1, "rotate": -90}]},
     "events": [{"t": 0.5, "name": "half"}, {"t": 0.5, "name": "again"}]},
    {"name": "idle", "duration": 1, "loop": true,
     "tracks": {"hand": [{"t": 0, "display": 0, "opacity": 255, "move": [0, 0]}, {"t": 1, "move": [0, 10]}]}},
    {"name": "blink", "duration": 1, "loop": true,
     "tracks": {"hand": [{"t": 0.4, "display": 1}, {"t": 0.6, "display": -1}],
                "arm": [{"t": 0, "opacity": 200}, {"t": 1, "opacity": 0}]}}]})";

// Holds the figure and its hand weakly, since the stage owns them; tests can thus see them
// disappear.
class ArmatureTest : public SwatchTest {
protected:
    ArmatureTest() {
        ArmatureLibrary::get().read("figure.json", kFigure);
        figure_ = put(Armature::create("figure"), kOrigin);
        hand_ = figure_->getBone("hand");
    }

    Weak<Armature> figure_;
    Weak<Bone> hand_;
};

TEST_F(ArmatureTest, IsPosedFromTheStartAndDrawnInOrderOfZ) {
    // The pictures are 40 wide. The arm's reaches from -20 to 20 and the doubled shadow's from 60
    // to 140, which makes 160; the shadow alone sets the height of 80.
    EXPECT_NEAR(figure_->getContentSize().width, 160, 0.01f);
    EXPECT_NEAR(figure_->getContentSize().height, 80, 0.01f);
    figure_->setScale(2);
    EXPECT_TRUE(isNear(hand_->getWorldPosition(), {500, 500}));
    EXPECT_TRUE(isNear(hand_->getSkin()->getWorldPosition(), {500, 500}));
    EXPECT_TRUE(shows({500, 500}, kRed));
    // At double scale the hand's picture ends at 540 and the shadow's at 580, so here the shadow
    // shows from behind its parent.
    EXPECT_TRUE(shows({560, 500}, kBlue));

    figure_->setOpacity(128);
    EXPECT_TRUE(shows({560, 500}, {0, 0, 128}));
}

TEST_F(ArmatureTest, AMovementShowsItsFirstPoseAtOnceAndTheNextStartsFromRest) {
    figure_->playIndex(0);
    // The first key turns the arm by 90 - 180 = -90, which puts the hand 100 to the left. The last
    // gives 90 - 90 = 0, with the hand straight above the arm, and that pose is held after the
    // movement ends.
    EXPECT_TRUE(isNear(hand_->getSkin()->getWorldPosition(), {200, 450}));
    runFor(2);
    EXPECT_TRUE(shows({300, 550}, kRed));

    figure_->rewindAndStop();
    runFor(1);
    EXPECT_TRUE(isNear(hand_->getWorldPosition(), {200, 450}));

    // Idle has no track for the arm, so the arm must return to its resting turn instead of keeping
    // the one from raise.
    figure_->play("idle");
    EXPECT_TRUE(isNear(hand_->getWorldPosition(), {400, 450}));
}

TEST_F(ArmatureTest, ABonesActionsAddToThePoseAndAnyNodeFollowsItInArmatureSpace) {
    Sprite* badge = Sprite::create("blue.png");
    hand_->setDisplay(0, badge);
    // The badge is a plain sprite and not a skin, so its world position is given in the armature's
    // space, without the (300, 400) of the figure.
    EXPECT_EQ(hand_->getSkin(), nullptr);
    EXPECT_TRUE(isNear(badge->getWorldPosition(), {100, 50}));
    // The shadow is blue as well and would cover the same spot, hiding a badge that was drawn in
    // the wrong place.
    figure_->getBone("shadow")->hide();

    figure_->play("raise");
    figure_->getBone("arm")->run(moveBy(1.5f, {30, 0}));
    runFor(2);
    // The arm ends at 0 + 30 across and the hand 100 above it, at (30, 150) in the figure, or
    // (330, 550) on the stage. The pose set in each frame must not wipe out what the action added.
    EXPECT_TRUE(shows({330, 550}, kBlue));
    EXPECT_TRUE(isNear(badge->getWorldPosition(), {30, 150}));
}

TEST_F(ArmatureTest, WhatTheGameSetsSurvivesUntilAKeyChangesIt) {
    figure_->play("idle");
    hand_->changeDisplayWithIndex(1);
    hand_->getDisplay()->setOpacity(40);
    // Idle's display and opacity keys hold one value throughout, so two and a half rounds of them
    // leave the game's choices alone.
    runFor(2.5f);
    EXPECT_EQ(hand_->getDisplayIndex(), 1);
    EXPECT_EQ(hand_->getDisplay()->getOpacity(), 40);

    hand_->changeDisplayWithIndex(0);
    figure_->play("blink");
    // Blink's first display key comes at 0.4 s, so starting it changes nothing yet. Each round
    // then shows display 1 from 0.4 s and none from 0.6 s, as -1 means no display.
    EXPECT_EQ(hand_->getDisplayIndex(), 0);
    for (int round = 0; round < 2; ++round) {
        runFor(0.5f);
        EXPECT_EQ(hand_->getDisplayIndex(), 1);
        EXPECT_EQ(hand_->getDisplay()->getOpacity(), 40);
        EXPECT_NEAR(figure_->getDisplay("arm")->getOpacity(), 100, 5);
        runFor(0.5f);
        EXPECT_EQ(hand_->getDisplay(), nullptr);
    }
}

TEST_F(ArmatureTest, ReportsItsMovementsAndCallbacksMayTakeOver) {
    std::string heard;
    // The callback plays the next movement before it notes the finished one, yet "raise<" is
    // expected after "unknown>". Starting a movement here must therefore not report it from within
    // the call. An unknown movement is reported as started and completed, and the armature may be
    // removed during its own callback.
    figure_->setMovementCallback([&](Armature* armature, MovementEvent event, const std::string& movement) {
        if (event == MovementEvent::Completed) armature->play(movement == "unknown" ? "raise" : "idle");
        if (event == MovementEvent::LoopCompleted) armature->removeFromParent();
        heard += movement + "<>@"[static_cast<int>(event)] + " ";
    });
    figure_->setFrameEventCallback([&](const std::string& event) { heard += event + " "; });
    figure_->play("unknown");
    runFor(4);
    EXPECT_EQ(heard, "unknown< unknown> raise< half again raise> idle< idle@ ");
    EXPECT_FALSE(figure_);
}

TEST_F(ArmatureTest, AFrameEventThatPlaysAnotherMovementEndsTheFirst) {
    std::string heard;
    figure_->setFrameEventCallback([&](const std::string& event) {
        // "again" is due at the same time as "half", but belongs to a movement that this call has
        // ended, so it must not be heard.
        figure_->play("idle");
        heard += event;
    });
    figure_->play("raise");
    // Unloading stops new figures from being created; the living one plays on.
    ArmatureLibrary::get().unload("figure.json");
    runFor(2);
    EXPECT_EQ(heard, "half");
    EXPECT_TRUE(figure_->isPlaying());
    EXPECT_EQ(Armature::create("figure"), nullptr);
}

TEST_F(ArmatureTest, ASkinMayOutliveItsArmature) {
    const Ref<Skin> skin = hand_->getSkin();
    figure_->removeFromParent();
    runFor(0.1f);
    EXPECT_FALSE(hand_);
    // With its bone gone the skin reports the zero position.
    EXPECT_TRUE(isNear(skin->getWorldPosition(), {}));
}

TEST_F(ArmatureTest, ADamagedFileGivesOneLogLineAndNoArmature) {
    std::string chain = R"({"name": "0"})";
    for (int i = 1; i < 100; ++i) chain += formatted(R"(, {"name": "%d", "parent": "%d"})", i, i - 1);
    // A parent must come earlier in the list, which rules out bones that are their own ancestors.
    // Scales multiply down the chain, so two of 900 are refused together.
    const std::pair<std::string, const char*> cases[] = {
        {R"({"name": "a", "parent": "a"})", "not an earlier bone"},
        {R"({"name": "a", "parent": "b"}, {"name": "b", "parent": "a"})", "not an earlier bone"},
        {R"({"name": "a"}, {"name": "a"})", "used twice"},
        {R"({"name": "a", "displays": [7]})", "displays[0]"},
        {R"({"name": "a", "display": 0.5})", "whole number"},
        {R"({"name": "a", "scale": 900}, {"name": "b", "parent": "a", "scale": 900})", "scaled too much"},
        {chain, "too deeply"},
    };
    for (const auto& [bones, complaint] : cases) {
        const std::string path = newName(".ExportJson");
        EXPECT_FALSE(ArmatureLibrary::get().read(path, R"({"name": "bad", "bones": [)" + bones + "]}"));
        EXPECT_TRUE(loggedOnce(path, complaint));
    }
    EXPECT_EQ(Armature::create("bad"), nullptr);
    EXPECT_FALSE(ArmatureLibrary::get().load("absent.ExportJson"));
    EXPECT_TRUE(loggedOnce("absent.ExportJson"));
}

TEST_F(ArmatureTest, APreparedFileIsTakenInsteadOfReadUntilItIsReleased) {
    putAsset("ahead.ExportJson", R"({"name": "ahead", "bones": [{"name": "only"}]})");
    ArmatureLibrary& library = ArmatureLibrary::get();
    library.prepare("ahead.ExportJson");
    library.prepare("absent.ExportJson");
    for (int visit = 0; visit < 2; ++visit) {
        // Unloading forces the next load to do its work again. The second visit has no file left
        // to read, so it can succeed only from what was prepared.
        library.unload("ahead.ExportJson");
        ASSERT_TRUE(library.load("ahead.ExportJson"));
        EXPECT_TRUE(Armature::create("ahead")->getBone("only"));
        removeAsset("ahead.ExportJson");
    }
    EXPECT_FALSE(library.load("absent.ExportJson"));
    // Preparing and then loading the absent file may give one log line between them.
    EXPECT_TRUE(loggedOnce("absent.ExportJson"));

    library.releasePrepared();
    library.unload("ahead.ExportJson");
    EXPECT_FALSE(library.load("ahead.ExportJson"));
    EXPECT_TRUE(loggedOnce("ahead.ExportJson"));
}

}  // namespace
}  // namespace pearl
