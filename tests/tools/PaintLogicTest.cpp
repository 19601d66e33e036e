/*
 * Strokes logics that paint, cover or erase a canvas lying over a bone of the figure, then reads
 * single pixels to see what is left. Touches go straight to the logic, and points are given in
 * world space. Canvases belong to bones and not to tools, so several tools can work on one, and a
 * wipe must be given time before the next check.
 */
#include "Classes/codebase/component/runtimetool/tool_effect/logic/EraseLogics.h"
#include "Classes/codebase/component/runtimetool/tool_effect/logic/PaintLogics.h"
#include "tests/tools/ToolFixture.h"

namespace pearl {
namespace {

constexpr Vec2 kUpper = kFigurePlace + Vec2{0, 50};
constexpr Vec2 kLower = kFigurePlace - Vec2{0, 50};

class PaintLogicTest : public ToolFixture {
protected:
    // An empty picture is allowed, because a painter can be given its picture later through its
    // data.
    Tool* addPainter(const std::string& logic, const std::string& bone, const std::string& picture = "") {
        return addWorker(logic, {.boneName = bone, .brushPath = "brush.png", .targetPath = picture});
    }

    // Draws 60 units sideways with the point in the middle, as a full down, move and end.
    static void strokeAcross(Tool* tool, Vec2 point) {
        tool->getLogic()->touchDown(point - Vec2{30, 0});
        tool->getLogic()->touchMove(point - Vec2{30, 0}, point + Vec2{30, 0});
        tool->getLogic()->touchEnd(point + Vec2{30, 0});
    }
};

TEST_F(PaintLogicTest, ToolsOfOneBoneShareItsCanvasUntilItIsWiped) {
    // At a scale other than 1, paint lands under the finger only if world points are converted to
    // the canvas.
    figure_->setScale(0.8f);
    Tool* red = addPainter("Logic_1", "face", "red.png");
    Tool* blue = addPainter("Logic_1", "face");
    blue->getLogic()->getData()->targetPath = "blue.png";
    strokeAcross(red, kUpper);
    // Painting on the shared canvas adds nothing to the logic's own results.
    EXPECT_TRUE(red->getLogic()->getResults().empty());
    strokeAcross(blue, kLower);
    EXPECT_EQ(painted("face", kUpper), kRed);
    EXPECT_EQ(painted("face", kLower), kBlue);
    EXPECT_EQ(painted("face", kFigurePlace), kTransparent);

    // Both tools ask for the same canvas to be wiped. The paint is still whole after 0.2 seconds
    // and gone by 0.4.
    red->getLogic()->clearResults();
    blue->getLogic()->clearResults();
    runFor(0.2f);
    EXPECT_EQ(painted("face", kUpper), kRed);
    runFor(0.2f);
    EXPECT_EQ(painted("face", kUpper), kTransparent);

    strokeAcross(red, kLower);
    // A full second shows that no earlier wipe is still waiting to remove the new paint.
    runFor(1);
    EXPECT_EQ(readPixel(kLower), kRed);

    strokeAcross(addPainter("Logic_9", "face", "blue.png"), kUpper);
    EXPECT_EQ(painted("face", kUpper), kBlue);
    // Nothing is cleared here: Logic_9's paint goes by itself.
    runFor(0.4f);
    EXPECT_EQ(painted("face", kUpper), kTransparent);
}

TEST_F(PaintLogicTest, TheChosenNumberPicksTheColour) {
    for (const char* name : {"Logic_10", "Mylogic_10_1_eff"}) {
        SCOPED_TRACE(name);
        Tool* tool = addPainter(name, "face", "lip");
        strokeAcross(tool, kUpper);
        tool->getLogic<Logic_MakeUp>()->updateIndex(2);
        strokeAcross(tool, kLower);
        EXPECT_EQ(painted("face", kUpper), kRed);
        EXPECT_EQ(painted("face", kLower), kBlue);

        // An image set directly wins over the number chosen before.
        tool->getLogic<Logic_10>()->setTargetImage("blue.png");
        strokeAcross(tool, kUpper);
        EXPECT_EQ(painted("face", kUpper), kBlue);
        // The next name paints on the same face, so this paint has to go first.
        tool->getLogic()->clearResults();
        runFor(0.4f);
    }
}

TEST_F(PaintLogicTest, ACoveredCanvasIsWholeWhereverItsBoneIs) {
    const Vec2 cheek = figure_->getBone("cheek")->getWorldPosition();
    // The cover is there as soon as the tool is added, with no stroke.
    addPainter("Logic_12", "cheek", "lip");
    for (const Vec2 corner : {Vec2{-98, -98}, Vec2{98, 98}}) EXPECT_EQ(painted("cheek", cheek + corner), kRed);

    // Rubs a hole in the middle, so the next cover has to fill it as well as change the colour.
    strokeAcross(addPainter("Logic_11", "{cheek}"), cheek);
    addPainter("Logic_2", "cheek", "blue.png");
    for (const Vec2 place : {Vec2{}, Vec2{98, 98}}) EXPECT_EQ(painted("cheek", cheek + place), kBlue);
}

TEST_F(PaintLogicTest, ARestingFingerKeepsWearingThePictureAway) {
    OperateLogic* logic = addPainter("Logic_2", "face", "red.png")->getLogic();
    logic->touchDown(kUpper);
    // The extra hundredth lets the twentieth wearing step fall inside the wait. Each step keeps
    // nine tenths: 255 × 0.9^20 is about 31.
    runFor(1.01f);
    logic->touchEnd(kUpper);
    runFor(1);
    EXPECT_NEAR(painted("face", kUpper).a, 255 * std::pow(0.9, 20), 6);
    EXPECT_EQ(painted("face", kLower), kRed);
    EXPECT_EQ(heard(), "begin:face done:face");
}

TEST_F(PaintLogicTest, TheRemoverWipesTheBonesOfItsLatestRecordAsTheyGetCanvases) {
    const Vec2 cheek = figure_->getBone("cheek")->getWorldPosition();
    // Made before the face is painted, so the remover cannot rely on canvases found at its
    // creation.
    Tool* remover = addPainter("Logic_11_1", "{cheek,face,nose}");
    Tool* face = addPainter("Logic_1", "face", "red.png");
    strokeAcross(face, kUpper);
    strokeAcross(remover, kUpper);
    EXPECT_EQ(painted("face", kUpper), kTransparent);
    EXPECT_EQ(heard(), "begin:{cheek,face,nose} done:{cheek,face,nose}");

    strokeAcross(face, kUpper);
    strokeAcross(addPainter("Logic_1", "cheek", "red.png"), cheek);
    remover->getToolBean().boneName = "{cheek}";
    // Makes the logic take up the changed record; the face, no longer named, then keeps its paint.
    remover->getLogic()->dataRefresh();
    strokeAcross(remover, kUpper);
    strokeAcross(remover, cheek);
    EXPECT_EQ(painted("face", kUpper), kRed);
    EXPECT_EQ(painted("cheek", cheek), kTransparent);
}

}  // namespace
}  // namespace pearl
