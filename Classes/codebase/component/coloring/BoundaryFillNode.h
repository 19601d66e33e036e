#pragma once

#include <array>
#include <string>

#include "engine/render/Image.h"
#include "engine/scene/Sprite.h"

namespace pearl {

/// A line drawing with its own copy of the pixels, whose enclosed areas can be flooded with colour.
class BoundaryFillNode : public Node {
public:
    /// Counted from the top left.
    struct Pixel {
        int column;
        int row;
    };

    static constexpr std::array<Pixel, 8> direction_8{
        {{-1, 0}, {1, 0}, {0, -1}, {0, 1}, {-1, 1}, {1, 1}, {1, -1}, {-1, -1}}};

    /// Null, and logged, when the picture cannot be loaded.
    static BoundaryFillNode* create(const std::string& path) { return makeAndInit<BoundaryFillNode>(path); }
    virtual bool init(const std::string& path);

    Sprite* getLineArt() const { return lineArt_; }
    Size getSize() const { return pixels_.getSize(); }
    const Image& getPixels() const { return pixels_; }
    /// Black pixels whose alpha falls short of opaque by no more than this are lines too.
    void setBoundaryTolerance(int tolerance) { tolerance_ = tolerance; }

    /// Floods the area around a point of the world, up to the lines. It shows after `updateImage`.
    void fill(Color color, Vec2 point);
    /// The same, but it also slips through lines that hold only corner to corner.
    void fillEightWays(Color color, Vec2 point);
    void updateImage();

protected:
    /// What `fill` does, to any image and on any thread.
    static void flood(Image& image, Pixel seed, Color color, int tolerance);

    Image pixels_;
    int tolerance_ = 0;

private:
    Pixel toPixel(Vec2 point) const;

    Ref<Sprite> lineArt_;
};

}  // namespace pearl
