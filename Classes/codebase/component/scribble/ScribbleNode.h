#pragma once

#include <map>
#include <memory>
#include <string>
#include <vector>

#include "Classes/codebase/component/scribble/Scribble.h"
#include "engine/scene/RenderTexture.h"

namespace pearl {

/// A picture of a fixed size to paint on, with its painter. The picture is centred on the node's origin.
/// Whatever takes a path returns false, and logs, when the picture cannot be loaded.
class ScribbleNode : public Node {
public:
    static ScribbleNode* create(Size size) { return makeAndInit<ScribbleNode>(size); }

    ScribbleNode();
    virtual bool init(Size size);

    RenderTexture* getCanvas() const { return canvas_; }
    Size getCanvasSize() const { return canvasSize_; }
    virtual Scribble* getScribble() const { return scribble_.get(); }

    /// An empty path changes nothing; a picture that cannot be loaded leaves the canvas without a brush.
    bool useBrush(const std::string& path, Scribble::BrushType type = Scribble::BrushType::Replace, float scale = 1);
    bool useBrush(Scribble::BrushType type);
    bool setBrushSolid(bool solid, float rate);
    void setBrushAlphaTestValue(float value) { scribble_->setBrushAlphaTestValue(value); }
    void setAntiAliasingBrush(bool on) { scribble_->setAntiAliasingBrush(on); }

    /// Keeps a target for later, unless the path has one already. A position is that of the target's middle, from the
    /// lower left corner of the canvas picture; without one, the target lies in the middle.
    bool addTarget(const std::string& path);
    bool addTarget(const std::string& path, Vec2 position);
    /// Paints that picture from now on; nothing, if it cannot be loaded.
    bool useTarget(const std::string& path);
    bool useTarget(const std::string& path, Vec2 position);
    bool useTarget(Sprite* target);
    bool useTarget(Sprite* target, Vec2 position);

    /// Smooth or nearest-pixel sampling of the canvas picture.
    void antiAliasing() { scribble_->antiAliasing(canvas_); }
    void disAntiAliasing() { scribble_->disAntiAliasing(canvas_); }
    /// Wipes the picture, and undoes any fading or tinting of its sprite.
    bool resetCanvas();

    /// Draws a sprite by its own transform, or a picture file at the lower left corner, without the brush.
    virtual void paint(Sprite* sprite);
    virtual void paint(const std::string& path);
    /// Stamps the brush at points of the world. A stroke stops short of `to`.
    virtual void paint(Vec2 point);
    virtual void paint(Vec2 from, Vec2 to);
    virtual void paint(const std::vector<Vec2>& points);

protected:
    /// For a canvas with another kind of painter.
    explicit ScribbleNode(std::unique_ptr<Scribble> scribble);

private:
    Sprite* findTarget(const std::string& path) const;

    std::map<std::string, Ref<Sprite>> targets_;
    Ref<RenderTexture> canvas_;
    Size canvasSize_;
    std::unique_ptr<Scribble> scribble_;
};

}  // namespace pearl
