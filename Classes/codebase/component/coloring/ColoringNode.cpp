/*
 * Fills regions of a picture by matching colours. The region map is kept twice, as pixels in which
 * `regionAt` looks up the colour under a touch and as a texture for the shader. `drawRegion` then
 * paints the whole template into the canvas, and the shader drops what is not of that colour. The
 * canvas gives the node its size, so it must be set before line art is placed or a touch is looked
 * up.
 */
#include "Classes/codebase/component/coloring/ColoringNode.h"

#include <algorithm>
#include <bit>
#include <map>

#include "Classes/codebase/component/scribble/ScribbleUtil.h"

namespace pearl {
namespace {

// Above the canvas, which is added at 0, so that the lines stay visible over the paint.
constexpr int kLineArtZ = 2;
constexpr Color kClearColor = kWhite;

// Two colours count as the same when no channel differs by more than one level of 255, which
// absorbs rounding. For a gradient, the region's red and green are the address of its bounds in
// the table, and the mode masks the axes: 1 keeps x, 2 keeps y, 3 keeps both.
constexpr const char* Coloring_frag = R"(
precision highp float;
precision highp sampler2D;
uniform sampler2D s_texture_shape;
uniform sampler2D s_texture_shape_bounds;
uniform vec2 v_texture_shape_size;
uniform vec4 v_touched_color;
uniform vec4 v_start_color;
uniform vec4 v_end_color;
uniform int i_coloring_mode;
uniform int i_need_coloring_black_target;
varying vec2 uv;

bool isSame(vec3 a, vec3 b) {
    return all(lessThanEqual(abs(a - b), vec3(1.0 / 255.0 + 0.0001)));
}

// How far this pixel lies along the gradient of a region with those bounds: left, right, top, bottom.
float rate(vec4 bounds) {
    vec2 axes = vec2(i_coloring_mode != 2, i_coloring_mode != 1) * v_texture_shape_size;
    vec2 way = (bounds.ga - bounds.rb) * axes;
    return clamp(dot((uv - bounds.rb) * axes, way) / max(dot(way, way), 1e-8), 0.0, 1.0);
}

void main() {
    if (i_need_coloring_black_target == 0 && isSame(v_touched_color.rgb, vec3(0.0))) discard;
    vec4 region = texture2D(s_texture_shape, uv);
    if (region.a == 0.0 || !isSame(region.rgb, v_touched_color.rgb)) discard;

    if (i_coloring_mode == 0 || v_start_color == v_end_color) {
        gl_FragColor = vec4(v_start_color.rgb * v_start_color.a, v_start_color.a);
    } else {
        vec4 bounds = texture2D(s_texture_shape_bounds, region.rg);
        gl_FragColor = vec4(mix(v_start_color.rgb, v_end_color.rgb, rate(bounds)), 1.0);
    }
}
)";

struct Extent {
    int left, right, top, bottom;
};

// Works by runs of equal colour. In a row AABBB the first run is 0 to 1; `start = ++end` then
// moves both to 2, and the second run is 2 to 4.
std::map<std::uint32_t, Extent> extentsByColor(const Image& map) {
    std::map<std::uint32_t, Extent> extents;
    for (int row = 0; row < map.getHeight(); ++row) {
        for (int start = 0, end = 0; start < map.getWidth(); start = ++end) {
            const Color color = map.at(start, row);
            while (end + 1 < map.getWidth() && map.at(end + 1, row) == color) ++end;
            Extent& extent =
                extents.try_emplace(std::bit_cast<std::uint32_t>(color), Extent{start, end, row, row}).first->second;
            // Rows come in rising order, so the top stays that of the first run and the bottom is
            // the present row.
            extent = {std::min(extent.left, start), std::max(extent.right, end), extent.top, row};
        }
    }
    return extents;
}

/// A table for the shader: around the texel (red, green) of each region's colour stand its bounds, in 255ths.
Image boundsTable(const Image& map) {
    constexpr int kSide = 256;
    constexpr int kBlock = 5;
    // `place` is below `length`, so the result fits a byte: column 50 of 200 gives 50 * 255 / 200
    // = 63.
    const auto share = [](int place, int length) { return static_cast<std::uint8_t>(place * kOpaque / length); };

    Image table(kSide, kSide);
    for (const auto& [bits, extent] : extentsByColor(map)) {
        const auto color = std::bit_cast<Color>(bits);
        const Color bounds{share(extent.left, map.getWidth()), share(extent.right, map.getWidth()),
                           share(extent.top, map.getHeight()), share(extent.bottom, map.getHeight())};
        // A block of 5 by 5 texels lets a slightly inexact look-up still hit. Red 10 takes columns
        // 8 to 12 and red 15, the next shade of a `Pattern`, takes 13 to 17, so the two do not
        // overlap. Near 0 a block is moved inwards, and past 255 it is cut off.
        for (int texel = 0; texel < kBlock * kBlock; ++texel) {
            const int column = std::max(color.r - kBlock / 2, 0) + texel % kBlock;
            const int row = std::max(color.g - kBlock / 2, 0) + texel / kBlock;
            if (table.isInside(column, row)) table.at(column, row) = bounds;
        }
    }
    return table;
}

}  // namespace

ColoringNode::ColoringNode() : program_(ShaderProgram::create(kSpriteVertexShader, Coloring_frag)) {
    setTemplate(Sprite::create());
}

bool ColoringNode::init(const std::string& regionMap, const std::string& lineArt) {
    std::optional<Image> pixels = Image::load(regionMap);
    if (!pixels) return false;
    useCanvas(RenderTexture::create(pixels->getSize()));
    useRegionMap(make<Texture>(*pixels), *pixels);
    showLineArt(lineArt);
    return true;
}

bool ColoringNode::coloring(Vec2 point) {
    if (templateImage_.isEmpty() || !getContentRect().contains(toLocal(point))) return false;
    const Color region = regionAt(point);
    // The region is remembered and compared in one step: touching A, A, B, A draws A, B and A.
    if (std::exchange(lastTouched_, region) == region) return false;
    drawRegion(region);
    return true;
}

bool ColoringNode::insideLineframe(Vec2 point) const {
    if (templateImage_.isEmpty()) return false;
    // Lines that reach the border can cut the outside into several regions, so the point is
    // compared with all four corners.
    const auto isThatOfCorner = [this, region = regionAt(point)](Vec2 corner) {
        return ScribbleUtil::getInstance()->getColor(templateImage_, templateImage_.getSize().at(corner)) == region;
    };
    return std::ranges::none_of(std::initializer_list<Vec2>{{0, 0}, {0, 1}, {1, 0}, {1, 1}}, isThatOfCorner);
}

void ColoringNode::drawLineFrame() {
    // The shader discards a black target unless this is set. It is cleared again for the touches
    // that follow.
    setUniform("i_need_coloring_black_target", 1);
    drawRegion(kBlack);
    setUniform("i_need_coloring_black_target", 0);
}

void ColoringNode::reset() {
    canvas_->clear(kClearColor);
    // Black, the colour of the lines, stands for no region.
    lastTouched_ = kBlack;
}

void ColoringNode::setColoringMode(ColoringMode mode) {
    setUniform("i_coloring_mode", static_cast<int>(mode));
}

void ColoringNode::setStartColor(Color color) {
    setUniform("v_start_color", color);
}

void ColoringNode::setTemplate(Sprite* sprite) {
    // Null becomes an empty sprite, so the other methods can use `template_` without a check.
    template_ = sprite ? sprite : Sprite::create();
    template_->setProgram(program_);
}

void ColoringNode::useCanvas(RenderTexture* canvas) {
    canvas_ = canvas;
    setContentSize(canvas->getSize());
    // A canvas that already has a parent keeps its place and its paint, so it can be shared with
    // another node.
    if (canvas->getParent()) return;
    canvas->setPosition(getContentSize().center());
    addChild(canvas, 0);
    reset();
}

void ColoringNode::useRegionMap(Texture* texture, Image pixels) {
    template_->setTexture(texture);
    templateImage_ = std::move(pixels);
    // The same colour may mean another region in the new map.
    lastTouched_ = kBlack;
    bounds_ = make<Texture>(boundsTable(templateImage_));
    // Smoothing would mix the bounds of neighbouring blocks.
    bounds_->setSmooth(false);
    setUniform("s_texture_shape_bounds", Weak<Texture>(bounds_.get()));
}

void ColoringNode::showLineArt(const std::string& path) {
    if (lineArt_) lineArt_->removeFromParent();
    lineArt_ = path.empty() ? nullptr : Sprite::create(path);
    if (lineArt_) lineArt_->setPosition(getContentSize().center());
    addChild(lineArt_, kLineArtZ);
}

Color ColoringNode::regionAt(Vec2 point) const {
    // The map lies centred in the node. For a node of 640 by 960 and a map of 600 by 900 the
    // corner is (20, 30), so local (100, 100) becomes (80, 70) on the map.
    const Vec2 mapCorner = getContentSize().center() - templateImage_.getSize().center();
    return ScribbleUtil::getInstance()->getColor(templateImage_, toLocal(point) - mapCorner);
}

void ColoringNode::drawRegion(Color region) {
    Texture* map = template_->getTexture();
    if (!map || !program_) return;
    // Smoothing would blend colours along the edges of regions, and a blend could match no region
    // or a wrong one.
    map->setSmooth(false);
    setUniform("s_texture_shape", Weak<Texture>(map));
    setUniform("v_texture_shape_size", map->getSize().at({1, 1}));
    setUniform("v_touched_color", region);
    template_->setPosition(getContentSize().center());
    canvas_->paint(template_);
}

void ColoringNode::setUniform(std::string_view name, ShaderProgram::Value value) {
    if (program_) program_->setUniform(name, std::move(value));
}

}  // namespace pearl
