/*
 * Checks what the scribble canvases paint, pixel by pixel. Each test starts with a canvas of 200
 * by 100 whose target is a chart that encodes its own coordinates, so a painted pixel tells which
 * part of the target it came from. A stamp lays the brush down at a world point and reveals the
 * target there; tests then read the canvas or the screen. Points and rectangles are measured from
 * the lower left, while the rows of an image count from the top, so many expected numbers are
 * turned over by the height.
 */
#include "Classes/codebase/component/scribble/ScribbleArmatureNode.h"
#include "Classes/codebase/component/scribble/ScribbleUtil.h"
#include "engine/render/TextureCache.h"
#include "engine/skeleton/Armature.h"
#include "tests/widgets/WidgetTest.h"

namespace pearl {
namespace {

using Type = Scribble::BrushType;

// The red is already multiplied by the alpha: this is full red at half opacity.
constexpr Color kHalfRed{128, 0, 0, 128};
/// Where the middle of the canvas picture is in the world, and where its lower left corner is.
constexpr Vec2 kCenter{300, 400};
constexpr Vec2 kCorner{200, 350};

/// A picture in which every pixel tells its column and its row.
Image chart(int width, int height) {
    Image image(width, height);
    for (int row = 0; row < height; ++row) {
        for (int column = 0; column < width; ++column) {
            const auto byte = [](int value) { return static_cast<std::uint8_t>(value); };
            // Neighbours differ in blue as well, so a shift by one pixel shows. Column 20 in row 9
            // gives red 20, green 9 and full blue, as 29 is odd. Columns and rows from 256 on
            // start again at 0.
            image.at(column, row) = {byte(column), byte(row), byte((column + row) % 2 * kOpaque)};
        }
    }
    return image;
}

/// A canvas of 200 by 100 that paints a chart with a square brush of 20.
class CanvasTest : public WidgetTest {
protected:
    // The pictures are saved first because place loads them by name.
    void SetUp() override {
        WidgetTest::SetUp();
        savePicture("chart.png", chart(200, 100));
        savePicture("brush.png", Image(20, 20, kWhite));
        canvas = place(ScribbleNode::create({200, 100}));
    }

    // Serves plain and touch canvases alike. The canvas should be 200 by 100, the size of the
    // chart, for kCorner and the expected numbers to hold.
    template <class Canvas>
    Canvas* place(Canvas* node) {
        node->setPosition(kCenter);
        node->useTarget("chart.png");
        node->useBrush("brush.png");
        stage->addChild(node);
        return node;
    }

    /// What one stamp of a flat brush and a flat target makes of a blue canvas.
    Color stampOnBlue(Color brush, Color target) {
        canvas->getCanvas()->clear(kBlue);
        // Swaps the picture of the brush and leaves the brush type alone, so the type that the
        // caller has set decides the blend.
        canvas->getScribble()->setBrush(make<Texture>(Image(20, 20, brush)));
        canvas->useTarget(block({200, 100}, target), {100, 50});
        canvas->paint(kCenter);
        return pixelAt(pixelsOf(canvas), {100, 50});
    }

    ScribbleNode* canvas = nullptr;
};

TEST_F(CanvasTest, AStrokeRevealsTheTargetUprightAndPixelForPixel) {
    canvas->paint(kCorner + Vec2{30.7f, 80.4f}, kCorner + Vec2{130.7f, 80.4f});
    const Image painted = pixelsOf(canvas);
    // The start of 30.7 counts as 30, less half a brush gives 20. The width of 115 puts the last
    // stamp at 125, not 130, as a stroke leaves out its end. Rows 9 to 28 from the top are 71 to
    // 91 from the bottom.
    EXPECT_EQ(paintedBounds(painted), (Rect{20, 71, 115, 20}));
    const Image target = chart(200, 100);
    for (int row = 9; row < 29; ++row) {
        for (int column = 20; column < 135; ++column) ASSERT_EQ(painted.at(column, row), target.at(column, row));
    }
    EXPECT_EQ(pixelAt(readScreen(), kCorner + Vec2{50, 80}), pixelAt(target, {50, 80}));
}

TEST_F(CanvasTest, APictureAsItsOwnBrushCoversALargeCanvasExactly) {
    const Image target = chart(701, 901);
    savePicture("large.png", target);
    ScribbleNode* large = ScribbleNode::create(target.getSize());
    large->useTarget("large.png");
    large->useBrush("large.png");
    // The canvas was given no position, so its middle is at the origin and a single stamp there
    // covers all of it. Both sides are odd, so a middle that is off by half a pixel would spoil
    // the match.
    large->paint(Vec2{});
    EXPECT_TRUE(std::ranges::equal(pixelsOf(large).getPixels(), target.getPixels()));
}

TEST_F(CanvasTest, EachBrushTypeBlendsItsOwnWay) {
    // The canvas is opaque blue and the target half red. Over keeps 255 - 128 = 127 of the blue
    // and adds the red as it is; StraightOver multiplies the red by its alpha once more, 128 * 128
    // / 255 = 64, and gets alpha 64 + 127 = 191. Fade adds no red and takes away about half of the
    // blue.
    const struct {
        Type type;
        Color result;
    } cases[] = {{Type::Replace, kHalfRed},
                 {Type::Over, {128, 0, 127, 255}},
                 {Type::StraightOver, {64, 0, 127, 191}},
                 {Type::Fade, {0, 0, 128, 128}},
                 {Type::Clear, kTransparent}};
    for (const auto& [type, result] : cases) {
        canvas->useBrush(type);
        EXPECT_TRUE(isNear(stampOnBlue(kWhite, kHalfRed), result, 1)) << static_cast<int>(type);
    }

    canvas->useBrush(Type::Replace);
    canvas->setAntiAliasingBrush(true);
    EXPECT_TRUE(isNear(stampOnBlue(kHalfRed, kRed), kHalfRed, 1)) << "the blend waits for the type to be set again";
    // Now the half opaque brush mixes with the blue, 128 of red over 127 of blue, instead of
    // replacing it.
    canvas->useBrush(Type::Replace);
    EXPECT_TRUE(isNear(stampOnBlue(kHalfRed, kRed), {128, 0, 127, 255}, 1));
}

TEST_F(CanvasTest, TheGradualEraserKeepsNineTenthsUnderOpaqueBrushPixels) {
    canvas->useBrush(Type::Fade);
    canvas->setBrushSolid(false, 0.1f);
    // 0.99 of 255 is about 252, so brush pixels of alpha 250 do nothing and those of 255 erase.
    canvas->setBrushAlphaTestValue(0.99f);
    EXPECT_EQ(stampOnBlue({250, 250, 250, 250}, kRed), kBlue);
    // Each stamp keeps nine tenths of what is there: 255 becomes 230, and the second stamp makes
    // that 207.
    EXPECT_TRUE(isNear(stampOnBlue(kWhite, kRed), {0, 0, 230, 230}, 1));
    canvas->paint(kCenter);
    EXPECT_TRUE(isNear(pixelAt(pixelsOf(canvas), {100, 50}), {0, 0, 207, 207}, 1));
}

TEST_F(CanvasTest, AnAlphaAtTheTestValueFailsInTheBrushAndPassesInTheTarget) {
    canvas->setBrushAlphaTestValue(128.0f / 255);
    canvas->getScribble()->setTargetAlphaTestValue(128.0f / 255);
    // A brush alpha of 128 equals the limit and is dropped, while 129 passes. In the target 128
    // passes and 127 is dropped.
    EXPECT_EQ(stampOnBlue(kHalfRed, kRed), kBlue);
    EXPECT_EQ(stampOnBlue({0, 0, 0, 129}, kHalfRed), kHalfRed);
    EXPECT_EQ(stampOnBlue(kWhite, {0, 0, 0, 127}), kBlue);
}

TEST_F(CanvasTest, StampsOnTheBorderButNotBeyondIt) {
    // The first point is half a unit outside and is skipped whole, although its stamp would reach
    // onto the canvas. The second is exactly on the upper right corner and counts, so a quarter of
    // its stamp, 10 by 10, is seen.
    canvas->paint(std::vector{kCorner + Vec2{-0.5f, 50}, kCorner + Vec2{200, 100}});
    EXPECT_EQ(paintedBounds(pixelsOf(canvas)), (Rect{190, 90, 10, 10}));
}

TEST_F(CanvasTest, ABrushIsScaledAndEvenATinyOneDraws) {
    for (const auto& [scale, width] : {std::pair{1.0005f, 20.0f}, {1.5f, 30.0f}, {0.1f, 2.0f}}) {
        canvas->resetCanvas();
        canvas->useBrush("brush.png", Type::Replace, scale);
        // A refused call must leave the scaled brush and its type in place: with Clear in force
        // nothing would show on the emptied canvas.
        EXPECT_FALSE(canvas->useBrush("", Type::Clear));
        // The brush has to outlast the frame in which it was set.
        runFrames(1);
        canvas->paint(kCenter, kCenter + Vec2{30, 0});
        // The stroke runs sideways, so its height is the size of the brush alone: 20 * 1.5 = 30
        // and 20 * 0.1 = 2.
        EXPECT_EQ(paintedBounds(pixelsOf(canvas)).height, width);
    }
}

TEST_F(CanvasTest, ATargetMovesOnlyWhenItsPathIsGivenAPosition) {
    // Red holds the column of the chart, so this tells which column lies at the middle of the
    // canvas.
    const auto revealed = [this] {
        canvas->paint(kCenter);
        return pixelAt(pixelsOf(canvas), {100, 50}).r;
    };
    // Neither of these two calls moves the target that is known by its path, in spite of the
    // position given.
    canvas->addTarget("chart.png", {0, 0});
    canvas->useTarget(Sprite::create("chart.png"), {0, 0});
    EXPECT_EQ(revealed(), 100);
    // The middle of the chart moves from 100 to 130, so the middle of the canvas shows column 100
    // - 30 = 70. The next call gives no position and keeps this one.
    canvas->useTarget("chart.png", {130, 50});
    canvas->useTarget("chart.png");
    EXPECT_EQ(revealed(), 70);
}

TEST_F(CanvasTest, DrawsPicturesWholeAndResets) {
    canvas->paint(std::string("brush.png"));
    Sprite* sprite = block({10, 10});
    sprite->setPosition({100, 50});
    canvas->paint(sprite);
    // The rectangle encloses both pictures: one reaches the lower left corner, and the block of 10
    // around (100, 50) ends at 105 and 55.
    EXPECT_EQ(paintedBounds(pixelsOf(canvas)), (Rect{0, 0, 105, 55}));

    canvas->getCanvas()->getSprite()->setOpacity(0);
    canvas->resetCanvas();
    EXPECT_EQ(paintedBounds(pixelsOf(canvas)), Rect{});
    // A reset brings back the opacity of the sprite as well as emptying the canvas.
    EXPECT_EQ(canvas->getCanvas()->getSprite()->getColor(), kWhite);
}

TEST_F(CanvasTest, PaintsNothingWithoutABrushOrATarget) {
    EXPECT_FALSE(canvas->useTarget("missing.png"));
    expectError("missing.png");
    // The chart set earlier is no longer in use after the failed call, so this stamp leaves
    // nothing.
    canvas->paint(kCenter);
    canvas->useTarget("chart.png");
    // The failed load likewise drops the brush that was set before, which is why the strokes below
    // paint nothing.
    EXPECT_FALSE(canvas->useBrush("missing.png", Type::Replace, 2));
    expectError("brush is null");
    canvas->paint(kCenter, kCorner);
    canvas->paint(std::string("missing.png"));
    EXPECT_EQ(paintedBounds(pixelsOf(canvas)), Rect{});
}

TEST_F(CanvasTest, LeavesNoPictureAndNoProgramBehind) {
    canvas->paint(kCenter);
    // Weak references turn null once their object is gone, so they can watch the textures and the
    // program without keeping them.
    const Weak<Texture> pictures[] = {canvas->getScribble()->getBrush()->getTexture(),
                                      canvas->getScribble()->getTarget()->getTexture(),
                                      canvas->getCanvas()->getTexture()};
    const Weak<ShaderProgram> program = canvas->getScribble()->getBrush()->getProgram();
    canvas->removeFromParent();
    runFrames(2);
    // The cache may still hold pictures that no node uses, so it is emptied before the check.
    TextureCache::get().dropUnused();
    for (const Texture* picture : pictures) EXPECT_EQ(picture, nullptr);
    EXPECT_EQ(program.get(), nullptr);
}

TEST_F(CanvasTest, ATouchCanvasPaintsUnderTheFingerAndSwallowsUntilDisabled) {
    int touchesBehind = 0;
    // The comparison is never true, so this listener counts the touches that reach it but claims
    // none.
    Events::get().onTouch(stage, 2, {.began = [&](Touch*) { return ++touchesBehind < 0; }});
    ScribbleTouchNode* touched = place(ScribbleTouchNode::create({200, 100}));
    fingerDown(kCorner + Vec2{20, 30});
    fingerTo(kCorner + Vec2{120, 30});
    fingerUp();
    const Image painted = pixelsOf(touched);
    // Unlike a bare stroke, the touch paints up to where the finger stopped: the last stamp at 120
    // reaches 130.
    EXPECT_EQ(paintedBounds(painted), (Rect{10, 20, 120, 20}));
    EXPECT_EQ(pixelAt(painted, {70, 30}).r, 70);
    EXPECT_EQ(touchesBehind, 0);

    touched->disable();
    tap(kCorner + Vec2{180, 80});
    EXPECT_EQ(paintedBounds(pixelsOf(touched)), paintedBounds(painted));
    // Once disabled, the canvas lets the touch through to the listener behind.
    EXPECT_EQ(touchesBehind, 1);
}

/// The same on a wide screen, with the canvas on a bone.
class BoneCanvasTest : public CanvasTest {
protected:
    Size windowSize() const override { return {720, 960}; }
};

TEST_F(BoneCanvasTest, PaintsUnderTheFingerOnAMovedAndScaledArmatureAndFollowsItsBone) {
    // The canvas from SetUp is not needed here and would otherwise stay on the screen.
    canvas->removeFromParent();
    ASSERT_TRUE(
        ArmatureLibrary::get().read("doll", R"({"name": "doll", "bones": [{"name": "face", "at": [150, 60]}]})"));
    Armature* doll = Armature::create("doll");
    doll->setPosition({250, 200});
    doll->setScale(2);
    stage->addChild(doll);

    Bone* bone = doll->getBone("face");
    auto* face = ScribbleArmatureNode::create({200, 100});
    face->setBone(bone);
    bone->setDisplay(0, face);
    bone->changeDisplayWithIndex(0);
    face->setArmatureTransform(doll->getNodeToWorldTransform());
    face->useTarget("chart.png");
    face->useBrush("brush.png");
    face->disAntiAliasing();

    // The bone is at (550, 320) on the screen, so this is (160, 80) in the picture.
    const Vec2 finger{670, 380};
    const Color revealed = pixelAt(chart(200, 100), {160, 80});
    tap(finger);
    // The brush keeps its 20 canvas pixels whatever the scale of the armature.
    EXPECT_EQ(paintedBounds(pixelsOf(face)), (Rect{150, 70, 20, 20}));
    EXPECT_EQ(pixelAt(readScreen(), finger), revealed);

    // The position is added to the bone's own place in the skeleton. At scale 2, 100 to the left
    // and the skin's 30 upwards become 200 and 60 on the screen.
    bone->setPosition({-100, 0});
    face->setSkinData({.position = {0, 30}});
    runFrames(3);
    EXPECT_EQ(pixelAt(readScreen(), finger + Vec2{-200, 60}), revealed);
    face->resetCanvas();
    // The same spot of the picture, at its new place on the screen, must lead back to the same
    // pixels of the canvas.
    face->paint(std::vector{finger + Vec2{-200, 60}});
    EXPECT_EQ(paintedBounds(pixelsOf(face)), (Rect{150, 70, 20, 20}));
}

TEST(ScribbleUtilTest, AStrokeStopsShortOfItsEnd) {
    // Steps are cut to whole numbers but are at least 1: 10.9 counts as 10, and 0.5 as 1. A
    // stretch shorter than 1 gives no points at all.
    const struct {
        float length, step;
        std::vector<Vec2> points;
    } cases[] = {{30, 10.9f, {{0, 0}, {10, 0}, {20, 0}}}, {0.9f, 10, {}}, {2, 0.5f, {{0, 0}, {1, 0}}}};
    for (const auto& [length, step, points] : cases) {
        EXPECT_EQ(ScribbleUtil::getInstance()->interpolate({}, {length, 0}, step), points) << length;
    }
}

TEST_F(CanvasTest, PixelsAreReadFromTheBottomLeftAndClampedToTheEdges) {
    const ScribbleUtil* util = ScribbleUtil::getInstance();
    Sprite* sprite = Sprite::create("chart.png");
    // Where the sprite stands must not matter to the image taken from it.
    sprite->setPosition({500, 500});
    const Image image = util->getImage(sprite);
    const Image expected = chart(200, 100);
    // The row is 100 - 79.5 = 20.5, cut to 20, and the column 10.9 is cut to 10.
    EXPECT_EQ(util->getColor(image, {10.9f, 79.5f}), expected.at(10, 20));
    EXPECT_EQ(util->getColor(image, {-5, -5}), expected.at(0, 99));
    // Numbers of this size do not fit an int, so they have to be clamped before they are
    // converted.
    EXPECT_EQ(util->getColor(image, {1e20f, 1e20f}), expected.at(199, 0));
    EXPECT_EQ(util->getColor(Image(), {}), kTransparent);
}

}  // namespace
}  // namespace pearl
