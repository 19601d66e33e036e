/*
 * Tests the shelf that holds tools on pages, from loading a table to many random touches. The main
 * question is who gets a touch: the same finger may swipe the pages or drag a tool out, and the
 * shelf and the tool manager must agree on it. Tests fill the shelf with spies, swipe or press,
 * and compare the notes, which hold page turns as well as tool events, with where the pages stand.
 * Most of them wait 0.25 seconds after a release, so that the pages have come to rest before they
 * are measured.
 */
#include "Classes/codebase/component/runtimetool/tool_core/ToolPageControl.h"
#include "Classes/codebase/component/runtimetool/tool_core/ToolTable.h"
#include "Classes/codebase/component/runtimetool/tool_effect/logic/PaintLogics.h"
#include "engine/core/Random.h"
#include "tests/tools/ToolFixture.h"

namespace pearl {
namespace {

// A page with a single tool shows it in the middle, at x 320. The other point, near the left edge,
// is on the shelf but beside that tool.
constexpr Vec2 kOnTool{320, 80};
constexpr Vec2 kOnBoard{40, 80};

class ToolShelfTest : public ToolFixture {
protected:
    ToolShelfTest() {
        shelf_->setPosition({320, 100});
        shelf_->setMarginBottom(20);
        shelf_->setPageChaneCallback([](long page) { note(formatted("page%d", page)); });
        content_->addChild(shelf_, 100);
        spyOnCallbacks();
    }

    /// A page for each letter, with one tool of that tag.
    void fill(std::string_view tags) {
        // The braces make a string of one letter. The place can be zero because the shelf lays out
        // its tools itself.
        for (const char tag : tags) shelf_->addTool(addSpy({tag}, {}));
        runFrames();
        heard();
    }

    // Pages count from 1 here and from 0 in the list. An offset of 0 means that the page is the
    // one in view.
    float offsetOf(int page) const { return shelf_->getPages()[page - 1]->getPosition().x; }

    // Draws the page marks as text: ".*" is the second of two pages. Children of the shelf without
    // a mark tagged 1001 are passed over.
    std::string dots() const {
        std::string text;
        for (const Node* child : shelf_->getChildren()) {
            if (const Node* mark = child->getChildByTag(1001)) text += mark->isVisible() ? '*' : '.';
        }
        return text;
    }

    // Created after the base class has opened the stage and before the constructor body uses it.
    Ref<ToolPageControl> shelf_ = ToolPageControl::create(200);
};

TEST_F(ToolShelfTest, ATableFillsItWithToolsThatPaintUnderTheFinger) {
    // The quoted cells hold commas of their own and the lines end in CR LF, so the reader has to
    // cope with both. The other rows are faulty on purpose: one has no default picture, one names
    // an effect as its logic, and one has a page that is not a plain number.
    putAsset("tools.csv",
             "page,logic,defaultImg,useImg,tag,usingEffect,afterEffect,defaultEffect,beforeEffect,clickEffect,"
             "boneName,targetPath,brushPath,dragPoint,responsePoint\r\n"
             "1,Logic_10,normal.png,use.png,lipstick,Using_1,After_2,Default_1,none,none,"
             "face,lip,brush.png,\"{0.5,0}\",\"{0.5,1}\"\r\n"
             "1,,,use.png,broken,none,none,none,none,none\r\n"
             "1,After_2,normal.png,,,none,none,none,none,none\r\n"
             "7th,,gone.png,,last,none,none,none,none,none\r\n");
    std::string added;
    loadToolTable("tools.csv", shelf_, figure_, [&](Tool* tool) { added += tool->getToolTag() + " "; });
    // The row without a default picture is dropped. The row with a blank tag cell is kept under
    // the tag "tag".
    EXPECT_EQ(added, "lipstick tag last ");
    EXPECT_EQ(takeErrors().size(), 2u);
    // The page cell "7th" leaves no gap: its tool lands on page 2.
    EXPECT_EQ(shelf_->getPageCount(), 2);
    // Two tools share a page 640 wide, so they stand at a quarter and three quarters of it, 160
    // and 480.
    EXPECT_EQ(shelf_->getTool(1, 2)->getPosition(), (Vec2{480, 20}));
    EXPECT_EQ(shelf_->getTool(1, 2)->getLogic(), nullptr);
    EXPECT_EQ(shelf_->getTool(1, 3), nullptr);
    EXPECT_EQ(shelf_->getTool(1, "last"), nullptr);
    runFrames();

    // The tip is 60 above the finger.
    press({160, 80});
    // Pulling upwards first makes this a drag of the tool and not a swipe of the page.
    slide({0, 20});
    leapTo({160, 540});
    // The finger goes from x 160 to 360 at height 540, so the tip draws along 600 and passes (320,
    // 600). The brush is 40 high and reaches down to 580, which leaves the point under the finger
    // bare.
    slide({20, 0}, 10);
    release();
    EXPECT_EQ(painted("face", {320, 600}), kRed);
    EXPECT_EQ(painted("face", {320, 540}), kTransparent);
    runFor(1);
    EXPECT_TRUE(shelf_->getTool("lipstick")->getNormalSprite()->isVisible());

    shelf_->scrollToPage(2, false);
    runFor(0.3f);
    heard();
    tap(kOnTool);
    EXPECT_EQ(heard(), "last.onClick");

    loadToolTable("no_such.csv", shelf_, figure_);
    // A table that cannot be read reports one error and leaves the shelf as it was.
    EXPECT_EQ(shelf_->getPageCount(), 2);
    EXPECT_EQ(takeErrors().size(), 1u);
}

TEST_F(ToolShelfTest, TheFirstTenPointsTellASwipeFromADrag) {
    fill("a");
    press(kOnTool);
    // With a single page there is nothing to swipe to, so even a purely sideways move takes the
    // tool.
    slide({-11, 0});
    release();
    EXPECT_EQ(heard(), "a.before a.logicDown a.onBegin a.using a.logicUp a.after a.onEnd") << "one page: always a drag";

    fill("b");
    press(kOnTool);
    // The move is about 11.4 long and goes further up than sideways, so the tool is taken. That
    // choice holds: the 200 to the left that follow move the tool and not the page.
    slide({-7, 9});
    slide({-200, 0});
    release();
    EXPECT_EQ(heard(), "a.before a.logicDown a.onBegin a.using a.logicMove a.onMove a.logicUp a.after a.onEnd");
    EXPECT_EQ(offsetOf(1), 0);

    press(kOnTool);
    // The same length, but further sideways than up, so it is a swipe. These first 9 points are
    // spent on the decision: the page then moves by 70, not 79.
    slide({-9, 7});
    slide({-70, 0});
    // A held swipe does not turn into a use of the tool, however long the finger rests.
    runFor(1);
    EXPECT_EQ(offsetOf(1), -70);
    release();
    runFor(0.25f);
    EXPECT_EQ(heard(), "a.before a.after page2");
    EXPECT_NEAR(offsetOf(2), 0, 0.01f);

    tap(kOnTool);
    // The swipe began on a, so a is still the remembered tool and is cancelled before b is taken.
    EXPECT_EQ(heard(), "a.cancelled a.after b.before b.logicClick b.onClick b.click");
}

TEST_F(ToolShelfTest, AToolThatASwipeBeganOnIsTakenByTheVeryNextTouch) {
    fill("ab");
    // It stays locked while it glides home.
    shelf_->getTool("a")->setAfterState(manager()->addAfterEffect("After_2_2"));
    const auto swipe = [this](float dx) {
        press(kOnTool);
        slide({dx / 3, 0}, 3);
        release();
        runFor(0.25f);
    };
    // The last text of each case is what the tap must note before the notes of a itself. In the
    // third case the swipe back begins on b, so b is the one cancelled.
    const std::tuple<const char*, std::function<void()>, const char*> cases[] = {
        {"a swipe too short to turn the page", [&] { swipe(-30); }, "a.cancelled"},
        {"a swipe past the first page", [&] { swipe(150); }, "a.cancelled"},
        {"a turn to the next page and back, from its tool", [&] { swipe(-150), swipe(150); }, "b.cancelled b.after"},
    };
    for (const auto& [name, swipes, cancelled] : cases) {
        SCOPED_TRACE(name);
        swipes();
        ASSERT_EQ(shelf_->getCurPageIndex(), 1);
        heard();
        tap(kOnTool);
        EXPECT_EQ(heard(), std::string(cancelled) + " a.before a.logicClick a.onClick a.click");
        // Gives the tool time to glide home and unlock before the next case.
        runFor(1);
    }
}

TEST_F(ToolShelfTest, PullingUpAfterASwipeTakesTheToolOutAndThePagesSlideBack) {
    fill("ab");
    press(kOnTool);
    slide({-50, 0}, 3);
    // 30 upwards are not enough to take the tool out of a swipe. The third step reaches 45 and
    // begins the use, and the fourth is its first move.
    slide({0, 15}, 2);
    EXPECT_EQ(heard(), "a.before a.after");
    slide({0, 15}, 2);
    runFor(0.25f);
    release();
    EXPECT_EQ(heard(), "a.logicDown a.onBegin a.using a.logicMove a.onMove a.logicUp a.after a.onEnd");
    // The swipe had gone 150 to the left, far enough to turn the page, but taking the tool out
    // calls the turn off.
    EXPECT_NEAR(offsetOf(1), 0, 0.01f);
}

TEST_F(ToolShelfTest, APageTurnsOnlyForALongSwipeTowardsAnother) {
    fill("ab");
    shelf_->setIndicate("brush.png", "use.png");
    // A second call has to replace the marks of the first, or dots would give more than one sign
    // for each page.
    shelf_->setIndicate("brush.png", "use.png");
    // The cases run in order, each from the page where the last one ended. 63 points spring back
    // and 64 turn the page; beyond the first and the last page even 500 turn nothing.
    const std::tuple<float, const char*, const char*> swipes[] = {
        {500, "", "*."}, {-63, "", "*."}, {-64, "page2", ".*"}, {-500, "", ".*"}, {64, "page1", "*."}};
    for (const auto& [dx, told, marked] : swipes) {
        SCOPED_TRACE(dx);
        press(kOnBoard);
        slide({dx, 0});
        // However far the finger goes, the current page moves by half the width of 640 at most.
        EXPECT_LE(std::abs(offsetOf(shelf_->getCurPageIndex())), 320.01f);
        release();
        runFor(0.25f);
        EXPECT_EQ(heard(), told);
        EXPECT_EQ(dots(), marked);
        EXPECT_NEAR(offsetOf(shelf_->getCurPageIndex()), 0, 0.01f);
        // Setting the page that is already shown must not report a change; a report would turn up
        // in the next check.
        shelf_->setPage(shelf_->getCurPageIndex());
        runFrames();
    }

    press(kOnBoard);
    slide({-100, 0});
    release();
    tap(kOnBoard);
    runFor(0.25f);
    EXPECT_EQ(heard(), "page2") << "a tap while the page is turning";
}

TEST_F(ToolShelfTest, ASecondFingerDoesNotStrandThePages) {
    fill("ab");
    press(kOnBoard);
    slide({-100, 0});
    // The page has moved 100 to the left and tool a with it, so the second finger meets it at x
    // 220.
    press(kOnTool - Vec2{100, 0}, kOtherFinger);
    // Straight up by 220, so the tool is taken out while the first finger still holds the pages.
    Events::get().fingerMoved(kOtherFinger, {220, 300});
    slide({-100, 0});
    release();
    release(kOtherFinger);
    runFor(0.25f);
    EXPECT_TRUE(contains(heard(), "a.onEnd"));
    EXPECT_NEAR(offsetOf(1), 0, 0.01f);
}

TEST_F(ToolShelfTest, TheSceneScrollsALockedShelfWhoseToolsStillWork) {
    fill("abc");
    shelf_->setTouchLock(true);
    // There are three pages, so 11 ends on the last one.
    shelf_->setPage(11);
    const auto done = [](long page) { note(formatted("done%d", page)); };
    // There is no page 4, so this call does nothing, and done4 must not be heard.
    shelf_->scrollToPage(4, 1, done);
    shelf_->scrollToPage(1, 1, done);
    runFor(0.5f);
    // Halfway through the second it takes from page 3 to page 1, page 2 is in view.
    EXPECT_NEAR(offsetOf(2), 0, 1);
    EXPECT_EQ(heard(), "");
    runFor(0.55f);
    EXPECT_EQ(heard(), "done1");

    press(kOnTool);
    // On the locked shelf a sideways move drives the tool at once and the page stays put.
    slide({-100, 0}, 2);
    EXPECT_TRUE(contains(heard(), "a.logicMove"));
    EXPECT_NEAR(offsetOf(1), 0, 0.01f);
}

TEST_F(ToolShelfTest, ATapOnTheBareShelfDoesNotHoldBackALaterRefusal) {
    addSpy("a", kFigurePlace);
    manager()->setTouchToolCallback([](Tool*) { return false; });
    // This touch hits the shelf but no tool. It must leave nothing behind that would delay the
    // refusal of the next press.
    tap(kOnBoard);
    press(kFigurePlace);
    EXPECT_EQ(heard(), "a.onNotUse a.after");
}

TEST_F(ToolShelfTest, AStormOfFingersLeavesItSilentSettledAndUsable) {
    // Each row holds a before, using, after and click effect that are used together on one tool.
    const char* const effects[][4] = {{"Before_1", "Using_1", "After_1", "Click_2"},
                                      {"Before_3", "Using_3", "After_4", "Click_3"},
                                      {"none", "UsingBottleLogic_1", "AfterBottleLogic_1", "ClickBottleLogic_1"},
                                      {"none", "UsingShadow_3", "AfterShadow_1", "ClickShadow_1"}};
    for (int i = 0; i < 12; ++i) {
        Tool* tool = addWorker("Logic_7", {.soundLoop = "sound/tools/polish.mp3"}, "DefaultShadow_4");
        tool->setBeforeState(manager()->addBeforeEffect(effects[i % 4][0]));
        tool->setUsingState(manager()->addUsingEffect(effects[i % 4][1]));
        tool->setAfterState(manager()->addAfterEffect(effects[i % 4][2]));
        tool->setClickState(manager()->addClickEffect(effects[i % 4][3]));
        // i % 4 picks the effects and i / 4 the page, so each of the three pages gets one tool of
        // each row.
        shelf_->addTool(tool, i / 4);
    }

    // A fixed seed repeats the same touches on each run, so a failing round can be found again by
    // its number.
    Random::seed(5);
    for (int round = 0; round < 60; ++round) {
        SCOPED_TRACE(round);
        for (int i = 0; i < 20; ++i) {
            const long finger = Random::next() % 2;
            // The shelf is 200 high and the points go up to 300, so some touches fall above it.
            const Vec2 point{Random::between(0, 640), Random::between(0, 300)};
            switch (Random::next() % 4) {
                case 0: press(point, finger); break;
                case 1: slideTo(point, Random::between(0, 0.2f), finger); break;
                case 2: release(finger); break;
                default: runFor(Random::between(0, 0.4f));
            }
        }
        Events::get().cancelTouches();
        // Leaves time for sounds, glides and page turns to end; after that nothing may loop, the
        // page must be in place and no tool may be locked.
        runFor(1.1f);
        ASSERT_THAT(AudioPlayer::get().getLoopingEffects(), testing::IsEmpty());
        ASSERT_NEAR(offsetOf(shelf_->getCurPageIndex()), 0, 0.1f);
        for (const auto& page : shelf_->getTools())
            ASSERT_TRUE(std::ranges::none_of(page, &Tool::isActionLock, &Ref<Tool>::get));
    }
}

}  // namespace
}  // namespace pearl
