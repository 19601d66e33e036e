/*
 * Plays each tool effect by name on a tool whose pictures were deliberately put out of place, and
 * compares what changed with a table. Every row uses two tools, one starting visible and one
 * hidden, because a single tool cannot show whether an effect set the visibility or merely left
 * it. The lock is timed first, then a further second lets movement settle before the pictures are
 * described. Separate tests cover what the table cannot: layouts that copy a place, a missing
 * touch, an interrupted effect and the moment of the done event.
 */
#include <cmath>

#include "Classes/codebase/component/runtimetool/tool_core/Effect.h"
#include "tests/tools/ToolFixture.h"

namespace pearl {
namespace {

// The tool is 100 by 120; its select picture is 60 by 80, and its use picture 40 by 60, held at (10, 45).
constexpr Vec2 kHomes[] = {{51, 61}, {55, 70}, {80, 20}};
// The starting place, opacity and angle must differ from every result an effect can give, since a
// value that still equals its start is read as untouched.
constexpr Vec2 kAstray{5, 5};
// In the tool's own space, like the picture positions it is compared with.
constexpr Vec2 kFinger{150, 300};
constexpr int kPale = 100;
constexpr float kAskew = 10;

/// What an effect does to a tool whose pictures are astray, pale and askew. Only what changes is told.
struct Case {
    const char* effect;
    // Zero means that the tool must not be locked even right after the effect starts.
    float lockSeconds;
    // The words follow the order in which `describe` adds them: visibility, then either "moving"
    // or opacity, place and angle. An empty string means nothing changed.
    const char* normal;
    const char* select;
    const char* use;
};

// clang-format off
constexpr Case kCases[] = {
    {"Effect",               0,    "", "", ""},
    {"Default_1",            0,    "", "", ""},
    {"Default_2",            0,    "shown", "hidden", "shown at 100,45"},
    {"Default_2_2",          0,    "shown", "", "shown at 70,45"},
    {"Default_2_3",          0,    "shown", "shown at 50,210", "hidden"},
    {"Default_3",            0,    "shown", "hidden", "shown at 115,45"},
    {"Default_4",            0,    "shown", "hidden", "shown at 40,75"},
    {"DefaultShadow_1",      0,    "shown", "shown", ""},
    {"DefaultShadow_3",      0,    "shown", "shown at 50,60", "shown at 40,75"},
    {"DefaultShadow_4_3",    0,    "shown", "hidden", "shown at 5,-1"},
    {"DefaultShadow_4_4",    0,    "shown", "hidden", "shown at 5,-13"},
    {"DefaultShadow_6",      0,    "shown", "shown at 40,105", "shown at 40,105"},
    {"DefaultShadow_7",      0,    "shown", "shown at 50,80", "shown at 40,45"},
    {"DefaultShadow_7_1",    0,    "shown at 50,60", "shown at 50,40", "hidden at 50,40"},
    {"DefaultNext",          0,    "shown moving", "hidden", ""},
    {"DefaultNext_2",        0,    "shown moving", "shown moving", ""},
    {"DefaultBottleLogic_1", 0,    "shown", "shown", ""},
    {"DefaultBottleLogic_2", 0,    "shown", "shown", ""},

    {"BeforeEffect_None",    0,    "", "", ""},
    {"Before_1",             0,    "hidden", "shown moving", "shown at finger"},
    {"Before_2",             0,    "hidden", "shown moving", "shown at finger"},
    {"BeforeEffect_3",       0,    "hidden", "shown", "shown"},
    {"Before_3",             0,    "opacity 150", "", ""},
    {"BeforeNext",           0,    "hidden", "shown opacity 160", ""},

    {"Using_1",              0,    "hidden", "hidden", "shown at finger"},
    {"Using_2",              0,    "shown opaque", "hidden", "shown at finger"},
    {"Using_3",              0,    "hidden", "shown moving", "shown at finger"},
    {"Using_4",              0,    "opaque", "", "at finger turned -90"},
    {"Using_5",              0,    "opaque", "", "at finger turned -45"},
    {"Using_6",              0,    "hidden", "hidden", "shown at finger turned -45"},
    {"Using_7",              0,    "hidden", "shown", "shown at finger"},
    {"UsingShadow_3",        0,    "shown", "clear", "shown at finger turned -45"},
    {"UsingShadow_3_ext",    0,    "shown", "clear", "shown at finger turned -15"},
    {"UsingShadow_4",        0,    "clear", "hidden", "shown opaque at finger"},
    {"UsingShadow_5",        0,    "shown", "clear", "shown opaque at finger"},
    {"UsingShadow_5_1",      0,    "hidden", "clear", "shown opaque at finger"},
    {"UsingShadow_6",        0,    "shown", "clear", "shown at finger turned 45"},
    {"UsingShadow_7",        0,    "shown clear", "hidden", "shown at finger turned -45"},
    {"UsingShadow_8",        0,    "shown clear", "hidden", "shown at finger turned 45"},
    {"UsingShadow_9",        0,    "shown clear", "hidden", "shown at finger turned -120"},
    {"UsingShadow_9_M",      0,    "shown clear", "hidden", "shown at finger turned 30"},
    {"UsingShadow_10",       0,    "clear at 51,56", "shown moving", "shown at 270,440"},
    {"UsingShadow_11",       0,    "shown", "clear", "shown at finger turned -90"},
    {"UsingShadow_11_1",     0,    "clear", "", "shown at finger turned -90"},
    {"MyUsing_2",            0,    "opaque", "clear", "shown at finger"},
    {"MyUsing_2_3",          0,    "hidden", "at 55,-95", "shown at finger"},
    {"MyUsing_3",            0,    "shown", "hidden", "shown at finger"},
    {"UsingBottleLogic_1",   0,    "hidden", "at 55,-35", "shown opaque at finger turned -15"},

    {"After_1",              0.8f, "shown", "hidden home upright", "hidden home"},
    {"After_2",              0.5f, "shown", "", "hidden home"},
    {"After_2_2",            0.5f, "", "", "home"},
    {"After_2_3",            0.5f, "shown", "home", "hidden home"},
    {"After_3",              0,    "opaque", "", "home"},
    {"After_4",              0,    "shown", "hidden home upright", "hidden home"},
    {"After_5",              0.5f, "opaque", "", "home upright"},
    {"After_5_1",            0.5f, "opaque", "", "home upright"},
    {"After_6",              0.5f, "shown opaque", "", "hidden home upright"},
    {"After_6_1",            0.5f, "shown opaque", "shown opaque", "hidden home upright"},
    {"After_6_2",            0.5f, "shown opaque", "shown opaque", "shown at 55,70 upright"},
    {"After_7",              0.5f, "shown", "hidden", "hidden home"},
    {"After_LogicDone",      0.7f, "", "", "home"},
    {"AfterShadow_1",        0.3f, "shown opaque", "shown opaque", "hidden home upright"},
    {"AfterShadow_2",        0,    "opaque home", "home upright", "hidden home"},
    {"AfterShadow_4",        0.5f, "opaque", "opaque", "home upright"},
    {"AfterNext",            0,    "shown moving", "hidden opaque", ""},
    {"MyAfter_1",            0.3f, "", "opaque", "hidden opaque home"},
    {"MyAfter_2",            0.01f, "shown", "", "hidden home"},
    {"MyAfter_3",            0.3f, "", "shown", "hidden home"},
    {"MyAfter_4",            0.3f, "opaque", "opaque", "hidden home upright"},
    {"MyAfterNext",          0,    "shown", "shown moving", ""},
    {"AfterBottleLogic_1",   0.5f, "shown", "home upright", "hidden home upright"},

    {"Click_1",              0.5f, "opaque", "", "home"},
    {"Click_1_1",            0.5f, "opaque", "opaque home", ""},
    {"Click_2",              0.5f, "shown opaque", "hidden at 80,20", ""},
    {"Click_3",              0,    "opaque", "", ""},
    {"Click_4",              0.5f, "opaque", "", "home"},
    {"Click_Switch_1",       0,    "flipped", "flipped", ""},
    {"ClickShadow_1",        0.5f, "shown opaque at 80,20", "shown at 80,20", ""},
    {"ClickShadow_1_1",      0.5f, "shown opaque home", "shown", "shown home"},
    {"ClickShadow_2",        0.5f, "opaque", "home", "home"},
    {"ClickShadow_3",        0.5f, "shown opaque", "shown at 80,20", ""},
    {"MyClickShadow_1",      0.5f, "shown opaque at 80,20", "shown at 80,20", ""},
    {"MyClick_1",            0.5f, "opaque at 80,20", "", ""},
    {"MyClick_2",            0.5f, "", "opaque at 80,20", ""},
    {"MyClick_3",            0.5f, "shown opaque", "shown home", ""},
    {"ClickBottleLogic_1",   1,    "", "home upright", ""},
};
// clang-format on

class EffectTest : public ToolFixture {
protected:
    // The order matters: the same index picks the picture, its entry in `kHomes` and its column in
    // the table.
    static std::array<Sprite*, 3> picturesOf(const Tool* tool) {
        return {tool->getNormalSprite(), tool->getSelectSprite(), tool->getUseSprite()};
    }

    // The homes are saved first and the pictures displaced afterwards, so an effect that sends a
    // picture home has to use the saved place and cannot pass by leaving it alone.
    Tool* strayTool(bool showing) {
        Tool* tool = Tool::create("normal.png", "select.png", "use.png");
        // A quarter of the use picture's width of 40 is 10, and three quarters of its height of 60
        // is 45, which gives the held point.
        tool->setDragPoint({0.25f, 0.75f});
        tool->setPosition({100, 100});
        content_->addChild(tool);
        // The touch is given in world space, so the tool needs its position and parent before the
        // conversion. Done earlier, the finger would not come out at `kFinger`.
        tool->setCurrentTouch(make<Touch>(tool->toWorld(kFinger)));
        for (int i = 0; i < 3; ++i) picturesOf(tool)[i]->setPosition(kHomes[i]);
        // Must come between the two loops; any later and the astray place would be saved as home.
        tool->saveOriginPos();
        for (Sprite* picture : picturesOf(tool)) {
            picture->setVisible(showing);
            picture->setOpacity(kPale);
            picture->setPosition(kAstray);
            picture->setRotation(kAskew);
        }
        return tool;
    }

    // A failed assertion leaves only this helper, so the calling test goes on with a tool on which
    // nothing was played.
    static void play(const std::string& name, Tool* tool, bool retake = false) {
        auto* effect = RuntimeFactory::getInstance()->getRuntimeByName<Effect>(name);
        ASSERT_NE(effect, nullptr);
        effect->execute(tool, retake);
    }

    // Counts each pass as a sixtieth of a second and gives up after 120, so a lock that is not
    // released reads as 2 seconds instead of hanging the test.
    float secondsUntilUnlocked(const Tool* tool) {
        int frames = 0;
        for (; tool->isActionLock() && frames < 120; ++frames) runFrames();
        return frames / 60.0f;
    }

    /// `picture` began visible and `twin` hidden, which tells showing and hiding from leaving alone.
    static std::string describe(const Sprite* picture, const Sprite* twin, Vec2 home) {
        std::string text;
        const auto say = [&text](const std::string& words) { text += (text.empty() ? "" : " ") + words; };
        // With the picture starting visible and the twin hidden, both visible means shown, both
        // hidden means hidden, and swapped means flipped. If each is as it began, no word is
        // added.
        if (twin->isVisible()) say(picture->isVisible() ? "shown" : "flipped");
        if (!twin->isVisible() && !picture->isVisible()) say("hidden");
        // An action still running at this point has no settled end, so opacity, place and angle
        // would depend on the frame and are left out.
        if (picture->hasActions()) return say("moving"), text;

        const int opacity = picture->getOpacity();
        if (opacity != kPale) say(opacity == kOpaque ? "opaque" : opacity ? formatted("opacity %d", opacity) : "clear");
        // Rounding hides the small float errors a finished move can leave, so 39.9999 compares as
        // 40.
        const Vec2 place{std::round(picture->getPosition().x), std::round(picture->getPosition().y)};
        if (place != kAstray) {
            // Home is the picture's own, so another picture's home appears as plain numbers:
            // After_6_2 leaves the use picture at 55,70, which is the select picture's home.
            say(place == home ? "home" : place == kFinger ? "at finger" : formatted("at %g,%g", place.x, place.y));
        }
        // Brings the angle into -180 to 180 before comparing, so 240 reads as -120 and a full turn
        // as upright. The starting 10 adds no word.
        const long turn = std::lround(std::remainder(picture->getRotation(), 360));
        if (turn != kAskew) say(turn ? formatted("turned %d", turn) : "upright");
        return text;
    }
};

TEST_F(EffectTest, EachHoldsTheLockForItsTimeAndLeavesThePicturesWhereItShould) {
    for (const Case& row : kCases) {
        SCOPED_TRACE(row.effect);
        Tool* tool = strayTool(true);
        Tool* twin = strayTool(false);
        // The twin goes first so that nothing comes between starting the effect on the measured
        // tool and reading its lock.
        play(row.effect, twin);
        play(row.effect, tool);
        EXPECT_EQ(tool->isActionLock(), row.lockSeconds > 0);
        // The tolerance is a little over one frame, about 0.0167 seconds. MyAfter_2 needs it: its
        // 0.01 seconds can only be seen as one whole frame.
        EXPECT_NEAR(secondsUntilUnlocked(tool), row.lockSeconds, 0.02f);
        // Some effects hold no lock, or a shorter one than their movement, so the pictures get
        // another second to arrive.
        runFor(1);

        const char* expected[] = {row.normal, row.select, row.use};
        for (int i = 0; i < 3; ++i) {
            EXPECT_EQ(describe(picturesOf(tool)[i], picturesOf(twin)[i], kHomes[i]), expected[i]) << "picture " << i;
        }
        const std::string name = row.effect;
        // A default layout also makes the use picture's present place its saved origin. Default_1
        // leaves that picture at 5,5, and so the origin becomes 5,5 in place of 80,20.
        // DefaultNext_2 alone keeps the old origin.
        if (name.starts_with("Default")) {
            EXPECT_EQ(tool->getOriginUse(), name == "DefaultNext_2" ? kHomes[2] : tool->getUseSprite()->getPosition());
        }
        // The spaces make the search match whole names. Without them Click_2 would be found inside
        // MyClick_2.
        const bool needsItsPicture =
            contains(" Click_1 Click_1_1 Click_4 ClickShadow_2 MyClick_1 MyClick_2 ", " " + name + " ");
        // These six effects leave a tool with hidden pictures locked, even though more than a
        // second has passed since the visible one was freed.
        EXPECT_EQ(twin->isActionLock(), needsItsPicture);
        tool->removeFromParent();
        twin->removeFromParent();
    }
}

// The point 30,40 is neither a home nor the astray place, so finding it as a saved origin shows
// that it came from where the normal picture was put. The second layout runs on what the first one
// left.
TEST_F(EffectTest, ShadowLayoutsPutOnePictureWhereAnotherIs) {
    Tool* tool = strayTool(false);
    tool->getNormalSprite()->setPosition({30, 40});
    play("DefaultShadow_4_2", tool);
    EXPECT_EQ(tool->getOriginSelect(), (Vec2{30, 40}));
    play("DefaultShadow_4", tool);
    EXPECT_EQ(tool->getOriginUse(), (Vec2{30, 40}));
    EXPECT_FALSE(tool->getUseSprite()->isVisible());
}

TEST_F(EffectTest, WithoutAFingerTheUsePictureOnlyTilts) {
    Tool* tool = strayTool(true);
    // `strayTool` always gives a touch, so it has to be taken away again before the effect is
    // played.
    tool->setCurrentTouch(nullptr);
    play("Using_4", tool);
    runFor(0.4f);
    EXPECT_EQ(tool->getUseSprite()->getPosition(), kAstray);
    // The tilt is an absolute angle: starting from 10, a relative turn would have ended at -80.
    EXPECT_NEAR(tool->getUseSprite()->getRotation(), -90, 0.01f);
}

TEST_F(EffectTest, ACapStillInTheAirLandsBeforeItGoesBack) {
    Tool* tool = strayTool(true);
    play("UsingBottleLogic_1", tool);
    // Stops the first effect halfway, which makes the second one start from a select picture that
    // is still moving.
    runFor(0.2f);
    play("AfterBottleLogic_1", tool);
    // Twice the 0.5 seconds the table gives for the same effect when nothing is in the air,
    // because the landing comes first.
    EXPECT_NEAR(secondsUntilUnlocked(tool), 1, 0.02f);
    // The anchor is checked along with the position, since a picture at its home position but with
    // another anchor would be drawn somewhere else.
    EXPECT_EQ(tool->getSelectSprite()->getAnchor(), kMiddle);
    EXPECT_EQ(tool->getSelectSprite()->getPosition(), kHomes[1]);
}

TEST_F(EffectTest, TheSceneHearsOfAFinishedUseWhileTheToolIsStillLocked) {
    Tool* tool = strayTool(true);
    // Starting from false means that an event which never arrives fails the test too.
    bool lockedThen = false;
    Events::get().onEvent(tool, kLogicDoneEvent,
                          [&](const CustomEvent& event) { lockedThen = event.get<LogicData>()->tool->isActionLock(); });
    play("After_LogicDone", tool);
    // The effect's lock lasts 0.7 seconds, so the two waits look just before and just after its
    // end.
    runFor(0.6f);
    EXPECT_EQ(heard(), "");
    runFor(0.2f);
    EXPECT_EQ(heard(), "done:");
    EXPECT_TRUE(lockedThen);
}

}  // namespace
}  // namespace pearl
