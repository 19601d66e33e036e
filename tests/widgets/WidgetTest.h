#pragma once

#include <algorithm>
#include <optional>

#include "Classes/codebase/component/gridview/ItemList.h"
#include "Classes/codebase/component/scribble/ScribbleNode.h"
#include "engine/input/Events.h"
#include "tests/support/EngineTest.h"

namespace pearl {

inline constexpr Color kRed{255, 0, 0};
inline constexpr Color kBlue{0, 0, 255};

inline Sprite* block(Size size, Color color = kRed) {
    const Image image(static_cast<int>(size.width), static_cast<int>(size.height), color);
    return Sprite::create(SpriteFrame{make<Texture>(image)});
}

inline NodeList squares(int count) {
    NodeList items;
    while (std::ssize(items) < count) items.emplace_back(block({100, 100}));
    return items;
}

inline Image pixelsOf(const ScribbleNode* canvas) {
    return canvas->getCanvas()->readPixels();
}

/// The bounds of what is not transparent, from the bottom left; all zero when everything is.
inline Rect paintedBounds(const Image& image) {
    std::optional<Rect> bounds;
    for (float y = 0; y < image.getSize().height; ++y) {
        for (float x = 0; x < image.getSize().width; ++x) {
            const Rect pixel{x, y, 1, 1};
            if (pixelAt(image, {x, y}).a > 0) bounds = pixel.unitedWith(bounds.value_or(pixel));
        }
    }
    return bounds.value_or(Rect{});
}

/// An empty stage, and a finger that spends no frame but the one that delivers a move: widgets count moves and frames.
class WidgetTest : public EngineTest {
protected:
    virtual Size windowSize() const { return kPhone; }
    void SetUp() override { stage = openStage(windowSize()); }

    void fingerDown(Vec2 location) { Events::get().fingerDown(0, location); }
    void fingerUp() { Events::get().fingerUp(0); }
    void fingerTo(Vec2 location) {
        Events::get().fingerMoved(0, location);
        runFrames();
    }

    void savePicture(const std::string& path, const Image& image) { ASSERT_TRUE(image.save(newAssetPath(path))); }

    Scene* stage = nullptr;
};

}  // namespace pearl
