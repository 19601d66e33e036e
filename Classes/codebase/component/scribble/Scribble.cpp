/*
 * Stamps a brush sprite into a canvas, taking the colour from a target at the same place. Settings
 * reach the shader as uniforms of a program that belongs to one painter, while the brush picture
 * and the blend sit on the brush sprite. The shader therefore has to be installed before anything
 * else is set, as `setUniform` drops its value while the brush has no program. The `paint`
 * overloads all end in the one that takes a list, which turns world points into canvas points and
 * calls `stamp` for each that lies inside.
 */
#include "Classes/codebase/component/scribble/Scribble.h"

#include "Classes/codebase/component/scribble/ScribbleUtil.h"
#include "engine/core/Log.h"
#include "engine/input/Events.h"
#include "engine/scene/RenderTexture.h"

namespace pearl {
namespace {

// A brush 40 wide at scale 1 is thus stamped every 10 pixels along a stroke.
constexpr float kStampsPerBrushWidth = 4;

/// What every painter's shader starts with.
constexpr const char* kBrushPrelude = R"(
precision highp float;
precision highp sampler2D;
uniform sampler2D s_texture_brush;
uniform sampler2D s_texture_target;
uniform vec2 v_texSize_brush;
uniform vec2 v_texSize_target;
uniform vec2 v_texCoord_target;
uniform vec4 v_color_target;
uniform int v_taret_type_color;
uniform float f_alpha_value_brush;
uniform int anti_aliasing_brush;
uniform int v_solid_brush;
varying vec2 uv;
varying lowp vec4 tint;

// Keeps rounding from deciding between values that are equal.
const float slack = 0.0001;

// In pixels from the top left of the picture that stamps are measured in.
vec2 place() {
    return v_texCoord_target + uv * v_texSize_brush;
}

vec4 targetColor() {
    return v_taret_type_color == 0 ? texture2D(s_texture_target, place() / v_texSize_target) : v_color_target;
}

// How strongly the brush paints here. Where it does not, the fragment is dropped.
float brushWeight() {
    float coverage = texture2D(s_texture_brush, uv).a;
    if (coverage <= f_alpha_value_brush + slack) discard;
    return anti_aliasing_brush == 1 ? coverage : 1.0;
}
)";

// A solid brush lays down the target's colour. One that is not solid writes only an alpha of 1 -
// rate, which `Fade` multiplies into the canvas: at a rate of 0.25 each stamp leaves 0.75 of what
// was there, and two stamps leave about 0.56. Both alpha tests come first, so they also limit
// where the eraser works.
constexpr const char* ScribbleShader_frag = R"(
uniform float f_alpha_value_target;
uniform float v_solid_rate;

void main() {
    float weight = brushWeight();
    vec4 color = targetColor();
    if (color.a < f_alpha_value_target - slack) discard;
    gl_FragColor = v_solid_brush != 0 ? color * tint * weight : vec4(0.0, 0.0, 0.0, 1.0 - v_solid_rate);
}
)";

}  // namespace

Scribble::~Scribble() {
    // The name is this painter's alone, so nobody could ask for the program again.
    ProgramCache::get().remove(programName_);
}

void Scribble::setBrushShader() {
    installShader(ScribbleShader_frag);
}

// The sprite takes the picture first, because `setPictureUniforms` reads the texture and the size
// back from it. With a null picture the brush has no texture, and `paint` returns before it draws.
void Scribble::setBrush(Texture* picture) {
    brush_->setTexture(picture);
    setPictureUniforms("s_texture_brush", "v_texSize_brush", brush_);
}

// The factors are those of the source, then of the canvas. `Fade` drops the brush's colour and
// scales the canvas by the brush's alpha; `Clear` multiplies both by zero, so a pixel ends empty
// whatever colour the shader gives it.
void Scribble::setBrushType(BrushType type) {
    using enum Blend::Factor;
    brushType_ = type;
    switch (type) {
        // An anti-aliasing brush has edge pixels of partial weight. Written over the canvas as
        // they are, they would leave a half-transparent rim in an opaque picture, so they are
        // blended instead.
        case BrushType::Replace: return brush_->setBlend(antiAliasingBrush_ ? kBlendPremultiplied : kBlendReplace);
        case BrushType::Over: return brush_->setBlend(kBlendPremultiplied);
        case BrushType::StraightOver: return brush_->setBlend({SourceAlpha, OneMinusSourceAlpha});
        case BrushType::Fade: return brush_->setBlend({Zero, SourceAlpha});
        case BrushType::Clear: return brush_->setBlend({Zero, Zero});
    }
}

void Scribble::setAntiAliasingBrush(bool on) {
    antiAliasingBrush_ = on;
    setUniform("anti_aliasing_brush", on ? 1 : 0);
}

void Scribble::setTarget(Sprite* target) {
    // Textures are compared, not sprites. When they match, the old sprite stays, and stamps go on
    // being measured from its position even if the new one stands elsewhere.
    if (target && target_ && target->getTexture() == target_->getTexture()) return;
    // A sprite without a texture counts as null, so `hasColor` can go by the pointer alone.
    target_ = target && target->getTexture() ? target : nullptr;
    setPictureUniforms("s_texture_target", "v_texSize_target", target_);
}

void Scribble::setTargetSolid(bool solid, float rate) {
    setUniform("v_solid_brush", solid ? 1 : 0);
    setUniform("v_solid_rate", rate);
}

void Scribble::setBrushAlphaTestValue(float value) {
    setAlphaTest("f_alpha_value_brush", value);
}

void Scribble::setTargetAlphaTestValue(float value) {
    setAlphaTest("f_alpha_value_target", value);
}

void Scribble::paint(RenderTexture* canvas, Vec2 point) {
    paint(canvas, std::vector{point});
}

void Scribble::paint(RenderTexture* canvas, Vec2 from, Vec2 to) {
    // A brush 50 wide at scale 0.5 gives 50 / 4 * 0.5 = 6.25, which `interpolate` cuts to strides
    // of 6.
    const float step = brush_->getContentSize().width / kStampsPerBrushWidth * brush_->getScale().x;
    paint(canvas, ScribbleUtil::getInstance()->interpolate(from, to, step));
}

void Scribble::paint(RenderTexture* canvas, const std::vector<Vec2>& points) {
    // `getTarget` and `hasColor` are separate questions because a subclass may measure stamps in
    // one picture and take its colour from elsewhere. With no program, as after a shader that
    // failed to load, nothing is drawn either.
    if (!canvas || !brush_->getTexture() || !brush_->getProgram() || !getTarget() || !hasColor()) return;
    const Sprite* picture = canvas->getSprite();
    // The inverse of the canvas sprite's world transform takes a world point into the picture, so
    // strokes still land under the point when the node is moved, scaled or turned.
    const AffineTransform toPicture = picture->getNodeToWorldTransform().inverse();
    canvas->paint([&] {
        for (const Vec2 point : points) {
            const Vec2 place = toPicture.apply(point);
            // Only the middle of a stamp is tested: one just outside the edge is left out whole,
            // and one just inside may hang over it.
            if (picture->getContentRect().contains(place)) stamp(place);
        }
    });
}

void Scribble::antiAliasing(RenderTexture* canvas) {
    canvas->getTexture()->setSmooth(true);
}

void Scribble::disAntiAliasing(RenderTexture* canvas) {
    canvas->getTexture()->setSmooth(false);
}

void Scribble::removeTargetObserver(RenderTexture* canvas) {
    Events::get().offEvent(canvas, "event_come_to_background");
    Events::get().offEvent(canvas, "event_come_to_foreground");
}

// The program must be on the brush before the calls below, since they write to whichever program
// the brush holds. They give a new program its starting values, so calling this again resets the
// alpha tests and the solid setting.
void Scribble::installShader(const char* fragmentSource) {
    const ScribbleUtil* util = ScribbleUtil::getInstance();
    programName_ = util->createUniqueGLProgramName("kScribbleShaderName", this);
    const std::string source = std::string(kBrushPrelude) + fragmentSource;
    ShaderProgram* program = util->loadGLProgram(kSpriteVertexShader, source, programName_);
    if (!program) return;
    util->setGLProgram(brush_, program);
    // At 0 the two tests differ: a brush pixel of alpha 0 is dropped, because 0 <= 0.0001, while a
    // target pixel of alpha 0 passes, because 0 < -0.0001 is false.
    setBrushAlphaTestValue(0);
    setTargetAlphaTestValue(0);
    setTargetSolid(true, 1);
    // Hands the present picture to the new program, which knows nothing of a brush set earlier.
    setBrush(brush_->getTexture());
}

void Scribble::setUniform(std::string_view name, ShaderProgram::Value value) {
    if (ShaderProgram* program = brush_->getProgram()) program->setUniform(name, std::move(value));
}

void Scribble::setPictureUniforms(std::string_view sampler, std::string_view size, const Sprite* picture) {
    setUniform(sampler, Weak<Texture>(picture ? picture->getTexture() : nullptr));
    // The shader divides by the target's size, so a missing picture counts as 1 by 1 rather than
    // 0.
    setUniform(size, picture ? picture->getContentSize().at({1, 1}) : Vec2{1, 1});
}

// Take a target of 100 by 100 centred at (50, 50), a brush of 20 by 20 and the point (30.6, 40.2).
// The target's corner is (0, 100) and the brush's offset (10, -10), so `exact` is (20.6, 49.8) and
// `whole` (20, 49). The brush then goes to (0 + 20 + 10, 100 - 49 - 10) = (30, 41).
void Scribble::stamp(Vec2 point) {
    // From the target's top left corner to the brush's, with y counted downwards as in the pictures.
    constexpr Vec2 kDownwards{1, -1};
    const Sprite* target = getTarget();
    const Vec2 targetCorner = target->getPosition() - target->getContentSize().center() * kDownwards;
    const Vec2 cornerToMiddle = brush_->getContentSize().center() * kDownwards;
    const Vec2 exact = (point - cornerToMiddle - targetCorner) * kDownwards;
    const Vec2 whole{std::trunc(exact.x), std::trunc(exact.y)};

    // The brush goes to the same whole pixel, or each stamp would lay the target down a little out of place.
    setUniform("v_texCoord_target", whole);
    brush_->setPosition(targetCorner + whole * kDownwards + cornerToMiddle);
    // Drawn only now, as the shader needs this stamp's own `v_texCoord_target`, and the next stamp
    // overwrites it.
    brush_->visit();
}

void Scribble::setAlphaTest(std::string_view uniform, float value) {
    verify(value >= 0 && value <= 1, "Apha value must in [0.0,1.0]");
    setUniform(uniform, value);
}

}  // namespace pearl
