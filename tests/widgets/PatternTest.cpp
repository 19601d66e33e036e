/*
 * Checks painting that is confined to one colour region of a hidden pattern, with brush, eraser
 * and powder. The fixture writes the pictures it needs before it creates the piece, then the tests
 * draw with simulated fingers and read the canvas pixels back. Touches are given in world
 * coordinates, so they add the corner, while canvas pixels count from the decoration's own lower
 * left.
 */
#include "Classes/myComponent/ScribblePatternItem.h"
#include "tests/widgets/WidgetTest.h"

namespace pearl {
namespace {

constexpr Color kGreen{0, 200, 0};
/// Where the lower left corner of the decoration is in the world.
constexpr Vec2 kCorner{200, 350};
// Image rows count from the top and rectangles from the bottom, so the 60 red rows from row 0 of a
// picture 100 high begin at y 40.
constexpr Rect kRedRegion{0, 40, 100, 60};

/// A decoration of 200 by 100, whose pattern is `other` but for a red region at the top left.
class PatternTest : public WidgetTest {
protected:
    void SetUp() override {
        WidgetTest::SetUp();
        savePicture("content/DIY/color/color_brush.png", Image(40, 40, kWhite));
        savePicture("powder.png", Image(20, 20, {0, 0, 0, 64}));
        saveDecoration(1, kBlue);
        item = ScribblePatternItem::create(1);
        item->setPosition(kCorner + Vec2{100, 50});
        stage->addChild(item);
        canvas = item->getScribblePatternNode();
    }

    void saveDecoration(int number, Color other) {
        Image pattern(200, 100, other);
        for (int row = 0; row < 60; ++row) std::fill_n(&pattern.at(0, row), 100, kRed);
        savePicture(formatted("content/DIY/decoration/%d.png", number), Image(200, 100, kWhite));
        savePicture(formatted("content/DIY/decoration/%da.png", number), pattern);
    }

    /// From the red region all over the decoration, between whole pixels.
    void scrawl() {
        fingerDown(kCorner + Vec2{10.7f, 80.3f});
        for (const float y : {80.3f, 50.6f, 15.4f}) {
            fingerTo(kCorner + Vec2{10.7f, y});
            fingerTo(kCorner + Vec2{190.7f, y});
        }
        fingerUp();
    }

    /// How many stamps of powder lie there: each lets three quarters through.
    long powderAt(Vec2 point) const {
        // Opacity builds up by multiplication, so the count is a logarithm. Two stamps of alpha 64
        // let about 0.749 * 0.749 = 0.561 through, and log 0.561 / log 0.75 is 2.01, which rounds
        // to 2.
        const double through = 1 - pixelAt(pixelsOf(canvas), point).a / 255.0;
        return std::lround(std::log(through) / std::log(0.75));
    }

    ScribblePatternItem* item = nullptr;
    ScribblePatternNode* canvas = nullptr;
};

TEST_F(PatternTest, AStrokeFillsItsRegionAndNeverLeavesIt) {
    canvas->useTarget(kGreen);
    scrawl();
    EXPECT_EQ(paintedBounds(pixelsOf(canvas)), kRedRegion);
    EXPECT_EQ(std::ranges::count(pixelsOf(canvas).getPixels(), kGreen), 100 * 60);

    canvas->useTarget(block({200, 100}, kBlack));
    // The stroke now starts in the other region, five points right of the border. The stamp
    // reaches across it, but pixel 99 must keep its green.
    tap(kCorner + Vec2{105, 80});
    EXPECT_EQ(pixelAt(pixelsOf(canvas), {100, 80}), kBlack);
    EXPECT_EQ(pixelAt(pixelsOf(canvas), {99, 80}), kGreen);
}

TEST_F(PatternTest, ASecondFingerDoesNotChangeTheRegion) {
    canvas->useTarget(kGreen);
    fingerDown(kCorner + Vec2{50, 80});
    Events::get().fingerDown(7, kCorner + Vec2{150, 20});
    fingerTo(kCorner + Vec2{150, 80});
    EXPECT_EQ(paintedBounds(pixelsOf(canvas)).right(), 100);
}

TEST_F(PatternTest, NearColoursCountAsTheRegionWithinTheTolerance) {
    // Each channel is compared by itself: at a tolerance of 10, three channels may each be off by
    // 10, but a single one may not be off by 11. A difference of 1 passes even at 0. Transparent
    // never joins the region, even at 255.
    const struct {
        int tolerance;
        Color other;
        bool same;
    } cases[] = {{0, {254, 1, 0}, true},
                 {0, {255, 0, 2}, false},
                 {10, {245, 10, 10}, true},
                 {10, {255, 11, 0}, false},
                 {255, kTransparent, false}};
    canvas->useTarget(kGreen);
    int number = 1;
    for (const auto& [tolerance, other, same] : cases) {
        // Every case has its own number, from 2 to 6, and so its own pair of picture files.
        saveDecoration(++number, other);
        item->changeDisplayAndPattern(number);
        canvas->resetCanvas();
        canvas->setTolerance(tolerance);
        scrawl();
        EXPECT_EQ(paintedBounds(pixelsOf(canvas)), (same ? Rect{0, 0, 200, 100} : kRedRegion)) << number;
    }
}

TEST_F(PatternTest, WhatIsMissingPaintsNothingAndLosesNothing) {
    scrawl();
    item->setType(ScribblePatternItem::Type::Powder);
    scrawl();
    EXPECT_EQ(paintedBounds(pixelsOf(canvas)), Rect{}) << "no colour, no powder";

    item->setType(ScribblePatternItem::Type::Brush);
    canvas->useTarget(kGreen);
    scrawl();
    item->changeDisplayAndPattern(999);
    // One error for the display picture and one for the pattern.
    EXPECT_EQ(takeErrors().size(), 2u);
    canvas->useTarget(kBlack);
    scrawl();
    EXPECT_EQ(std::ranges::count(pixelsOf(canvas).getPixels(), kGreen), 100 * 60);

    // Its one pixel lies where the stroke starts.
    ScribblePatternItem* missing = ScribblePatternItem::create(999);
    ASSERT_NE(missing, nullptr);
    missing->setPosition(kCorner + Vec2{10.7f, 80.3f});
    stage->addChild(missing);
    missing->getScribblePatternNode()->useTarget(kGreen);
    // The lower piece has its pattern back and still holds black, so a touch that got through to
    // it would lower the green count.
    item->changeDisplayAndPattern(1);
    scrawl();
    EXPECT_EQ(std::ranges::count(pixelsOf(canvas).getPixels(), kGreen), 100 * 60)
        << "the piece without pictures takes the touch";
    EXPECT_EQ(paintedBounds(pixelsOf(missing->getScribblePatternNode())), Rect{}) << "and paints nothing";
}

TEST_F(PatternTest, PowderFallsAtEachMoveAndTwiceASecondUnderARestingFinger) {
    item->setType(ScribblePatternItem::Type::Powder);
    item->usePowderPenName("powder.png");
    fingerDown(kCorner + Vec2{-5, 50});
    fingerTo(kCorner + Vec2{30, 50});
    fingerUp();
    EXPECT_EQ(powderAt({30, 50}), 0) << "a touch from outside is not taken";

    fingerDown(kCorner + Vec2{30, 50});
    EXPECT_EQ(powderAt({30, 50}), 1);
    // A little over a second, enough for two stamps on top of the one from landing, which makes
    // the 3 expected at the first spot.
    runFrames(65);
    fingerTo(kCorner + Vec2{90, 50});
    runFrames(65);
    fingerTo(kCorner + Vec2{150, 50});
    fingerTo(kCorner + Vec2{151, 50});
    runFrames(35);
    fingerUp();
    // The finger is up by now, so powder that kept falling would raise the counts read next.
    runFrames(65);
    EXPECT_EQ((std::vector{powderAt({30, 50}), powderAt({90, 50}), powderAt({150, 50})}), (std::vector<long>{3, 1, 2}));

    item->setType(ScribblePatternItem::Type::Brush);
    canvas->useBrush(Scribble::BrushType::Clear);
    tap(kCorner + Vec2{30, 50});
    EXPECT_EQ(powderAt({30, 50}), 0) << "the eraser works before any colour has been chosen";
}

}  // namespace
}  // namespace pearl
