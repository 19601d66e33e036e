/*
 * Feeds touch points to logics that react to regions of the figure: fading or wearing spots,
 * growing bubbles on a skin and rinsing them off. Most tests call the logic directly and then
 * check three things: the reports heard, the opacity of the bones and the nodes added to the
 * content. Reading the reports also empties them, so each check covers only what happened since
 * the last one. The final test runs every listed logic through poor records and through the loss
 * of its tool and figure.
 */
#include "Classes/codebase/component/runtimetool/tool_effect/logic/BubbleLogics.h"
#include "engine/scene/ParticleSystem.h"
#include "tests/tools/ToolFixture.h"

namespace pearl {
namespace {

constexpr Vec2 kSpot1 = kFigurePlace + Vec2{-200, 0};
constexpr Vec2 kSpot2 = kFigurePlace + Vec2{200, 0};
constexpr Vec2 kOutside{10, 10};

class RegionLogicTest : public ToolFixture {
protected:
    // The second point always lies outside, so a reaction shows that the first one decides which
    // region is hit.
    static void rub(OperateLogic* logic, Vec2 point, int steps = 1) {
        for (int i = 0; i < steps; ++i) logic->touchMove(point, kOutside);
    }

    int opacityOf(const std::string& bone) const { return figure_->getDisplay(bone)->getOpacity(); }

    // Looks at direct children only and counts derived classes as well.
    template <class T>
    long countInContent() const {
        return std::ranges::count_if(content_->getChildren(), [](Node* node) { return dynamic_cast<T*>(node); });
    }
};

TEST_F(RegionLogicTest, EachReactsAndReportsAsOftenAsItShould) {
    // Opacity is what the rubbed spot should have in the end, having started at 204.
    struct Case {
        const char* logic;
        int steps;
        long reports;
        int opacity;
    };
    // Logic_8 takes 51 per stage: 204 allows four stages, and so four reports in 300 steps.
    // MyLogic_8 takes 15, so 13 stages leave 204 - 195 = 9. MyLogic_6 reports once, at step 82,
    // however long the rubbing goes on.
    constexpr Case kCases[] = {
        {"OperateLogic_rect", 3, 0, 204}, {"Logic_5", 3, 1, 255},        {"Logic_6", 3, 3, 0},
        {"MyLogic_6_ext", 3, 3, 0},       {"MyLogic_5", 3, 3, 255},      {"MyLogic_5_5", 3, 3, 204},
        {"MyLogic_5_6", 3, 3, 204},       {"Logic_6_leaves", 3, 1, 204}, {"MyLogic_6", 81, 0, 204},
        {"MyLogic_6", 82, 1, 204},        {"MyLogic_6", 200, 1, 204},    {"Logic_8", 41, 0, 204},
        {"Logic_8", 42, 1, 153},          {"Logic_8", 300, 4, 0},        {"MyLogic_8", 6, 0, 204},
        {"MyLogic_8", 7, 1, 189},         {"MyLogic_8", 300, 13, 9},
    };
    for (const Case& row : kCases) {
        SCOPED_TRACE(testing::Message() << row.logic << " after " << row.steps);
        // All rows share the figure, so an earlier row's fading has to be undone.
        figure_->getDisplay("spot_1")->setOpacity(204);
        // Part of a name is enough to find a bone: "pot" occurs in spot_1 and in spot_2.
        OperateLogic* logic = addWorker(row.logic, {.boneName = "pot"})->getLogic();
        // One step outside every region comes first and must be silent, except for MyLogic_5_6,
        // which reports the miss.
        rub(logic, kOutside);
        EXPECT_EQ(heard(), row.logic == std::string("MyLogic_5_6") ? "done:no_rect" : "");

        rub(logic, kSpot1, row.steps);
        // Lets a fade that has begun run to its end before the opacity is read.
        runFor(0.6f);
        const std::string reports = heard();
        // Each report has exactly one colon, so counting colons counts reports.
        EXPECT_EQ(std::ranges::count(reports, ':'), row.reports);
        EXPECT_EQ(reports.ends_with("done:spot_1"), row.reports > 0);
        EXPECT_EQ(opacityOf("spot_1"), row.opacity);
        EXPECT_EQ(opacityOf("spot_2"), kOpaque);
    }
}

TEST_F(RegionLogicTest, EachStageOfWearPuffsAParticleThatLeavesByItself) {
    rub(addWorker("MyLogic_8", {.boneName = "spot", .particle = "particle/mini2_done.plist"})->getLogic(), kSpot1, 14);
    // Fourteen steps make two stages of seven and so two puffs, beside one system that stays
    // throughout.
    EXPECT_EQ(countInContent<ParticleSystem>(), 1 + 2);
    runFor(5);
    EXPECT_EQ(countInContent<ParticleSystem>(), 1);

    // A missing particle file costs one logged error but does not stop the wear: one stage still
    // takes 255 to 204.
    rub(addWorker("Logic_8", {.boneName = "spot", .particle = "gone.plist"})->getLogic(), kSpot2, 42);
    EXPECT_EQ(opacityOf("spot_2"), 204);
    EXPECT_EQ(takeErrors().size(), 1u);
}

TEST_F(RegionLogicTest, AVanishingRegionFlashesItsPartnerIfItHasOne) {
    OperateLogic* logic = addWorker("MyLogic_2", {.boneName = "{spot,shine}"})->getLogic();
    // spot_2 has no shine of the same number, so it vanishes and reports without a flash.
    rub(logic, kSpot2, 2);
    runFor(0.5f);
    EXPECT_EQ(opacityOf("spot_2"), 0);
    EXPECT_EQ(opacityOf("shine_1"), 0);
    rub(logic, kSpot1, 2);
    runFor(0.5f);
    EXPECT_EQ(opacityOf("shine_1"), kOpaque);
    runFor(1.2f);
    EXPECT_EQ(opacityOf("shine_1"), 0);
    EXPECT_EQ(heard(), "done:spot_2 done:spot_1");
}

TEST_F(RegionLogicTest, TheRelayPassesEverythingOn) {
    addWorker("Logic_7", {.boneName = "x"});
    tap(kWorkerPlace);
    grab(kWorkerPlace);
    slide({5, 5});
    release();
    // The tap gives only a click; begin, move and done come from the drag.
    EXPECT_EQ(heard(), "click:x begin:x move:x done:x");
}

TEST_F(RegionLogicTest, BubblesFormOnlyOnWhatTheSkinShows) {
    // Only the skin's upper left quarter shows. Its bone doubles it, which `Logic_1_ext` alone allows for.
    const Vec2 corner = figure_->getDisplay("hair")->toWorld({});
    // The last number is the count after 200 rubs at one place: Logic_3 adds no second bubble
    // there, Logic_5_ext adds one each time and Logic_1_ext ends at 151. The offset for
    // Logic_1_ext is halved on the skin, so 75,150 is read as 37.5,75.
    const std::tuple<const char*, Vec2, long> cases[] = {
        {"Logic_3", {25, 75}, 1}, {"Logic_5_ext", {25, 75}, 200}, {"Logic_1_ext", {75, 150}, 151}};
    for (const auto& [name, onSkin, bubbles] : cases) {
        SCOPED_TRACE(name);
        OperateLogic* logic = addWorker(name, {.boneName = "hair", .targetPath = "brush.png"})->getLogic();
        // The first two points are on the skin where it does not show, and the last is just left
        // of it.
        for (const Vec2 off : {Vec2{25, 25}, Vec2{125, 175}, Vec2{-1, 75}}) rub(logic, corner + off);
        EXPECT_EQ(countInContent<Sprite>(), 0);
        rub(logic, corner + onSkin, 200);
        EXPECT_EQ(countInContent<Sprite>(), bubbles);

        logic->touchEnd({});
        EXPECT_EQ(heard(), "done:hair");
        logic->clearResults();
        runFor(0.4f);
        // A single bubble proves that the old ones are gone and that the same place can be used
        // again.
        rub(logic, corner + onSkin);
        EXPECT_EQ(countInContent<Sprite>(), 1);
        logic->clearResults();
        runFor(0.4f);
    }
}

TEST_F(RegionLogicTest, AShowerRinsesOffTenNodesAtATimeFromItsJet) {
    const auto shower = [this](auto* logic, float oneCheck) {
        // The references keep rinsed nodes alive, so their parents can still be asked for
        // afterwards.
        std::vector<Ref<Node>> bubbles;
        for (int i = 0; i < 26; ++i) {
            bubbles.emplace_back(Sprite::create("brush.png"));
            // The first node lies straight below the tool, out of the jet's way, and the other 25
            // lie together in it.
            bubbles.back()->setPosition(i == 0 ? Vec2{400, 100} : Vec2{190, 290});
            content_->addChild(bubbles.back());
        }
        logic->addNode(bubbles);
        logic->touchDown(kOutside);
        logic->touchMove(kOutside, {400, 500});
        // Long enough for one check but not for two, which would take twenty nodes.
        runFor(oneCheck);
        logic->touchEnd({});
        runFor(1);
        // One check takes 10 of the 26. The second after the touch ended lets those finish leaving
        // and shows that no further check follows.
        EXPECT_EQ(countInContent<Sprite>(), 16);
        EXPECT_NE(bubbles[0]->getParent(), nullptr);
        // Clearing also removes nodes that were handed in, including the one the jet missed.
        logic->clearResults();
        runFor(0.4f);
        EXPECT_EQ(countInContent<Sprite>(), 0);
    };
    shower(addWorker("Logic_4", {})->getLogic<Logic_4>(), 0.35f);
    shower(addWorker("Logic_2_ext", {})->getLogic<Logic_2_ext>(), 0.15f);
}

TEST_F(RegionLogicTest, EveryLogicBearsBadRecordsAndOutlivingItsToolOrTarget) {
    const ToolBean beans[] = {
        {},
        {.boneName = "{face}", .brushPath = "gone.png", .targetPath = "gone", .particle = "gone.plist"},
        {.boneName = "{nose,ear}", .targetPath = "lip"},
        {.boneName = "{eye_l,eye_r}", .brushPath = "brush.png", .targetPath = "red.png"},
        {.boneName = "eye_l", .brushPath = "brush.png", .targetPath = "red.png"},
    };
    const Vec2 eye = figure_->getDisplay("eye_l")->getWorldPosition();
    // Leaves out the end of the touch, so clearing and removal happen with the finger still down.
    const auto work = [eye](OperateLogic* logic) {
        logic->touchClick(eye);
        logic->touchDown(eye);
        logic->touchMove(eye, eye + Vec2{20, 0});
    };
    std::vector<Ref<OperateLogic>> orphans;
    for (const char* name :
         {"OperateLogic",      "Logic_1",        "Logic_9",      "Logic_2",        "Logic_3",          "Logic_4",
          "OperateLogic_rect", "Logic_5",        "Logic_6",      "Logic_7",        "Logic_8",          "Logic_MakeUp",
          "Logic_10",          "Logic_12",       "Logic_11",     "Logic_1_ext",    "Logic_2_ext",      "Logic_5_ext",
          "LogicEyeMask_1",    "LogicEyeMask_2", "FreckleLogic", "FreckleLogic_1", "MyLogic_2",        "MyLogic_5",
          "MyLogic_5_5",       "MyLogic_5_6",    "MyLogic_6",    "MyLogic_6_ext",  "Mylogic_10_1_eff", "Logic_11_1",
          "MyLogic_8",         "Logic_6_leaves"}) {
        for (const ToolBean& bean : beans) {
            Tool* tool = addWorker(name, bean);
            ASSERT_NE(tool->getLogic(), nullptr) << name;
            work(tool->getLogic());
            tool->getLogic()->clearResults();
            // Compares addresses, so the loop must take the records by reference. One logic per
            // name is kept alive beyond its tool.
            if (&bean == beans) orphans.emplace_back(tool->getLogic());
            tool->removeFromParent();
        }
        // Starts the next name without leftovers; the manager has to be registered again after a
        // clear.
        manager()->clear(true);
        manager()->registerManager(content_, 49);
        runFor(0.1f);
    }
    // Lets delayed work finish while the figure still exists, before it too is taken away.
    runFor(2);
    figure_->removeFromParent();
    runFrames();
    for (OperateLogic* logic : orphans) {
        // The logic must know that its tool is gone, and every call below has to cope with that.
        EXPECT_EQ(logic->getTool(), nullptr);
        work(logic);
        logic->touchEnd(eye);
        logic->dataRefresh();
        logic->clearResults();
    }
    // The bad records log errors by design; they are taken out here and not counted.
    takeErrors();
}

}  // namespace
}  // namespace pearl
