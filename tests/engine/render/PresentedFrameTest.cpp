#include <algorithm>
#include <array>
#include <cmath>
#include <cstdint>
#include <random>
#include <sstream>
#include <string>
#include <vector>

#include "engine/core/Object.h"
#include "engine/platform/View.h"
#include "engine/render/Renderer.h"
#include "engine/scene/ClippingNode.h"
#include "engine/scene/Director.h"
#include "engine/scene/Label.h"
#include "engine/scene/Sprite.h"
#include "tests/support/ClippedArea.h"
#include "tests/support/EngineTest.h"

namespace pearl {
namespace {

constexpr int kSprites = 40;
constexpr int kFramesEach = 60;
constexpr unsigned kSeeds[] = {1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12};
constexpr int kMostChangesInAFrame = 3;
/// Small enough for quick frames, large enough for many of the driver's tiles.
constexpr Size kWindow{360, 540};
/// Software GL draws a frame that draws a mask anew up to this much otherwise than the very same frame with the mask
/// kept in the stencil, as the frame drawn whole after it finds it, and not only near the mask. While the window shows
/// such a frame it is held to this; otherwise it is exact.
constexpr int kMaskDrawnAnew = 3;

/// Programs that draw one colour and set no uniform, and one that adds its uniform `shade` to its picture.
constexpr const char* kFlatPrograms[] = {
    "precision mediump float; void main() { gl_FragColor = vec4(0.9, 0.2, 0.1, 1.0); }",
    "precision mediump float; void main() { gl_FragColor = vec4(0.1, 0.8, 0.3, 1.0); }",
    "precision mediump float; void main() { gl_FragColor = vec4(0.2, 0.3, 0.9, 1.0); }",
};
constexpr const char* kShadedProgram = R"(precision mediump float; uniform sampler2D picture; uniform vec4 shade;
    varying vec2 uv; void main() { gl_FragColor = texture2D(picture, uv) + shade; })";
constexpr const char* kWords[] = {"Pearl", "Ribbon", "Bead", "Lace", "Tiara"};

Image gradient(int width, int height, std::uint8_t blue) {
    Image image(width, height);
    for (int row = 0; row < height; ++row) {
        for (int column = 0; column < width; ++column) {
            image.at(column, row) = {static_cast<std::uint8_t>(column * 255 / width),
                                     static_cast<std::uint8_t>(row * 255 / height), blue};
        }
    }
    return image;
}

/// A round spot with soft edges in a transparent square, so that its margins are left out when it is drawn.
Image spot(int size) {
    Image image(size, size, kTransparent);
    const float middle = static_cast<float>(size) / 2;
    for (int row = 0; row < size; ++row) {
        for (int column = 0; column < size; ++column) {
            const float distance =
                std::hypot(static_cast<float>(column) + 0.5f - middle, static_cast<float>(row) + 0.5f - middle);
            const float alpha = std::clamp((middle * 0.7f - distance) / 3, 0.0f, 1.0f);
            image.at(column, row) = {255, 200, 230, static_cast<std::uint8_t>(alpha * 255)};
        }
    }
    return image;
}

/// Where the window and the whole frame differ.
struct Difference {
    int pixels = 0;
    int widest = 0;
    Rect area{};
};

Difference compare(const Image& shown, const Image& whole) {
    Difference difference;
    int left = whole.getWidth(), bottom = whole.getHeight(), right = 0, top = 0;
    for (int row = 0; row < whole.getHeight(); ++row) {
        for (int column = 0; column < whole.getWidth(); ++column) {
            const Color one = shown.at(column, row), other = whole.at(column, row);
            const int gap = std::max({std::abs(one.r - other.r), std::abs(one.g - other.g), std::abs(one.b - other.b),
                                      std::abs(one.a - other.a)});
            if (gap == 0) continue;
            ++difference.pixels;
            difference.widest = std::max(difference.widest, gap);
            left = std::min(left, column), right = std::max(right, column + 1);
            bottom = std::min(bottom, row), top = std::max(top, row + 1);
        }
    }
    if (difference.pixels > 0) {
        difference.area = {static_cast<float>(left), static_cast<float>(bottom), static_cast<float>(right - left),
                           static_cast<float>(top - bottom)};
    }
    return difference;
}

/// A stage with every kind of drawing that a frame keeps, which a seeded generator changes a few things at a time.
class Storm final {
public:
    Storm(Scene* stage, unsigned seed) : random_(seed) {
        Sprite* background = Sprite::create(SpriteFrame{make<Texture>(gradient(60, 90, 90))});
        background->setPosition(stage->getContentSize().center());
        background->setScale(stage->getContentSize().width / 60);
        stage->addChild(background);

        pictures_ = {make<Texture>(gradient(24, 24, 200)), make<Texture>(spot(32)),
                     make<Texture>(Image(16, 16, kWhite)), make<Texture>(gradient(120, 90, 40))};
        mask_ = ClippingNode::create(Sprite::create(SpriteFrame{pictures_[1]}));
        mask_->getStencil()->setScale(4);
        mask_->setPosition({250, 380});
        stage->addChild(mask_, 1);
        clip_ = make<ClippedArea>(Rect{40, 200, 150, 120});
        stage->addChild(clip_, 1);
        const std::array<Node*, 3> parents{stage, mask_, clip_};
        for (int index = 0; index < kSprites; ++index) {
            Sprite* sprite = Sprite::create(SpriteFrame{pictures_[pick(pictures_.size())]});
            parents[index % 5 == 0 ? 1 : index % 5 == 1 ? 2 : 0]->addChild(sprite);
            sprites_.push_back(sprite);
            place(sprite);
            if (chance(2)) turn(sprite);
            if (chance(3)) fade(sprite);
            if (chance(3)) tint(sprite);
        }
        text_ = Label::create(kWords[0], "fonts/Marker Felt.ttf", 28);
        text_->setPosition({180, 480});
        stage->addChild(text_, 2);
        // Built once, a program of each kind takes no memory when it is made but its own, and often the place of the
        // one freed just before.
        for (const char* source : kFlatPrograms) {
            built_.emplace_back(ShaderProgram::create(kSpriteVertexShader, source));
        }
        built_.emplace_back(ShaderProgram::create(kSpriteVertexShader, kShadedProgram));
        for (Sprite*& through : drawnThrough_) {
            through = Sprite::create(SpriteFrame{pictures_[2]});
            through->setScale(3);
            place(through);
            stage->addChild(through);
            giveProgram(through);
        }
    }

    /// Makes one to three changes, and says what they were.
    std::string change() {
        std::ostringstream changes;
        movedMask_ = false;
        for (int count = 1 + pick(kMostChangesInAFrame); count > 0; --count) changes << changeOne() << "; ";
        return changes.str();
    }
    bool movedMask() const { return movedMask_; }

private:
    int pick(std::size_t count) { return static_cast<int>(random_() % count); }
    bool chance(int inEvery) { return pick(static_cast<std::size_t>(inEvery)) == 0; }
    float between(float low, float high) { return low + (high - low) * static_cast<float>(random_() % 1000) / 1000.0f; }
    Sprite* anySprite() { return sprites_[pick(sprites_.size())]; }

    void place(Node* node) {
        node->setPosition({between(-10, kWindow.width + 10), between(-10, kWindow.height + 10)});
        node->setScale(between(0.4f, 1.6f));
    }
    void turn(Node* node) { node->setRotation(chance(4) ? 0 : between(-180, 180)); }
    void fade(Node* node) { node->setOpacity(chance(4) ? 255 : pick(256)); }
    void tint(Node* node) {
        node->setColor(chance(4) ? kWhite
                                 : Color{static_cast<std::uint8_t>(pick(256)), static_cast<std::uint8_t>(pick(256)),
                                         static_cast<std::uint8_t>(pick(256))});
    }

    /// The program that it had goes first, and the new one may take its place.
    void giveProgram(Sprite* sprite) {
        sprite->setProgram(nullptr);
        const std::size_t kind = static_cast<std::size_t>(pick(std::size(kFlatPrograms) + 1));
        ShaderProgram* program = ShaderProgram::create(
            kSpriteVertexShader, kind < std::size(kFlatPrograms) ? kFlatPrograms[kind] : kShadedProgram);
        if (kind == std::size(kFlatPrograms)) program->setUniform("shade", Color{0, 0, 40, 0});
        sprite->setProgram(program);
    }

    std::string changeOne() {
        Sprite* sprite = anySprite();
        switch (pick(11)) {
            case 0: place(sprite); return "a sprite moves";
            case 1:
                sprite->setPosition(sprite->getPosition() + Vec2{between(-3, 3), between(-3, 3)});
                return "a sprite edges along";
            case 2: turn(sprite); return "a sprite turns";
            case 3: fade(sprite); return "a sprite fades";
            case 4: tint(sprite); return "a sprite is tinted";
            case 5: sprite->setZOrder(pick(5) - 2); return "a sprite changes its place in the order";
            case 6: sprite->setVisible(!sprite->isVisible()); return "a sprite is shown or hidden";
            case 7: text_->setText(kWords[pick(std::size(kWords))]); return "the text changes";
            case 8: giveProgram(drawnThrough_[pick(drawnThrough_.size())]); return "a program is made and one freed";
            case 9:
                mask_->getStencil()->setPosition({between(-40, 40), between(-40, 40)});
                movedMask_ = true;
                return "the mask moves";
            default:
                clip_->area = {between(0, 150), between(100, 300), between(60, 200), between(60, 200)};
                return "the clipped area changes";
        }
    }

    std::minstd_rand random_;
    std::vector<Ref<Texture>> pictures_;
    std::vector<Ref<ShaderProgram>> built_;
    std::vector<Sprite*> sprites_;
    std::array<Sprite*, 2> drawnThrough_{};
    ClippingNode* mask_ = nullptr;
    ClippedArea* clip_ = nullptr;
    Label* text_ = nullptr;
    bool movedMask_ = false;
};

class PresentedFrameTest : public EngineTest {};

// Each frame is drawn and presented as the event loop does it, and what the window then shows is compared with the
// same frame drawn whole.
TEST_F(PresentedFrameTest, WhatReachesTheWindowIsTheFrameDrawnWhole) {
    Director& director = Director::get();
    int differing = 0;
    for (const unsigned seed : kSeeds) {
        Storm storm(openStage(kWindow), seed);
        ASSERT_TRUE(Renderer::get().keepsScreen());
        View* view = director.getView();
        const auto drawWhole = [&director] {
            return Renderer::get().drawAside([&director] { director.drawScreen(); });
        };
        bool showsMaskDrawnAnew = false;
        for (int frame = 0; frame < kFramesEach; ++frame) {
            const std::string changes = frame == 0 ? "the first frame" : storm.change();
            // Software GL draws a picture a shade otherwise the first time, so the frame is drawn once beforehand.
            drawWhole();
            const bool presented = director.runFrame();
            if (presented) view->present();
            if (presented) showsMaskDrawnAnew = frame == 0 || storm.movedMask();
            const Image shown = Renderer::get().readWindow(view->getViewport());
            const Image whole = drawWhole();
            ASSERT_EQ(shown.getSize(), whole.getSize());
            const Difference difference = compare(shown, whole);
            if (difference.pixels == 0 || (showsMaskDrawnAnew && difference.widest <= kMaskDrawnAnew)) continue;
            ++differing;
            ADD_FAILURE() << "seed " << seed << ", frame " << frame << " (" << changes << "): " << difference.pixels
                          << " pixels differ, by up to " << difference.widest << ", in " << difference.area;
        }
    }
    EXPECT_EQ(differing, 0);
}

}  // namespace
}  // namespace pearl
