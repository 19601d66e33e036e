/*
 * Times the engine's drawing and reports it as ratios: layers and sprites against bare GL and
 * SDL's renderer, a large crowd of sprites against a small one, and brush stamps against bare GL.
 * Each measurement opens a stage through a Driver, builds its sides as functions that return
 * milliseconds, and has mediansInTurn() alternate them. Sides with a GL context of their own make
 * it current before they draw. Each side draws once untimed and then once timed.
 */
#include "Classes/codebase/component/scribble/ScribbleNode.h"
#include "bench/Figures.h"
#include "bench/Measure.h"
#include "bench/Rivals.h"
#include "engine/render/Renderer.h"
#include "engine/scene/Director.h"
#include "tests/support/Driver.h"

namespace pearl {
namespace {

constexpr Color kRose{230, 120, 160};

/// Places for that many squares, strewn evenly over the room.
std::vector<Vec2> strewn(int count, int side, Size room) {
    // Taking off the side keeps each square wholly inside, so the room must be larger than the
    // square. With a width of 512 and a side of 32 there are 480 columns, and i = 3 lands at 591 %
    // 480 = 111. The places are the same in every run.
    const int columns = static_cast<int>(room.width) - side;
    const int rows = static_cast<int>(room.height) - side;
    std::vector<Vec2> places;
    places.reserve(count);
    for (int i = 0; i < count; ++i) {
        places.push_back({static_cast<float>(i * 197 % columns), static_cast<float>(i * 331 % rows)});
    }
    return places;
}

/// No pixel of it is transparent, so all must be drawn.
Batch fullScreen(std::uint8_t alpha) {
    Image image(static_cast<int>(kPhone.width), static_cast<int>(kPhone.height));
    std::uint8_t shade = 0;
    // The green changes from pixel to pixel and wraps from 255 to 0, so the layer is no plain
    // colour.
    for (Color& pixel : image.getPixels()) pixel = Color{kRose.r, ++shade, kRose.b, alpha}.premultiplied();
    return {image, {{0, 0}}};
}

Node* spritesOf(const std::vector<Batch>& batches) {
    Node* group = Node::create();
    for (const auto& [picture, corners] : batches) {
        // All sprites of a batch share one texture, and the batches are added in their order,
        // which is also the order in which the rivals receive them.
        Texture* texture = make<Texture>(picture);
        for (const Vec2 corner : corners) {
            Sprite* sprite = Sprite::create(SpriteFrame{texture});
            // The batch gives corners, but a sprite is placed by its centre, hence half the
            // picture's size on top.
            sprite->setPosition(corner + picture.getSize().center());
            group->addChild(sprite);
        }
    }
    return group;
}

/// A whole frame, although it shows what the last one did.
void drawFrame() {
    Renderer::get().forgetScreen();
    Director::get().runFrame();
    // Part of the timed work, as finishGl() is on the bare side, so that both are timed until the
    // drawing is done and not merely queued.
    Renderer::get().finish();
}

/// The first time after a change of context is not the usual one, so the second is taken.
double warmMillisecondsOf(const Work& work) {
    work();
    return millisecondsOf(work);
}

}  // namespace

void measureLayers() {
    constexpr int kSide = 96;
    const std::vector<Batch> batches{
        fullScreen(kOpaque), fullScreen(128), fullScreen(64), {ball(kSide, kRose), strewn(60, kSide, kPhone)}};

    Driver driver;
    driver.openStage()->addChild(spritesOf(batches));
    // Made once the stage is open and before the rivals are set up, so that the engine can be made
    // current again after their turns.
    const ContextKeeper engine;
    const BareGl bare(kPhone, BareGl::Onto::Screen, batches);
    const SdlRenderer sdl(kPhone, batches);

    const auto throughEngine = [&] {
        engine.makeCurrent();
        return warmMillisecondsOf(drawFrame);
    };
    const auto throughGl = [&] {
        bare.makeCurrent();
        return warmMillisecondsOf([&] {
            bare.draw();
            finishGl();
        });
    };
    const auto throughSdl = [&] { return warmMillisecondsOf([&] { sdl.draw(); }); };
    const std::vector<double> times = mediansInTurn(200, {throughEngine, throughGl, throughSdl});
    // The last turn was a rival's, and the driver outlives both rivals, so the engine is made
    // current again before they go.
    engine.makeCurrent();
    reportRatio("3 layers and 60 sprites, against bare GL", times[0], times[1], Target::kAtMost, 1.1);
    reportRatio("3 layers and 60 sprites, against SDL's renderer", times[0], times[2], Target::kUnder, 1);
}

void measureCrowd() {
    constexpr int kSide = 32;
    Driver driver;
    Scene* stage = driver.openStage();
    const auto frameOf = [stage](int count) {
        // The lambda's Ref keeps the crowd alive while it is off the stage in the other side's
        // turns. Swapping the crowds is not timed, and the untimed first frame takes what the swap
        // costs the drawing.
        return [stage, crowd = Ref(spritesOf({{ball(kSide, kRose), strewn(count, kSide, kPhone)}}))] {
            stage->removeAllChildren();
            stage->addChild(crowd);
            return warmMillisecondsOf(drawFrame);
        };
    };
    const std::vector<double> times = mediansInTurn(25, {frameOf(20'000), frameOf(2'000)});
    // Ten times the sprites may take eleven times as long, which leaves a tenth above linear
    // growth.
    reportRatio("20,000 sprites, against 2,000", times[0], times[1], Target::kAtMost, 11);
}

/// Every stamp is a call of its own, as when each comes from a move of the finger, and is drawn to completion.
void measureStamp() {
    constexpr int kSide = 40;
    constexpr int kStamps = 100;
    constexpr Size kCanvas{512, 512};
    const Image brush = ball(kSide, kWhite);

    Driver driver;
    Scene* stage = driver.openStage();
    ScribbleNode* canvas = ScribbleNode::create(kCanvas);
    stage->addChild(canvas);
    brush.save(driver.newAssetPath("brush.png"));
    ball(static_cast<int>(kCanvas.width), kRose).save(driver.newAssetPath("paint.png"));
    // Both pictures must be saved before this loads them. A failure throws, since a canvas that
    // cannot paint would still yield a time.
    if (!canvas->useBrush("brush.png", Scribble::BrushType::Over) || !canvas->useTarget("paint.png")) {
        throw std::runtime_error("the brush cannot be set up");
    }
    const ContextKeeper engine;
    // The corner is 256 - 20 = 236 along each axis, which centres the 40-pixel brush on the
    // canvas.
    const BareGl bare(kCanvas, BareGl::Onto::Canvas, {{brush, {kCanvas.center() - brush.getSize().center()}}});

    const auto timeOf = [](const Work& stamp) {
        const auto stroke = [&] {
            for (int i = 0; i < kStamps; ++i) {
                stamp();
                finishGl();
            }
        };
        // The time of one stamp, averaged over the 100 of a stroke.
        return warmMillisecondsOf(stroke) / kStamps;
    };
    const auto throughEngine = [&] {
        engine.makeCurrent();
        return timeOf([canvas] { canvas->paint(Vec2{}); });
    };
    const auto throughGl = [&] {
        bare.makeCurrent();
        return timeOf([&] { bare.draw(); });
    };
    const std::vector<double> times = mediansInTurn(25, {throughEngine, throughGl});
    engine.makeCurrent();
    reportRatio("a 40-pixel stamp, against bare GL", times[0], times[1], Target::kAtMost, 2);
}

}  // namespace pearl
