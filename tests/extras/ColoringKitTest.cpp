/*
 * Checks the colouring components from the pixels up: flood fills and region scans first, then the
 * nodes that colour, paint and zoom on a stage. The tests draw small pictures, often one ring,
 * save them as assets and load them by name, so that expected pixels can be worked out by hand. A
 * region map gives enclosed areas colours of their own, and the page nodes consult it to decide
 * where a fill or a stroke may go. Scans in the background report to the shared Progress, which
 * awaitScan polls between frames.
 */
#include "Classes/codebase/component/coloring/ColoringTouchNode.h"
#include "Classes/codebase/component/coloring/FillNode.h"
#include "Classes/codebase/component/coloring/ScribbleShape.h"
#include "Classes/codebase/component/coloring/ScribbleWireframeNode.h"
#include "Classes/codebase/component/coloring/ZoomLayer.h"
#include "engine/storage/Files.h"
#include "tests/support/EngineTest.h"

namespace pearl {
namespace {

constexpr Color kRed{255, 0, 0};
constexpr Color kGreen{0, 255, 0};
constexpr Color kFirstRegion{10, 10, 10};
constexpr Color kSecondRegion{15, 10, 10};

// In the ring drawing, which is 100 by 100 and is put at the world's origin.
constexpr Vec2 kCentre{50, 50};
// The line takes the radii between 28 and 32 around kCentre, and these points are at 20, 30 and
// 38.
constexpr Vec2 kNearInnerEdge{70, 50};
constexpr Vec2 kOnLine{80, 50};
constexpr Vec2 kOutside{88, 50};

struct Progress final : PatternLoadDelegate {
    void loadPercent(Pattern*, float progress) override { latest = progress; }
    void loadEnded(Pattern*) override { ++endings; }

    float latest = 0;
    int endings = 0;
};

class ColoringKitTest : public EngineTest {
protected:
    ColoringKitTest() {
        drawRing("ring.png", kBlack);
        // A dab of this brush reaches 20 to each side of its point.
        Image(40, 40, kWhite).save(newAssetPath("brush.png"));
    }

    // Rows count down from the top, but the points that tests read and touch count up from the
    // bottom: in a picture of side 1000, the point {10, 10} is near row 989.
    void draw(const std::string& path, int side, const std::function<Color(int column, int row)>& colorAt) {
        Image image(side, side);
        for (int row = 0; row < side; ++row) {
            for (int column = 0; column < side; ++column) image.at(column, row) = colorAt(column, row);
        }
        image.save(newAssetPath(path));
    }

    void drawRing(const std::string& path, Color line) {
        draw(path, 100,
             [line](int x, int y) { return std::abs(std::hypot(x - 50, y - 50) - 30) < 2 ? line : kTransparent; });
    }

    template <class T>
    T* staged(T* node, Vec2 position = {}) {
        node->setPosition(position);
        stage->addChild(node);
        return node;
    }

    /// The worker takes real time, of which a virtual frame has next to none.
    void awaitScan() {
        // Has no time limit. The scan must report to progress, and an earlier ending must be
        // cleared first, or the loop is over at once.
        while (progress.endings == 0) {
            std::this_thread::yield();
            runFrames();
        }
    }

    Progress progress;
    Ref<Scene> stage = openStage();
};

TEST_F(ColoringKitTest, AFloodStopsAtLinesWithinTheToleranceAndShowsOnceUploaded) {
    drawRing("faint.png", {0, 0, 0, 245});
    // At alpha 245 the line is 10 short of opaque. A tolerance of 10 still takes it for a line;
    // with 0 the red runs through it to the outside.
    for (const auto& [tolerance, outside] : {std::pair{10, kTransparent}, {0, kRed}}) {
        BoundaryFillNode* node = staged(BoundaryFillNode::create("faint.png"), {200, 0});
        node->setBoundaryTolerance(tolerance);
        node->fill(kGreen, {-1e9f, 20});
        node->fill(kRed, {250, 50});
        EXPECT_EQ(pixelAt(node->getPixels(), kNearInnerEdge), kRed);
        EXPECT_EQ(pixelAt(node->getPixels(), kOutside), outside);

        // The flood changes pixels in memory; the screen keeps the old texture until updateImage.
        EXPECT_EQ(readPixel({250, 50}), kBlack);
        node->updateImage();
        EXPECT_EQ(readPixel({250, 50}), kRed);
        node->removeFromParent();
    }
}

TEST_F(ColoringKitTest, OnlyTheEightWayFloodCrossesADiagonalAndItFillsALargePicture) {
    draw("diagonal.png", 1000, [](int x, int y) { return x == y ? kBlack : kTransparent; });
    BoundaryFillNode* node = BoundaryFillNode::create("diagonal.png");
    node->fill(kRed, {10, 10});
    // Of 1000 * 1000 pixels 1000 are on the diagonal, so each side has 999 * 500.
    EXPECT_EQ(std::ranges::count(node->getPixels().getPixels(), kRed), 999 * 500);
    node->fillEightWays(kGreen, {10, 10});
    EXPECT_EQ(std::ranges::count(node->getPixels().getPixels(), kGreen), 999 * 1000);
}

TEST_F(ColoringKitTest, AScanNumbersRegionsFromTheBottomAndEndsInALaterFrame) {
    const Ref<Pattern> pattern = Pattern::create("ring.png");
    pattern->setDelegate(&progress);
    pattern->fillPattern();
    EXPECT_EQ(pattern->getRegionCount(), 2);
    EXPECT_EQ(progress.endings, 0);
    runFrames(3);
    EXPECT_EQ(progress.endings, 1);
    EXPECT_FLOAT_EQ(progress.latest, 0.99f);

    ASSERT_TRUE(pattern->savePattern(newAssetPath("map.png")));
    const Image map = Image::load("map.png").value();
    EXPECT_EQ(pixelAt(map, kOutside), kFirstRegion);
    EXPECT_EQ(pixelAt(map, kCentre), kSecondRegion);
    EXPECT_EQ(pixelAt(map, kOnLine), kBlack);
}

TEST_F(ColoringKitTest, AScanSurvivesOddPicturesAndTheEndOfItsPattern) {
    Image(20, 20, kWhite).save(newAssetPath("opaque.jpg"));
    draw("sieve.png", 700, [](int x, int y) { return x % 2 && y % 2 ? kTransparent : kBlack; });
    // An opaque picture has nowhere to flood. The sieve has 350 * 350 = 122500 separate holes,
    // more than the 117649 regions expected, so the numbering has to stop at its ceiling.
    for (const auto& [path, regions] : {std::pair{"opaque.jpg", 0}, {"sieve.png", 49 * 49 * 49}}) {
        Pattern* pattern = Pattern::create(path);
        pattern->fillPattern();
        EXPECT_EQ(pattern->getRegionCount(), regions);
    }

    Pattern* doomed = Pattern::create("sieve.png");
    doomed->setDelegate(&progress);
    doomed->fillPatternAsync();
    // Nothing else holds the pattern, so this destroys it with its scan just begun; the frames
    // after it must not bring the delegate an ending.
    FramePool::drain();
    runFrames(3);
    EXPECT_EQ(progress.endings, 0);

    EXPECT_FALSE(Pattern::create("missing.png"));
    expectError("missing.png");
}

TEST_F(ColoringKitTest, GradientsRunAcrossTheRegionsBounds) {
    draw("map.png", 400, [](int x, int y) { return x >= 100 && x <= 200 && y >= 100 && y <= 300 ? kGreen : kWhite; });
    // Vertical starts at the top, and Diagonal runs from the top left to the bottom right. Its
    // middle is measured along that line: {170, 210} is 70 across and 89 down, and (70 * 100 + 89
    // * 199) / (100 * 100 + 199 * 199) is about 0.5, which leaves about 128 of the red.
    const struct {
        ColoringNode::ColoringMode mode;
        Vec2 start, middle, end;
    } cases[] = {
        {ColoringNode::ColoringMode::Horizontal, {100, 200}, {150, 110}, {200, 200}},
        {ColoringNode::ColoringMode::Vertical, {150, 299}, {110, 200}, {150, 100}},
        {ColoringNode::ColoringMode::Diagonal, {100, 299}, {170, 210}, {200, 100}},
    };
    for (const auto& gradient : cases) {
        ColoringNode* page = ColoringNode::create("map.png", "ring.png");
        page->setStartColor(kRed);
        page->setColoringMode(gradient.mode);
        ASSERT_TRUE(page->coloring({150, 200}));

        const Image picture = page->getCanvas()->readPixels();
        EXPECT_TRUE(isNear(pixelAt(picture, gradient.start), kRed, 8));
        EXPECT_TRUE(isNear(pixelAt(picture, gradient.middle), {128, 0, 0}, 8));
        EXPECT_TRUE(isNear(pixelAt(picture, gradient.end), kBlack, 8));
        EXPECT_EQ(pixelAt(picture, {99, 200}), kWhite);
    }
}

TEST_F(ColoringKitTest, ATapColoursARegionOnceAndMayBeKeptInsideTheDrawing) {
    Pattern* pattern = Pattern::create("ring.png");
    pattern->fillPattern();
    pattern->savePattern(newAssetPath("map.png"));
    ColoringTouchNode* page = staged(ColoringTouchNode::create("map.png", "ring.png"));
    page->setIgnoreOutOfLineframe(true);
    page->setStartColor(kRed);
    tap(kCentre);
    // The region filled last is not filled again, so the centre stays red.
    page->setStartColor(kGreen);
    tap(kCentre);
    tap(kOutside);
    EXPECT_EQ(readPixel(kNearInnerEdge), kRed);
    EXPECT_EQ(readPixel(kOnLine), kBlack);
    EXPECT_EQ(readPixel(kOutside), kWhite);

    page->setIgnoreOutOfLineframe(false);
    tap(kOutside);
    EXPECT_EQ(readPixel({5, 5}), kGreen);

    page->reset();
    page->drawLineFrame();
    // The lines are now in the canvas itself, in the start colour, which is green, and not in the
    // black of ring.png.
    EXPECT_EQ(pixelAt(page->getCanvas()->readPixels(), kOnLine), kGreen);
    EXPECT_EQ(readPixel(kCentre), kWhite);
    EXPECT_TRUE(page->coloring(kOutside)) << "filled last, but wiped since";
}

TEST_F(ColoringKitTest, APageWaitsForItsGeneratedMapAndCanShowIt) {
    auto* page = staged(ColoringLineFrameTouchNode::createWithCanvas(RenderTexture::create({100, 100})));
    page->setDelegate(&progress);
    page->setStartColor(kRed);
    ASSERT_TRUE(page->setPattern("ring.png", 0));
    EXPECT_FALSE(page->coloring(kCentre));
    awaitScan();
    tap(kCentre);
    EXPECT_EQ(readPixel(kNearInnerEdge), kRed);
    EXPECT_EQ(readPixel(kOutside), kWhite);

    progress = {};
    page->debugPattern(true);
    page->setPattern("ring.png", 0);
    awaitScan();
    EXPECT_EQ(readPixel(kCentre), kSecondRegion);
    EXPECT_TRUE(Files::get().exists(Files::get().getWritablePath() + "pattern_debug.png"));
    EXPECT_TRUE(page->coloring(kCentre)) << "a new map, in which it has the colour of the region filled last";
}

TEST_F(ColoringKitTest, AStrokeKeepsToTheRegionItBeganInAndSharesItsCanvasWithFills) {
    FillNode* page = staged(FillNode::create({100, 100}), kCentre);
    page->setDelegate(&progress);
    page->setLineFrame(Sprite::create("ring.png"), {});
    page->useBrush("brush.png");
    page->useTarget(kGreen);
    ASSERT_TRUE(page->setPattern("ring.png", true, 0));
    awaitScan();

    page->paint(kCentre);
    // The first dab reaches only x = 70, so green at 75 comes from the stroke. It also sweeps over
    // kOutside, which the region map keeps bare.
    page->paint(kCentre, {99, 50});
    EXPECT_EQ(readPixel({75, 50}), kGreen);
    EXPECT_EQ(pixelAt(page->getCanvas()->readPixels(), kOutside), kTransparent);

    EXPECT_TRUE(page->getColoringNode()->coloring(kOutside));
    EXPECT_EQ(readPixel(kOutside), kRed);
    EXPECT_EQ(readPixel(kCentre), kGreen);

    page->setPattern("ring.png", false, 0);
    // With false the scan has ended before setPattern returns, so there is no waiting.
    EXPECT_EQ(progress.endings, 2);
}

TEST_F(ColoringKitTest, AWireframePicksTheRegionUnderAPoint) {
    draw("halves.png", 100, [](int, int y) { return y < 50 ? kFirstRegion : kSecondRegion; });
    auto* page = staged(ScribbleWireframeNode::create({100, 100}), kCentre);
    page->setPattern("halves.png");
    page->setWireframe(Sprite::create("ring.png"), {});
    page->useBrush("brush.png");
    page->useTarget(kRed);
    // A height of 90 is in the upper half, which has kFirstRegion. The dab covers heights from 30
    // to 70, but only the part above 50 takes paint.
    page->setPatternColor(Vec2{50, 90});
    page->paint(kCentre);
    EXPECT_EQ(readPixel({50, 60}), kRed);
    EXPECT_EQ(readPixel({50, 40}), kBlack);
}

TEST_F(ColoringKitTest, AShapeTakesPaintOnlyWhereItIsOpaque) {
    Image(100, 100, kGreen).save(newAssetPath("green.png"));
    auto* page = staged(ScribbleShapeNode::create({100, 100}), kCentre);
    page->useBrush("brush.png");
    ASSERT_TRUE(page->setShape("ring.png"));
    page->useTargetColor(kRed);
    // The dab covers kOutside too, but the ring is transparent there.
    page->paint(kOnLine);
    page->useTarget("green.png");
    page->paint(Vec2{20, 50});

    const Image picture = page->getCanvas()->readPixels();
    EXPECT_EQ(pixelAt(picture, kOnLine), kRed);
    EXPECT_EQ(pixelAt(picture, {20, 50}), kGreen);
    EXPECT_EQ(pixelAt(picture, kOutside), kTransparent);
}

TEST_F(ColoringKitTest, TwoFingersZoomWithinLimitsAndOnePans) {
    Node* content = ColorLayer::create(kRed, {400, 400});
    staged(ZoomLayer::create(content));
    press({150, 200}, 0);
    press({250, 200}, 1);
    // The fingers go from 100 to 200 apart, which doubles the scale around their new midpoint
    // {250, 200}: 250 - 2 * 250 = -250 and 200 - 2 * 200 = -200.
    slideTo({350, 200}, kFrame, 1);
    EXPECT_EQ(content->getBoundingBox(), (Rect{-250, -200, 800, 800}));
    slideTo({5000, 200}, kFrame, 1);
    EXPECT_EQ(content->getScale().x, 4);

    release(1);
    // At scale 4 the content is 1600 wide and high, so it stops at 400 - 1600 = -1200, before an
    // edge comes inside its original 400.
    slideTo({9000, -9000});
    EXPECT_EQ(content->getPosition(), (Vec2{0, -1200}));

    press({100, 100}, 1);
    // The fingers end almost on each other, which asks for a scale near 0.
    slideTo({8999, -8999}, kFrame, 1);
    EXPECT_EQ(content->getScale().x, 1) << "never smaller than the drawing";
}

}  // namespace
}  // namespace pearl
