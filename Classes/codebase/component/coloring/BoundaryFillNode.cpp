/*
 * Loads a drawing and floods areas of it with colour on the CPU. `toPixel` turns a world point
 * into a pixel, `Basin` decides which pixels are lines, and the floods change `pixels_` alone. The
 * sprite keeps its old look until `updateImage` uploads them, so several fills can share one
 * upload.
 */
#include "Classes/codebase/component/coloring/BoundaryFillNode.h"

#include "engine/core/Log.h"

namespace pearl {
namespace {

/// The pixels of an image that a flood of one colour may reach.
struct Basin {
    Image& image;
    Color color;
    int tolerance;

    // Whatever is not black is open, and so is black that is clear enough. With a tolerance of 10,
    // black of alpha 245 is a line (255 - 245 = 10), while alpha 244 is open.
    bool isOpen(int column, int row) const {
        if (!image.isInside(column, row)) return false;
        const Color pixel = image.at(column, row);
        return pixel.r != 0 || pixel.g != 0 || pixel.b != 0 || kOpaque - pixel.a > tolerance;
    }

    // Leaving out pixels that have the colour already is what brings both floods to an end.
    bool isDry(int column, int row) const { return isOpen(column, row) && image.at(column, row) != color; }

    /// Floods along the row while it can, and returns the last column flooded.
    int floodRow(int column, int row, int step) const {
        for (; isOpen(column, row); column += step) image.at(column, row) = color;
        return column - step;
    }
};

}  // namespace

bool BoundaryFillNode::init(const std::string& path) {
    std::optional<Image> image = Image::load(path);
    if (!image) return false;
    pixels_ = std::move(*image);
    lineArt_ = Sprite::create(SpriteFrame{make<Texture>(pixels_)});
    lineArt_->setPosition(getSize().center());
    addChild(lineArt_);
    setContentSize(getSize());
    Log::debug("Size %f %f %s", getSize().width, getSize().height, path);
    return true;
}

void BoundaryFillNode::fill(Color color, Vec2 point) {
    flood(pixels_, toPixel(point), color.premultiplied(), tolerance_);
}

void BoundaryFillNode::fillEightWays(Color color, Vec2 point) {
    const Basin basin{pixels_, color.premultiplied(), tolerance_};
    std::vector<Pixel> wet;
    const auto wetten = [&](int column, int row) {
        // Each pixel is coloured before it is stacked, so its neighbours cannot stack it again.
        if (!basin.isDry(column, row)) return;
        pixels_.at(column, row) = basin.color;
        wet.push_back({column, row});
    };

    const Pixel seed = toPixel(point);
    wetten(seed.column, seed.row);
    while (!wet.empty()) {
        const Pixel from = wet.back();
        wet.pop_back();
        for (const Pixel step : direction_8) wetten(from.column + step.column, from.row + step.row);
    }
}

void BoundaryFillNode::updateImage() {
    lineArt_->getTexture()->update(pixels_);
}

void BoundaryFillNode::flood(Image& image, Pixel seed, Color color, int tolerance) {
    const Basin basin{image, color, tolerance};
    std::vector<Pixel> seeds;
    if (basin.isOpen(seed.column, seed.row)) seeds.push_back(seed);
    while (!seeds.empty()) {
        const auto [start, row] = seeds.back();
        seeds.pop_back();
        // With columns 3 to 7 open and a start of 5, this colours 5 to 7 and returns 7; the next
        // call colours 4 and 3 and returns 3.
        const int right = basin.floodRow(start, row, +1);
        const int left = basin.floodRow(start - 1, row, -1);

        // One seed at the right end of each dry stretch above and below.
        for (const int neighbour : {row - 1, row + 1}) {
            for (int column = left; column <= right; ++column) {
                if (!basin.isDry(column, neighbour)) continue;
                while (column < right && basin.isDry(column + 1, neighbour)) ++column;
                seeds.push_back({column, neighbour});
            }
        }
    }
}

BoundaryFillNode::Pixel BoundaryFillNode::toPixel(Vec2 point) const {
    const Vec2 local = toLocal(point);
    // A point outside gives a pixel that `isInside` refuses, so nothing is filled. Rows count
    // downwards: at height 100, a local y of 99.5 is row 0 and 0.5 is row 99.
    if (!getContentRect().contains(local)) return {-1, -1};
    return {static_cast<int>(local.x), static_cast<int>(getSize().height - local.y)};
}

}  // namespace pearl
