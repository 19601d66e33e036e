#pragma once

#include <string>
#include <vector>

#include "engine/render/ShaderProgram.h"
#include "engine/scene/Sprite.h"

namespace pearl {

class RenderTexture;

/// Stamps a brush into a canvas. The brush gives only the shape: the colour is that of the target picture at the same
/// place, so painting reveals the target.
class Scribble {
public:
    /// How a stamp meets what is on the canvas.
    enum class BrushType {
        /// Takes its place; with an anti-aliasing brush, like `Over`.
        Replace = 0,
        Over = 1,
        /// For colour that is not premultiplied.
        StraightOver = 2,
        /// The gradual eraser: a brush that is not solid keeps 1 - rate of it.
        Fade = 3,
        /// The hard eraser.
        Clear = 4,
    };

    /// The owner goes on with `setBrushShader`, `setBrushType` and `setTargetSolid`.
    explicit Scribble(Sprite* brush) : brush_(brush) {}
    Scribble(const Scribble&) = delete;
    Scribble& operator=(const Scribble&) = delete;
    virtual ~Scribble();

    /// Builds a program for this painter alone, because uniform values belong to the program.
    virtual void setBrushShader();

    Sprite* getBrush() const { return brush_; }
    void setBrush(Texture* picture);
    BrushType getBrushType() const { return brushType_; }
    virtual void setBrushType(BrushType type);
    /// Weights the colour by the brush's alpha. The blend follows at the next `setBrushType`.
    void setAntiAliasingBrush(bool on);

    /// The picture that stamps are measured in. Its position is that of its middle, in the canvas picture.
    virtual Sprite* getTarget() const { return target_; }
    /// A sprite that shows the present target's picture changes nothing. Null takes the target away.
    virtual void setTarget(Sprite* target);
    /// A brush that is not solid lays down black of alpha 1 - `rate`.
    void setTargetSolid(bool solid, float rate);

    /// Only brush pixels of an alpha above `value` paint, and only target pixels of at least `value`; 0 to 1.
    void setBrushAlphaTestValue(float value);
    void setTargetAlphaTestValue(float value);

    /// Points are in the world; those outside the canvas are skipped. Without a brush or a target nothing is painted.
    void paint(RenderTexture* canvas, Vec2 point);
    /// Stamps every quarter of the brush's width, leaving `to` for the next stroke.
    void paint(RenderTexture* canvas, Vec2 from, Vec2 to);
    void paint(RenderTexture* canvas, const std::vector<Vec2>& points);

    void antiAliasing(RenderTexture* canvas);
    void disAntiAliasing(RenderTexture* canvas);
    /// Ends the canvas's subscriptions to the trips to the background and back.
    void removeTargetObserver(RenderTexture* canvas);

protected:
    /// What `setBrushShader` does, with another fragment shader, which goes on from the brush's prelude.
    void installShader(const char* fragmentSource);
    void setUniform(std::string_view name, ShaderProgram::Value value);
    /// Hands a sprite's picture and its size to those two uniforms.
    void setPictureUniforms(std::string_view sampler, std::string_view size, const Sprite* picture);
    /// Whether a stamp would have something to lay down.
    virtual bool hasColor() const { return target_ != nullptr; }

private:
    void stamp(Vec2 point);
    void setAlphaTest(std::string_view uniform, float value);

    Ref<Sprite> brush_;
    BrushType brushType_ = BrushType::Replace;
    Ref<Sprite> target_;
    bool antiAliasingBrush_ = false;
    std::string programName_;
};

}  // namespace pearl
