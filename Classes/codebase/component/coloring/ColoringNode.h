#pragma once

#include <string>

#include "engine/render/ShaderProgram.h"
#include "engine/scene/RenderTexture.h"

namespace pearl {

/// A page of a colouring book. A region map, in which each region has a flat colour, says what a touch fills.
class ColoringNode : public Node {
public:
    /// A gradient runs across the region from the start colour to black.
    enum class ColoringMode { Flat = 0, Horizontal = 1, Vertical = 2, Diagonal = 3 };

    /// Null, and logged, when the region map cannot be loaded.
    static ColoringNode* create(const std::string& regionMap, const std::string& lineArt) {
        return makeAndInit<ColoringNode>(regionMap, lineArt);
    }

    ColoringNode();
    bool init(const std::string& regionMap, const std::string& lineArt);

    /// Fills the region under a point of the world. False when there is none, or it is the one filled last.
    bool coloring(Vec2 point);
    /// Whether the point lies in a region other than those in the picture's corners.
    bool insideLineframe(Vec2 point) const;
    /// Colours the region map's black lines.
    void drawLineFrame();
    /// Makes the page white, so that no region counts as filled last.
    void reset();

    void setColoringMode(ColoringMode mode);
    void setStartColor(Color color);

    /// The sprite that is drawn into the canvas, through the colouring program.
    Sprite* getTemplate() const { return template_; }
    void setTemplate(Sprite* sprite);
    RenderTexture* getCanvas() const { return canvas_; }

protected:
    /// Takes its size. A canvas that has no parent yet becomes this node's child.
    void useCanvas(RenderTexture* canvas);
    /// `pixels` are those of `texture`; while they are empty nothing can be coloured.
    void useRegionMap(Texture* texture, Image pixels);
    /// An empty path takes the line art away.
    void showLineArt(const std::string& path);

private:
    Color regionAt(Vec2 point) const;
    void drawRegion(Color region);
    void setUniform(std::string_view name, ShaderProgram::Value value);

    Ref<ShaderProgram> program_;
    Ref<Sprite> template_;
    Ref<Sprite> lineArt_;
    Ref<RenderTexture> canvas_;
    Ref<Texture> bounds_;
    Image templateImage_;
    Color lastTouched_ = kBlack;
};

}  // namespace pearl
