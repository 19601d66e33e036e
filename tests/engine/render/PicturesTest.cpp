/*
 * Writes small pictures to disk, shows them through the scene graph and checks single pixels of
 * what comes out, so that loading, drawing, clipping and mipmaps are tested together. The usual
 * path runs from a saved asset through the shared texture cache to a node on the stage, and back
 * by a read of the screen or of a canvas. Positions on screen count upwards from the lower left
 * corner, while rows of an image count downwards from the top. Cache, renderer and director are
 * reached as singletons, so the steps of a test build on what earlier ones left there.
 */
#include <GLES2/gl2.h>

#include <functional>
#include <iomanip>
#include <thread>

#include "engine/core/Format.h"
#include "engine/platform/View.h"
#include "engine/render/Renderer.h"
#include "engine/render/TextureCache.h"
#include "engine/scene/ClippingNode.h"
#include "engine/scene/Director.h"
#include "engine/scene/ProgressPicture.h"
#include "engine/scene/RenderTexture.h"
#include "engine/storage/Files.h"
#include "tests/support/EngineTest.h"

namespace pearl {
namespace {

constexpr Color kRed{255, 0, 0};
constexpr Color kBlue{0, 0, 255};

/// Shows its children only inside a rectangle of the screen.
class Window final : public Node {
public:
    explicit Window(Rect area) : area_(area) {}

private:
    // The scissor spans the drawing of the whole subtree, so children are cut off too and siblings
    // drawn afterwards are not.
    void drawTree(const DrawState& state) override {
        Renderer::get().drawInside(area_, [&] { Node::drawTree(state); });
    }

    // Handed to the renderer as it stands, whatever the position or scale of the node.
    Rect area_;
};

class PicturesTest : public EngineTest {
protected:
    /// "flag.png" is 40 by 40, red above and blue below, with a hole in its top left quarter.
    PicturesTest() {
        Image flag(40, 40, kBlue);
        for (int row = 0; row < 20; ++row) {
            // Row 0 is the top one, so rows 0 to 19 are the upper half and columns 0 to 19 of them
            // the hole. A sprite of this file at (20, 20) covers 0 to 40 both ways: (10, 30) falls
            // into the hole, (30, 30) on red and (30, 10) on blue.
            for (int column = 0; column < 40; ++column) flag.at(column, row) = column < 20 ? kTransparent : kRed;
        }
        flag.save(newAssetPath("flag.png"));
    }

    // Gives the node back in its own type, so that a call can be chained or nested as the parent
    // of another. Without a parent the node goes straight onto the stage.
    template <class T>
    T* placed(T* node, Vec2 position, Node* parent = nullptr) {
        node->setPosition(position);
        (parent ? parent : stage.get())->addChild(node);
        return node;
    }

    // Set before the body of the constructor runs, and held here so that the scene lives as long
    // as the test. A test may put a scene of another size in its place.
    Ref<Scene> stage = openStage();
};

TEST_F(PicturesTest, SpritesAreUprightTurnClockwiseAndKeepTheirOrder) {
    Sprite* flag = placed(Sprite::create("flag.png"), {100, 100});
    // The negative order puts this child behind its own parent, where it shows only through the
    // hole. Its origin is the lower left corner of the flag, not the middle.
    placed(ColorLayer::create(kWhite, {40, 40}), {}, flag)->setZOrder(-1);
    // A quarter turn clockwise takes the offset (10, 10) from the middle to (10, -10), so red,
    // upper right before, is found at (210, 90).
    placed(Sprite::create("flag.png"), {200, 100})->setRotation(90);
    placed(ColorLayer::create({255, 255, 255, 128}, {20, 20}), {100, 80});

    const Image screen = readScreen();
    EXPECT_EQ(pixelAt(screen, {110, 110}), kRed);
    EXPECT_EQ(pixelAt(screen, {90, 110}), kWhite);
    EXPECT_EQ(pixelAt(screen, {90, 90}), kBlue);
    // White at 128 of 255 over blue: red and green become 128, and blue stays at 255.
    EXPECT_TRUE(isNear(pixelAt(screen, {110, 90}), {128, 128, 255}));
    EXPECT_EQ(pixelAt(screen, {210, 90}), kRed);
}

TEST_F(PicturesTest, ARenderTextureTakesANodeByItsOwnTransformAndShowsItUprightAndCentred) {
    // Far outside the canvas of 80 by 80: if the ancestor's position counted in painting, nothing
    // of the flag would land on it.
    Node* ancestor = placed(Node::create(), {500, 500});
    Sprite* flag = placed(Sprite::create("flag.png"), {20, 20}, ancestor);
    RenderTexture* canvas = placed(RenderTexture::create({80, 80}), {100, 100});
    canvas->paint(flag);

    EXPECT_EQ(pixelAt(canvas->readPixels(), {30, 30}), kRed);
    EXPECT_EQ(pixelAt(canvas->readPixels(), {50, 50}), kTransparent);
    // The canvas is centred on (100, 100) and so begins at (60, 60). The point (90, 90) on screen
    // is (30, 30) on the canvas, which is red, and (90, 70) is (30, 10), which is blue. Upside
    // down, the two would change places.
    EXPECT_EQ(readPixel({90, 90}), kRed);
    EXPECT_EQ(readPixel({90, 70}), kBlue);
}

TEST_F(PicturesTest, StencilsNestInsideATargetThatTheScreensScissorDoesNotReach) {
    const auto clipped = [](Node* stencil, Node* content) {
        ClippingNode* node = ClippingNode::create(stencil);
        node->addChild(content);
        return node;
    };
    Sprite* flag = Sprite::create("flag.png");
    // With its anchor at the lower left corner the flag covers 0 to 40 of the canvas both ways.
    flag->setAnchor({});
    Node* drawing = clipped(flag, clipped(ColorLayer::create(kRed, {30, 80}), ColorLayer::create(kWhite)));
    RenderTexture* canvas = RenderTexture::create({80, 80});

    Renderer::get().beginScreen(Rect::from({}, kPhone), kPhone);
    // Painting starts while a scissor of a single pixel is in force on the screen. If it reached
    // the canvas, the points checked below would all stay empty.
    Renderer::get().drawInside({0, 0, 1, 1}, [&] { canvas->paint(drawing); });
    Renderer::get().endPass();

    const Image picture = canvas->readPixels();
    for (const Vec2 inside : {Vec2{10, 10}, {25, 30}}) EXPECT_EQ(pixelAt(picture, inside), kWhite) << inside;
    // Each point fails for a reason of its own: (10, 30) lies in the hole of the flag, (35, 10)
    // beyond the inner stencil's width of 30, and (10, 50) above the flag.
    for (const Vec2 outside : {Vec2{10, 30}, {35, 10}, {10, 50}}) EXPECT_EQ(pixelAt(picture, outside).a, 0) << outside;
}

// The screen's stencil keeps a mask from one frame to the next, and must not keep one that has changed.
TEST_F(PicturesTest, AMaskThatChangesBetweenFramesClipsByItsNewShape) {
    const auto move = [](ClippingNode*, Sprite* flag) { flag->setPosition({40, 0}); };
    // A threshold of 1 shuts out even the opaque parts of the mask, so nothing of the content is
    // left.
    const auto tighten = [](ClippingNode* clip, Sprite*) { clip->setAlphaThreshold(1); };
    const auto repaint = [](ClippingNode*, Sprite* flag) { flag->getTexture()->update(Image(40, 40, kRed)); };
    const struct {
        const char* change;
        std::function<void(ClippingNode*, Sprite*)> make;
        // A point whose colour the change must turn. The mask covers 80 to 120 at first; moved by
        // 40 it covers 120 to 160, which takes in (130, 90).
        Vec2 location;
        Color shown;
    } cases[] = {
        {"moved", move, {130, 90}, kWhite},
        {"stricter", tighten, {110, 110}, kBlack},
        // Last, since the cached picture stays repainted.
        {"repainted", repaint, {90, 110}, kWhite},
    };
    for (const auto& [change, make, location, shown] : cases) {
        Sprite* flag = Sprite::create("flag.png");
        ClippingNode* clip = placed(ClippingNode::create(flag), {100, 100});
        placed(ColorLayer::create(kWhite, {200, 200}), {-100, -100}, clip);
        // Draws a frame with the old mask, which gives the screen something to keep, and shows
        // that the check after the change is not met beforehand.
        EXPECT_NE(pixelAt(readScreen(), location), shown) << change;
        make(clip, flag);
        EXPECT_EQ(pixelAt(readScreen(), location), shown) << change;
        // Otherwise the white content of this case would still lie under the next one.
        clip->removeFromParent();
    }
}

TEST_F(PicturesTest, ScissorsNestAndEndWithTheirNode) {
    Node* outer = placed(make<Window>(Rect{100, 100, 100, 100}), {});
    // The inner area spans 150 to 550 across and 0 to 150 up; cut with the outer one, 150 to 200
    // across and 100 to 150 up are left. The upper bounds are exclusive, hence red at (199, 149)
    // and black at (200, 120).
    placed(ColorLayer::create(kRed), {}, placed(make<Window>(Rect{150, 0, 400, 150}), {}, outer));
    // Drawn after both windows and outside them, so it shows only if their scissors have ended.
    placed(ColorLayer::create(kBlue, {10, 10}), {});

    const Image screen = readScreen();
    EXPECT_EQ(pixelAt(screen, {150, 100}), kRed);
    EXPECT_EQ(pixelAt(screen, {199, 149}), kRed);
    for (const Vec2 outside : {Vec2{149, 120}, {200, 120}, {160, 99}, {160, 150}}) {
        EXPECT_EQ(pixelAt(screen, outside), kBlack) << outside;
    }
    EXPECT_EQ(pixelAt(screen, {5, 5}), kBlue);
}

TEST_F(PicturesTest, TheFrameReachesALetterboxedWindowUprightAndClippedToScale) {
    stage = openStage({1000, 480});
    Director::get().getView()->setDesignResolution(kTablet);
    placed(ColorLayer::create(kBlue, kTablet), {});
    placed(ColorLayer::create(kRed, kTablet), {}, placed(make<Window>(Rect{100, 200, 100, 100}), {}));
    glBindFramebuffer(GL_FRAMEBUFFER, 0);
    // White is neither a colour of the scene nor that of the bars, so black beside the picture
    // proves that drawing the screen paints the bars itself.
    glClearColor(1, 1, 1, 1);
    glClear(GL_COLOR_BUFFER_BIT);
    Director::get().drawScreen();

    // The picture fills the height of 480 and is 360 wide, which leaves (1000 - 360) / 2 = 320 on
    // either side. The scale is a half: the window's area at (100, 200), 100 by 100, becomes 50 by
    // 50 pixels at (320 + 50, 100), so 419 and 149 are its last red column and row.
    const std::tuple<int, int, Color> cases[] = {{319, 0, kBlack}, {320, 0, kBlue},   {679, 479, kBlue},
                                                 {680, 0, kBlack}, {370, 100, kRed},  {419, 149, kRed},
                                                 {370, 99, kBlue}, {420, 149, kBlue}, {419, 150, kBlue}};
    for (const auto& [x, y, wanted] : cases) {
        Color shown;
        glReadPixels(x, y, 1, 1, GL_RGBA, GL_UNSIGNED_BYTE, &shown);
        EXPECT_EQ(shown, wanted) << x << ", " << y;
    }
}

// A program of one's own is given the whole picture, and never goes by software GL's short cut.
TEST_F(PicturesTest, TheStockProgramsAndTheirSavingsChangeNothingThatShows) {
    // The plain product of picture and tint, against which the stock drawing is measured.
    constexpr const char* kReference = R"(precision mediump float; uniform sampler2D picture; varying vec2 uv;
        varying vec4 tint; void main() { gl_FragColor = texture2D(picture, uv) * tint; })";
    Image speck(64, 48);
    // Only columns 30 to 54 of rows 5 to 14 hold anything, the upper five rows opaque and the
    // lower five half transparent. All around is empty, so an error at the edges of the patch or
    // in blending shows.
    for (int row = 5; row < 15; ++row) std::fill_n(&speck.at(30, row), 25, row < 10 ? kWhite : Color{0, 90, 40, 128});
    RenderTexture* canvas = RenderTexture::create({64, 48});
    for (const Vec2 place : {Vec2{5, 30}, {40, 8}}) {
        canvas->paint([place] { Renderer::get().draw({.area = Rect::from(place, {9, 9}), .tint = kRed}); });
    }

    const std::function<void(Sprite*)> looks[] = {
        [](Sprite*) {},
        [](Sprite* sprite) { sprite->setFlippedX(true); },
        [](Sprite* sprite) { sprite->setRotation(30); },
        [](Sprite* sprite) { sprite->setScale(1.7f); },
        [](Sprite* sprite) { sprite->setScale(0.2f); },
        [](Sprite* sprite) {
            sprite->setColor({200, 100, 50});
        },
        [](Sprite* sprite) { sprite->setOpacity(100); },
        [](Sprite* sprite) { sprite->setBlend(kBlendReplace); },
    };
    placed(ColorLayer::create(kBlue), {});
    Node* sprites = placed(Node::create(), {});
    Vec2 place;
    for (Texture* texture : {make<Texture>(speck), canvas->getTexture()}) {
        // Starts a new column for each texture. The first stands at x = 200.5, where pixels of
        // picture and screen do not line up, the second at 401, where they may.
        place = {place.x + 200.5f, 0};
        for (const auto& look : looks) look(placed(Sprite::create(SpriteFrame{texture}), place += {0, 100}, sprites));
    }

    const Image stock = readScreen();
    ShaderProgram* reference = ShaderProgram::create(kSpriteVertexShader, kReference);
    // The same nodes are drawn again with nothing but their program changed, so a difference can
    // come only from the way of drawing.
    for (Node* sprite : sprites->getChildren()) static_cast<Sprite*>(sprite)->setProgram(reference);
    EXPECT_TRUE(std::ranges::equal(stock.getPixels(), readScreen().getPixels(),
                                   [](Color a, Color b) { return static_cast<bool>(isNear(a, b, 8)); }));
}

TEST_F(PicturesTest, ABarGrowsFromItsMidpoint) {
    ProgressPicture* bar = placed(ProgressPicture::create("flag.png"), {20, 20});
    // The midpoint is the upper edge and the change rate lets only the height vary. At 75 percent
    // the bar is 30 of 40 high and reaches from y = 40 down to 10, so (30, 5) is bare.
    bar->setMidpoint({0, 1});
    bar->setChangeRate({0, 1});
    bar->setPercent(75);
    EXPECT_EQ(readPixel({30, 30}), kRed);
    EXPECT_EQ(readPixel({30, 15}), kBlue);
    EXPECT_EQ(readPixel({30, 5}), kBlack);
}

TEST_F(PicturesTest, AProgramKeepsItsUniformsButNoPictureAlive) {
    constexpr const char* kMixer = R"(precision mediump float; uniform sampler2D other; uniform vec4 extra;
        void main() { gl_FragColor = texture2D(other, vec2(0.5)) + extra; })";
    ShaderProgram* program = ShaderProgram::create(kSpriteVertexShader, kMixer);
    // Only a weak reference is kept, so that the test itself does not prolong the life of the
    // picture.
    const Weak<Texture> other = make<Texture>(Image(1, 1, kRed));
    program->setUniform("other", other);
    program->setUniform("extra", Color{0, 0, 255, 0});
    placed(Sprite::create("flag.png"), {20, 20})->setProgram(program);
    // Red from the picture plus blue from the other uniform, which has an alpha of 0 and adds no
    // opacity.
    EXPECT_EQ(readPixel({20, 20}), (Color{255, 0, 255}));

    // Lets go of what nobody owns. The program must not count as an owner, and afterwards the lost
    // picture adds no red while the colour uniform still holds.
    runFrames();
    EXPECT_FALSE(other);
    EXPECT_EQ(readPixel({20, 20}), kBlue);

    EXPECT_FALSE(ShaderProgram::create(kSpriteVertexShader, "nonsense"));
    expectError("does not build");
}

TEST_F(PicturesTest, ProgramsFromTheSameSourcesKeepUniformsOfTheirOwn) {
    constexpr const char* kShader = R"(precision mediump float; uniform vec4 extra; uniform float green;
        void main() { gl_FragColor = extra + vec4(0.0, green, 0.0, 1.0); })";
    ShaderProgram* yellow = ShaderProgram::create(kSpriteVertexShader, kShader);
    yellow->setUniform("extra", Color{255, 0, 0, 0});
    yellow->setUniform("green", 1.0f);
    ShaderProgram* blue = ShaderProgram::create(kSpriteVertexShader, kShader);
    blue->setUniform("extra", Color{0, 0, 255, 0});
    // Has the same sources but no values set. If programs shared their uniforms, it would show the
    // colour drawn before it instead of black.
    ShaderProgram* untouched = ShaderProgram::create(kSpriteVertexShader, kShader);
    // Drawn in turn, each as if it were the only one.
    for (ShaderProgram* program : {yellow, blue, yellow, untouched}) {
        // The stage gains one child per turn, so the count puts the sprites at x = 20, 60, 100 and
        // 140.
        placed(Sprite::create("flag.png"), {20 + 40.0f * static_cast<float>(stage->getChildren().size()), 20})
            ->setProgram(program);
    }
    EXPECT_EQ(readPixel({20, 20}), (Color{255, 255, 0}));
    EXPECT_EQ(readPixel({60, 20}), kBlue);
    EXPECT_EQ(readPixel({100, 20}), (Color{255, 255, 0}));
    EXPECT_EQ(readPixel({140, 20}), kBlack);
}

TEST_F(PicturesTest, DroppingAPathLeavesItsSpritesAndLoadsTheFileAfresh) {
    placed(Sprite::create("flag.png"), {20, 20});
    Image(40, 40, kWhite).save(newAssetPath("flag.png"));
    // The file is already replaced here. Without the drop the cache could answer with the old
    // picture, and the second sprite would be red and blue.
    TextureCache::get().drop("flag.png");
    TextureCache::get().loadAsync("flag.png", [&](Texture* texture) { placed(Sprite::create({texture}), {100, 20}); });

    ASSERT_TRUE(runUntil([&] { return stage->getChildren().size() == 2; }));
    EXPECT_EQ(readPixel({30, 30}), kRed);
    EXPECT_EQ(readPixel({100, 30}), kWhite);
}

TEST_F(PicturesTest, AlphaIsDividedOutOfAPngAndMultipliedInAgain) {
    // Premultiplied and rounded, this is (100, 50, 0, 128). The file holds straight alpha: 100
    // becomes 100 * 255 / 128, about 199, and on loading 199 * 128 / 255 is 100 again. The round
    // trip is exact for the premultiplied value, though not for the 200 it came from.
    const Color veil = Color{200, 100, 0, 128}.premultiplied();
    ASSERT_TRUE(Image(2, 2, veil).save(newAssetPath("veil.png")));
    EXPECT_EQ(Image::load("veil.png").value().at(1, 1), veil);
}

TEST_F(PicturesTest, AFileThatFailsOnlyWhenDecodedIsLoggedAndShowsNothing) {
    using namespace std::string_view_literals;
    // The view literal keeps the full length; as a plain C string the bytes would end at the first
    // zero.
    putAsset("hollow.jpg", "\xff\xd8\xff\xc0\0\x08\x08\0\x1e\0\x28\x03\xff\xd9"sv);
    placed(ColorLayer::create(kBlue), {});
    // The size is known although the pixels never can be, so the sprite takes up 40 by 30 and the
    // failure appears only when it is drawn.
    EXPECT_EQ(placed(Sprite::createOrEmpty("hollow.jpg"), {20, 20})->getContentSize(), (Size{40, 30}));
    EXPECT_EQ(readPixel({20, 20}), kBlue);
    expectError("hollow.jpg");
}

TEST_F(PicturesTest, AShrunkPictureIsAveragedAndFollowsItsCanvas) {
    RenderTexture* canvas = placed(RenderTexture::create({201, 96}), {100, 100});
    canvas->setScale(0.125f);
    // One row in four is painted, so the average is 255 / 4, rounded to 64. The second round
    // covers the same rows in blue; averages left over from the first would still be red.
    for (const auto& [stripe, average] : {std::pair{kRed, Color{64, 0, 0}}, {kBlue, {0, 0, 64}}}) {
        canvas->paint([color = stripe] {
            for (int row = 0; row < 96; row += 4) {
                Renderer::get().draw({.area = {0, static_cast<float>(row), 201, 1}, .tint = color});
            }
        });
        EXPECT_TRUE(isNear(readPixel({100, 100}), average));
    }
}

TEST_F(PicturesTest, ABadFileGivesNoSpriteAndOneLogLine) {
    Image(64, 64, kRed).save(newAssetPath("cut.jpg"));
    EXPECT_TRUE(isNear(Image::load("cut.jpg").value().at(9, 9), kRed));
    cutAssetShort("cut.jpg");
    // Must be read before the same file is cut short below.
    std::string flipped = Files::get().read("flag.png").value();
    flipped[flipped.size() / 2] ^= 1;
    putAsset("flipped.png", flipped);
    cutAssetShort("flag.png");
    putAsset("empty.png", "");
    for (const char* path : {"cut.jpg", "flag.png", "flipped.png", "empty.png", "missing.png"}) {
        EXPECT_FALSE(Sprite::create(path));
        // The second try has to fail as well, yet one line in the log is expected for both.
        EXPECT_FALSE(Sprite::create(path));
        expectError(path);
    }

    EXPECT_FALSE(Image(1, 1).save(Files::get().getWritablePath() + "no/such/folder.png"));
    expectError("folder.png");
}

TEST_F(PicturesTest, APreparedPictureIsTakenFromPreparationAndDrawnAsALoadedOne) {
    // Half transparent, so that a picture handed to GL otherwise than a loaded one would show it.
    constexpr Color kVeiled{100, 20, 45, 128};
    Image(30, 10, kVeiled).save(newAssetPath("ahead.png"));
    Image(30, 10, kVeiled).save(newAssetPath("loaded.png"));
    placed(ColorLayer::create(kWhite), {});
    TextureCache::get().prepare("ahead.png");
    TextureCache::get().prepare("missing.png");
    // Reading and decoding take time on the wall clock, which the frames of a test hardly take.
    for (int frame = 0; frame < 500 && !TextureCache::get().isPrepared("ahead.png"); ++frame) {
        std::this_thread::sleep_for(std::chrono::milliseconds(10));
        runFrames();
    }
    ASSERT_TRUE(TextureCache::get().isPrepared("ahead.png"));
    ASSERT_TRUE(TextureCache::get().isLoaded("ahead.png"));
    // What is prepared outlasts the letting go of unused pictures, and is not read again.
    TextureCache::get().dropUnused();
    // From here on the file is blue, so a second read would make the sprite differ from the loaded
    // picture beside it.
    Image(30, 10, kBlue).save(newAssetPath("ahead.png"));

    Sprite* sprite = placed(Sprite::create("ahead.png"), {50, 50});
    ASSERT_TRUE(sprite);
    EXPECT_EQ(sprite->getContentSize(), (Size{30, 10}));
    placed(Sprite::create("loaded.png"), {50, 80});
    // Without this the comparison below would also hold if neither picture were drawn.
    EXPECT_NE(readPixel({50, 50}), kWhite);
    EXPECT_EQ(readPixel({50, 50}), readPixel({50, 80}));
    EXPECT_FALSE(Sprite::create("missing.png"));
    expectError("missing.png");

    sprite->removeFromParent();
    runFrames();
    // Three holds have to end before the cache lets go: the sprite, whose removal takes effect
    // with the frame, then the preparation, and last the cache's own entry, which goes only once
    // unused.
    TextureCache::get().releasePrepared();
    TextureCache::get().dropUnused();
    EXPECT_FALSE(TextureCache::get().isLoaded("ahead.png"));
}

TEST_F(PicturesTest, ManyPreparedPicturesAreReadyWithinTheFramesOfAShortLoadingScreen) {
    // Far more than there are threads to prepare them, so that each thread must go on to the next without waiting for
    // a frame.
    constexpr int kPictures = 240;
    // That makes 8 pictures a frame. A thread that waited for a frame after each picture would
    // manage 30 in all, so it would take eight such threads to be ready in time.
    constexpr int kFrames = 30;
    const auto path = [](int number) { return formatted("many/%d.png", number); };
    for (int number = 0; number < kPictures; ++number) Image(8, 8, kRed).save(newAssetPath(path(number)));
    for (int number = 0; number < kPictures; ++number) TextureCache::get().prepare(path(number));
    // Paced as the game's own frames are.
    for (int frame = 0; frame < kFrames; ++frame) {
        std::this_thread::sleep_for(std::chrono::milliseconds(16));
        runFrames();
    }
    int ready = 0;
    for (int number = 0; number < kPictures; ++number) ready += TextureCache::get().isPrepared(path(number));
    EXPECT_EQ(ready, kPictures);
    TextureCache::get().releasePrepared();
}

TEST_F(PicturesTest, ALoadedPictureGoesToGlBeforeItIsDrawnAndShowsAsOneDrawnAtOnce) {
    constexpr Color kVeiled{100, 20, 45, 128};
    Image(30, 10, kVeiled).save(newAssetPath("later.png"));
    Image(30, 10, kVeiled).save(newAssetPath("at-once.png"));
    placed(ColorLayer::create(kWhite), {});
    // Never asked to be prepared, only loaded, and held by a reference because it is in no scene
    // while the frames run.
    const Ref<Sprite> later = Sprite::create("later.png");
    for (int frame = 0; frame < 500 && !TextureCache::get().isPrepared("later.png"); ++frame) {
        std::this_thread::sleep_for(std::chrono::milliseconds(10));
        runFrames();
    }
    EXPECT_TRUE(TextureCache::get().isPrepared("later.png"));

    placed(later.get(), {50, 50});
    placed(Sprite::create("at-once.png"), {50, 80});
    EXPECT_NE(readPixel({50, 50}), kWhite);
    EXPECT_EQ(readPixel({50, 50}), readPixel({50, 80}));
}

/// Each channel of a pixel halfway between two others is rounded up, and none spills into its neighbour.
TEST(Halving, AveragesEachChannelOfTwoByTwoPixelsOrTakesTheMiddleOfAnOddLine) {
    struct Case {
        // The height follows from the number of pixels, which are listed row by row from the top.
        int width;
        std::vector<Color> pixels;
        Color half;
    };
    // Rounding up happens at each of two steps: in the first case 0 and 1 give 1, and then 1 and 0
    // give 1 again, where a single average of the four would be a quarter. In the second, blue
    // goes from 255 and 0 to 128, and with 255 to 192. In the last, three columns wide, only the
    // middle one counts: 10 and 30 give 20.
    const Case cases[] = {
        {2, {{0, 0, 0, 0}, {1, 1, 1, 1}, {0, 0, 0, 0}, {0, 0, 0, 0}}, {1, 1, 1, 1}},
        {2, {{255, 0, 255, 1}, {254, 1, 0, 0}, {255, 255, 255, 255}, {255, 255, 255, 255}}, {255, 128, 192, 128}},
        {2, {{255, 255, 255, 255}, {255, 255, 255, 255}, {255, 255, 255, 255}, {254, 254, 254, 254}}, kWhite},
        {3, {kRed, {10, 20, 30, 40}, kBlue, kRed, {30, 40, 50, 60}, kBlue}, {20, 30, 40, 50}},
    };
    for (const Case& each : cases) {
        Image image(each.width, static_cast<int>(each.pixels.size()) / each.width);
        std::ranges::copy(each.pixels, image.getPixels().begin());
        const Image half = image.halved();
        ASSERT_EQ(half.getSize(), (Size{1, 1}));
        EXPECT_EQ(half.at(0, 0), each.half) << "of " << image.getWidth() << " by " << image.getHeight();
    }
}

/// Fine stripes, so that a picture sampled through wrong mipmaps would show it.
void saveStripes(const std::string& path) {
    Image stripes(64, 64, kRed);
    // A period of three rows does not fit into blocks of 2, 4 or 8, so neighbouring rows of a
    // smaller level differ from one another.
    for (int row = 0; row < 64; row += 3) {
        for (int column = 0; column < 64; ++column) stripes.at(column, row) = kBlue;
    }
    stripes.save(path);
}

// Draws 64 pixels as 8, small enough to need mipmaps. The sprite belongs to no node yet, so the
// caller has to add it to one or hold a reference before frames run.
Sprite* shrunk(const std::string& path, Vec2 position) {
    Sprite* sprite = Sprite::create(path);
    sprite->setScale(0.125f);
    sprite->setPosition(position);
    return sprite;
}

TEST_F(PicturesTest, AFadeBuildsTheIncomingMipmapsWhileTheOutgoingSceneShowsAndTheyDrawAsIfBuiltAtOnce) {
    saveStripes(newAssetPath("ahead.png"));
    saveStripes(newAssetPath("at-once.png"));
    setFrameRunner([] { Director::get().runFrame(); }, true);
    Scene* incoming = Scene::create(ColorLayer::create(kWhite));
    Sprite* ahead = shrunk("ahead.png", {50, 50});
    incoming->addChild(ahead);
    constexpr float kFade = 10;
    Director::get().replaceScene(FadeTransition::create(kFade, incoming));
    // The picture is decoded on the wall clock, which the frames of a test hardly take.
    for (int frame = 0; frame < 200 && !ahead->getTexture()->hasBuiltMipmaps(); ++frame) {
        std::this_thread::sleep_for(std::chrono::milliseconds(10));
        runFrames();
    }
    EXPECT_TRUE(ahead->getTexture()->hasBuiltMipmaps());
    // The fade is still under way, so the mipmaps were built before the incoming scene stood
    // alone.
    EXPECT_TRUE(Director::get().isInTransition());

    runFor(kFade);
    ASSERT_FALSE(Director::get().isInTransition());
    // Placed at the same height as the first, so that both show the same rows of stripes.
    incoming->addChild(shrunk("at-once.png", {100, 50}));
    EXPECT_NE(readPixel({50, 50}), kWhite);
    EXPECT_EQ(readPixel({50, 50}), readPixel({100, 50}));
}

TEST_F(PicturesTest, ARehearsalNotesWhatItsDrawingWouldBuildAndLeavesItsTargetsAlone) {
    saveStripes(newAssetPath("ahead.png"));
    const Ref<Sprite> ahead = shrunk("ahead.png", {4, 4});
    RenderTexture* canvas = RenderTexture::create({8, 8});
    // Painted before the rehearsal, so that a clear which really took effect in it would turn the
    // canvas blue.
    canvas->clear(kRed);
    // Drawn once, so that the picture is on GL.
    placed(Sprite::create("ahead.png"), {50, 50});
    // This draws at full size, which needs no mipmaps, so those checked for below can come only
    // from the rehearsal. Both sprites share the cached texture of their path.
    readPixel({50, 50});

    Renderer::get().rehearse({8, 8}, {8, 8}, [&] {
        ahead->visit();
        canvas->clear(kBlue);
    });
    EXPECT_FALSE(ahead->getTexture()->hasBuiltMipmaps());
    Renderer::get().buildNotedMipmaps();
    EXPECT_TRUE(ahead->getTexture()->hasBuiltMipmaps());
    EXPECT_EQ(canvas->readPixels().at(4, 4), kRed);
}

TEST_F(PicturesTest, MipmapsBuiltFromTheReadPixelsOfACanvasDrawAsThoseBuiltFromGl) {
    saveStripes(newAssetPath("stripes.png"));
    placed(ColorLayer::create(kWhite), {});
    std::vector<RenderTexture*> canvases;
    for (const float x : {50.0f, 100.0f}) {
        RenderTexture* canvas = placed(RenderTexture::create({64, 64}), {x, 50});
        const Ref<Sprite> stripes = Sprite::create("stripes.png");
        stripes->setPosition({32, 32});
        canvas->paint(stripes);
        canvas->setScale(0.125f);
        canvases.push_back(canvas);
    }
    // Has to come after the painting, since it works from the pixels of that moment. The second
    // canvas gets no such call and leaves its mipmaps to be built when it is drawn.
    canvases.front()->getTexture()->buildMipmapsFrom(canvases.front()->readPixels());
    EXPECT_TRUE(canvases.front()->getTexture()->hasBuiltMipmaps());
    EXPECT_FALSE(canvases.back()->getTexture()->hasBuiltMipmaps());
    EXPECT_NE(readPixel({50, 50}), kWhite);
    EXPECT_EQ(readPixel({50, 50}), readPixel({100, 50}));
}

/// The largest difference of a channel between the two.
int farthestApart(const Image& one, const Image& other) {
    int farthest = 0;
    // Both images must be of one size, since the index runs over the first alone.
    for (std::size_t index = 0; index < one.getPixels().size(); ++index) {
        const Color a = one.getPixels()[index];
        const Color b = other.getPixels()[index];
        for (const auto& [x, y] : {std::pair{a.r, b.r}, {a.g, b.g}, {a.b, b.b}, {a.a, b.a}}) {
            farthest = std::max(farthest, std::abs(x - y));
        }
    }
    return farthest;
}

/// The title's figures sway at a scale of 0.58, where plain smoothing and mipmaps are near to a tie. Turning by a
/// thousandth of a degree changes a pixel by a level or two; changing the way of smoothing changes fine stripes by a
/// hundred.
TEST_F(PicturesTest, APictureAtASteadyScaleIsSmoothedAlikeWhileItTurnsALittle) {
    constexpr int kTurnNoise = 8;
    constexpr float kTurn = 10;
    constexpr float kStep = 0.001f;
    saveStripes(newAssetPath("stripes.png"));
    placed(ColorLayer::create(kWhite), {});
    // The scale itself and its nearest neighbours among floats on either side, so that a choice
    // resting on an exact comparison is met from both directions.
    for (const float scale : {std::nextafter(0.58f, 0.0f), 0.58f, std::nextafter(0.58f, 1.0f)}) {
        const Ref<Sprite> sprite = placed(Sprite::create("stripes.png"), {100, 100});
        sprite->setScale(scale);
        Image first;
        int farthest = 0;
        for (int frame = 0; frame < 20; ++frame) {
            sprite->setRotation(kTurn + kStep * static_cast<float>(frame));
            const Image shown = readScreen();
            if (frame == 0) first = shown;
            // Compared with the first frame rather than the previous one, so a change of smoothing
            // shows whenever it comes. Over the 20 frames the angle goes only from 10 to 10.019
            // degrees.
            farthest = std::max(farthest, farthestApart(first, shown));
        }
        // Nine digits tell any two floats apart; the default six would print all three scales
        // alike.
        EXPECT_LE(farthest, kTurnNoise) << "at a scale of " << std::setprecision(9) << scale;
        sprite->removeFromParent();
    }
}

TEST_F(PicturesTest, AGlobalOrderLiftsANodeOverLaterOnes) {
    // The parent comes before the white layer and would be covered by it. The order of 1 lifts the
    // flag out of its parent's turn, and white still shows through the hole at (10, 30).
    placed(Sprite::create("flag.png"), {20, 20}, placed(Node::create(), {}))->setGlobalZOrder(1);
    placed(ColorLayer::create(kWhite), {});
    EXPECT_EQ(readPixel({30, 30}), kRed);
    EXPECT_EQ(readPixel({10, 30}), kWhite);
}

}  // namespace
}  // namespace pearl
