#include <functional>
#include <utility>

#include "engine/platform/View.h"
#include "engine/render/Renderer.h"
#include "engine/scene/ClippingNode.h"
#include "engine/scene/Director.h"
#include "engine/scene/Label.h"
#include "engine/scene/RenderTexture.h"
#include "tests/support/ClippedArea.h"
#include "tests/support/EngineTest.h"

namespace pearl {
namespace {

constexpr Color kRed{255, 0, 0};
constexpr Color kBlue{0, 0, 255};
constexpr Color kYellow{255, 255, 0};

/// Adds its uniform `shade` to what the uniform `other` shows in its middle.
constexpr const char* kShader = R"(precision mediump float; uniform sampler2D other; uniform vec4 shade;
    void main() { gl_FragColor = texture2D(other, vec2(0.5)) + shade; })";

/// A tinted sprite, a text, a canvas, a sprite through a program that reads another canvas, a sprite in a stencil
/// and one in a rectangle.
struct Parts {
    Sprite* sprite;
    Label* text;
    RenderTexture* canvas;
    ShaderProgram* program;
    /// Not on the stage: only what the program draws shows it.
    Ref<RenderTexture> read;
    ClippingNode* mask;
    ClippedArea* clip;
};

class KeptScreenTest : public EngineTest {
protected:
    Parts build() {
        Scene* stage = openStage();
        // A background that is stretched, and so filtered.
        Image gradient(100, 150);
        for (int row = 0; row < 150; ++row) {
            for (int column = 0; column < 100; ++column) {
                gradient.at(column, row) = {static_cast<std::uint8_t>(column * 2), static_cast<std::uint8_t>(row), 90};
            }
        }
        Sprite* background = Sprite::create(SpriteFrame{make<Texture>(gradient)});
        background->setPosition(stage->getContentSize().center());
        background->setScale(stage->getContentSize().width / 100);
        stage->addChild(background);

        Parts parts{};
        parts.sprite = Sprite::create(SpriteFrame{make<Texture>(Image(8, 8, kWhite))});
        parts.sprite->setPosition({100, 100});
        parts.sprite->setColor(kYellow);
        stage->addChild(parts.sprite);

        parts.text = Label::create("Pearl", "fonts/Marker Felt.ttf", 30);
        parts.text->setPosition({300, 500});
        stage->addChild(parts.text);

        parts.canvas = RenderTexture::create({40, 40});
        parts.canvas->setPosition({200, 100});
        stage->addChild(parts.canvas);

        parts.read = RenderTexture::create({4, 4});
        parts.read->clear(kBlue);
        parts.program = ShaderProgram::create(kSpriteVertexShader, kShader);
        parts.program->setUniform("other", Weak<Texture>(parts.read->getTexture()));
        parts.program->setUniform("shade", Color{});
        Sprite* through = Sprite::create(SpriteFrame{make<Texture>(Image(8, 8, kWhite))});
        through->setProgram(parts.program);
        through->setPosition({300, 100});
        stage->addChild(through);

        auto* stencil = Sprite::create(SpriteFrame{make<Texture>(Image(30, 30, kWhite))});
        parts.mask = ClippingNode::create(stencil);
        parts.mask->setPosition({100, 300});
        parts.mask->addChild(Sprite::create(SpriteFrame{make<Texture>(Image(50, 50, kBlue))}));
        stage->addChild(parts.mask);

        parts.clip = make<ClippedArea>(Rect{250, 250, 60, 60});
        Sprite* framed = Sprite::create(SpriteFrame{make<Texture>(Image(100, 100, kRed))});
        framed->setPosition({280, 280});
        parts.clip->addChild(framed);
        stage->addChild(parts.clip);
        return parts;
    }

    static Image readScreen() {
        Director& director = Director::get();
        Renderer::get().beginScreen(director.getView()->getViewport(), director.getVisibleSize());
        Image shown = Renderer::get().readPixels();
        Renderer::get().endPass();
        return shown;
    }

    /// Draws a frame as the window is given it; returns whether it was presented, and checks it against the same
    /// frame drawn whole.
    bool drawAndCheck(const char* what) {
        Director& director = Director::get();
        // Software GL draws a picture a shade otherwise the first time, so the frame is drawn once beforehand.
        Renderer::get().drawAside([&director] { director.drawScreen(); });
        const bool presented = director.drawScreen();
        const Image whole = Renderer::get().drawAside([&director] { director.drawScreen(); });
        const Image shown = readScreen();
        EXPECT_FALSE(whole.isEmpty());
        EXPECT_TRUE(shown.getPixels().size() == whole.getPixels().size() &&
                    std::ranges::equal(shown.getPixels(), whole.getPixels()))
            << what;
        return presented;
    }
};

TEST_F(KeptScreenTest, AFrameIsPresentedJustWhenItShowsSomethingNewAndThenAsIfDrawnWhole) {
    const struct {
        const char* what;
        std::function<void(Parts&)> change;
        bool shows;
    } cases[] = {
        {"nothing", [](Parts&) {}, false},
        {"a sprite moves",
         [](Parts& parts) {
             parts.sprite->setPosition({101, 100});
         },
         true},
        {"a sprite is tinted otherwise",
         [](Parts& parts) {
             parts.sprite->setColor({0, 255, 0});
         },
         true},
        {"a sprite fades", [](Parts& parts) { parts.sprite->setOpacity(128); }, true},
        {"a hidden sprite moves",
         [](Parts& parts) {
             parts.sprite->setOpacity(0);
             Director::get().drawScreen();
             parts.sprite->setPosition({140, 100});
         },
         false},
        {"a picture gets new pixels", [](Parts& parts) { parts.sprite->getTexture()->update(Image(8, 8, kBlue)); },
         true},
        {"a text changes", [](Parts& parts) { parts.text->setText("Ribbon"); }, true},
        {"a canvas is painted", [](Parts& parts) { parts.canvas->clear(kRed); }, true},
        {"a program's value changes", [](Parts& parts) { parts.program->setUniform("shade", kRed); }, true},
        {"the same value is set again", [](Parts& parts) { parts.program->setUniform("shade", Color{}); }, false},
        {"a picture that a program reads is painted", [](Parts& parts) { parts.read->clear(kRed); }, true},
        {"a picture that a program reads goes",
         [](Parts& parts) {
             parts.read = nullptr;
             FramePool::drain();
         },
         true},
        {"a stencil moves",
         [](Parts& parts) {
             parts.mask->getStencil()->setPosition({5, 0});
         },
         true},
        {"a stencil's threshold changes", [](Parts& parts) { parts.mask->setAlphaThreshold(0.5f); }, true},
        {"a clip widens", [](Parts& parts) { parts.clip->area.width = 80; }, true},
    };
    for (const auto& [what, change, shows] : cases) {
        Parts parts = build();
        ASSERT_TRUE(Renderer::get().keepsScreen());
        // Drawn for the first time: drawn again, it would come out a shade otherwise.
        Director::get().drawScreen();
        drawAndCheck("the first frame again");
        EXPECT_FALSE(drawAndCheck("the first frame once more"));
        change(parts);
        EXPECT_EQ(drawAndCheck(what), shows) << what;
        EXPECT_FALSE(drawAndCheck(what)) << what << ", once more";
    }
}

// A frame that follows one that changed in part is drawn only where it changes, as far as it can be.
TEST_F(KeptScreenTest, FramesThatGoOnChangingComeOutAsIfDrawnWhole) {
    const struct {
        const char* what;
        std::function<void(Parts&, int)> step;
    } cases[] = {
        {"a sprite glides",
         [](Parts& parts, int step) {
             parts.sprite->setPosition({100.0f + 50 * step, 100});
         }},
        {"a sprite glides over a stretched picture",
         [](Parts& parts, int step) {
             parts.sprite->setPosition({120.0f + 30 * step, 180});
         }},
        {"a sprite turns", [](Parts& parts, int step) { parts.sprite->setRotation(10.0f * step); }},
        {"a text grows", [](Parts& parts, int step) { parts.text->setScale(1 + 0.1f * step); }},
        {"a picture that a program reads is painted",
         [](Parts& parts, int step) {
             parts.read->clear({static_cast<std::uint8_t>(40 * step), 0, 0});
         }},
        {"a clip widens", [](Parts& parts, int step) { parts.clip->area.width = 40.0f + 10 * step; }},
        {"a stencil moves",
         [](Parts& parts, int step) {
             parts.mask->getStencil()->setPosition({2.0f * step, 0});
         }},
    };
    for (const auto& [what, step] : cases) {
        Parts parts = build();
        // A picture that the gliding sprite crosses, stretched and so filtered.
        Image gradient(30, 30);
        for (int row = 0; row < 30; ++row) {
            for (int column = 0; column < 30; ++column) {
                gradient.at(column, row) = {static_cast<std::uint8_t>(column * 8), static_cast<std::uint8_t>(row * 8),
                                            200};
            }
        }
        Sprite* stretched = Sprite::create(SpriteFrame{make<Texture>(gradient)});
        stretched->setPosition({170, 190});
        stretched->setScale(3.3f);
        Director::get().getRunningScene()->addChild(stretched);
        parts.sprite->setZOrder(1);
        Director::get().drawScreen();
        drawAndCheck("the first frame again");
        for (int frame = 1; frame <= 4; ++frame) {
            step(parts, frame);
            EXPECT_TRUE(drawAndCheck(what)) << what << ", frame " << frame;
        }
    }
}

// Neither program sets a uniform, so nothing but its making tells the new one from the one whose place it takes.
TEST_F(KeptScreenTest, AProgramMadeWhereAFreedOneLayIsDrawn) {
    constexpr const char* kGreen = "precision mediump float; void main() { gl_FragColor = vec4(0.0, 1.0, 0.0, 1.0); }";
    constexpr const char* kMagenta =
        "precision mediump float; void main() { gl_FragColor = vec4(1.0, 0.0, 1.0, 1.0); }";
    constexpr int kTries = 64;
    Parts parts = build();
    // Both built already, the freed program is all that goes.
    const Ref<ShaderProgram> built[] = {ShaderProgram::create(kSpriteVertexShader, kGreen),
                                        ShaderProgram::create(kSpriteVertexShader, kMagenta)};
    parts.sprite->setProgram(ShaderProgram::create(kSpriteVertexShader, kMagenta));
    drawAndCheck("the first frame");
    EXPECT_FALSE(drawAndCheck("the same frame"));

    FramePool::drain();
    const void* freed = parts.sprite->getProgram();
    parts.sprite->setProgram(nullptr);
    // Those made elsewhere stay until the end of the frame, so the allocator comes to the freed place.
    ShaderProgram* made = nullptr;
    for (int tries = 0; tries < kTries && made != freed; ++tries)
        made = ShaderProgram::create(kSpriteVertexShader, kGreen);
    if (made != freed) GTEST_SKIP() << "no new program was made where the freed one lay";
    parts.sprite->setProgram(made);
    EXPECT_TRUE(drawAndCheck("a new program"));
    EXPECT_EQ(pixelAt(Renderer::get().readWindow(Director::get().getView()->getViewport()), {100, 100}),
              (Color{0, 255, 0}));
}

TEST_F(KeptScreenTest, ACanvasPaintedWhileTheFrameIsDrawnShowsWhatItHadWhereItWasDrawn) {
    /// Paints the canvas blue when it is drawn, after the canvas, once it is given one.
    struct Painter final : Node {
        void drawTree(const DrawState&) override {
            if (canvas) std::exchange(canvas, nullptr)->paint(blue);
        }
        RenderTexture* canvas = nullptr;
        Ref<Sprite> blue = Sprite::create(SpriteFrame{make<Texture>(Image(40, 40, kBlue))});
    };
    Parts parts = build();
    parts.canvas->clear(kRed);
    auto* painter = make<Painter>();
    painter->blue->setPosition({20, 20});
    Director::get().getRunningScene()->addChild(painter);
    parts.sprite->setZOrder(1);
    parts.sprite->setPosition({20, 20});
    drawAndCheck("the first frame");
    EXPECT_FALSE(drawAndCheck("the same frame"));

    // The frame is as the last one until the canvas is painted.
    painter->canvas = parts.canvas;
    for (const Color canvas : {kRed, kBlue}) {
        EXPECT_TRUE(Director::get().drawScreen());
        const Image shown = readScreen();
        EXPECT_EQ(pixelAt(shown, {200, 100}), canvas);
        EXPECT_EQ(pixelAt(shown, {20, 20}), kYellow) << "what is drawn after it";
    }
}

TEST_F(KeptScreenTest, AScreenDrawnOutsideAFrameIsDrawnAgainByTheNext) {
    build();
    drawAndCheck("the first frame");
    EXPECT_FALSE(drawAndCheck("the same frame"));
    Renderer::get().beginScreen(Director::get().getView()->getViewport(), Director::get().getVisibleSize());
    Renderer::get().clear(kRed);
    Renderer::get().endPass();
    EXPECT_TRUE(drawAndCheck("the frame after it"));
    EXPECT_EQ(pixelAt(readScreen(), {100, 100}), kYellow);
}

// As on a driver without software GL's short cut, which the renderer is told to take for this one too.
TEST_F(KeptScreenTest, WhereTheScreenIsTheWindowEveryFrameIsDrawnAndPresented) {
    Renderer::get().drawScreenIntoWindow(true);
    Parts parts = build();
    Renderer::get().drawScreenIntoWindow(false);
    ASSERT_FALSE(Renderer::get().keepsScreen());
    EXPECT_TRUE(hasLogged("every frame is drawn whole"));
    const Rect viewport = Director::get().getView()->getViewport();
    for (const Color tint : {kYellow, kYellow, kRed}) {
        parts.sprite->setColor(tint);
        EXPECT_TRUE(Director::get().drawScreen()) << tint;
        EXPECT_EQ(pixelAt(Renderer::get().readWindow(viewport), {100, 100}), tint);
    }
}

}  // namespace
}  // namespace pearl
