#include "engine/render/Renderer.h"

#include <GLES2/gl2.h>

#include <algorithm>
#include <array>
#include <cmath>

#include "engine/core/Format.h"
#include "engine/core/Log.h"
#include "engine/render/FrameReplay.h"
#include "engine/render/StockShaders.h"

namespace pearl {
namespace {

constexpr std::size_t kCorners = 4;
constexpr std::array<GLushort, 6> kTwoTriangles{0, 1, 2, 2, 1, 3};
constexpr std::size_t kQuadsInBatch = 4096;

/// Below this many pixels to a pixel of the picture, plain smoothing starts to skip detail.
constexpr float kShrunkScale = 0.58f;
/// A picture changes its way of smoothing only once its scale is this share past the threshold. Rounding moves the
/// scale of a turned picture by some millionths from frame to frame, and one drawn at a steady scale near the threshold
/// would switch between the two ways, which differ plainly, as it turns.
constexpr float kShrunkMargin = 1e-4f;

/// How many pixels beyond its ink a picture may still show when it is smoothed, and when it is drawn through mipmaps.
constexpr float kSmoothingBlur = 2;
constexpr float kMipmapBlur = 16;
/// How many pixels of noted mipmaps are built in one frame: some three milliseconds with software GL.
constexpr long kMipmapPixelsPerFrame = 1 << 18;

bool glSays(GLenum question, std::string_view part) {
    const auto* answer = reinterpret_cast<const char*>(glGetString(question));
    return answer && contains(answer, part);
}

int pixel(float coordinate) {
    return static_cast<int>(std::lround(coordinate));
}

/// Between which shares of a stretch it lies from `low` to `high`. Its length may be negative.
std::pair<float, float> overlap(float start, float length, float low, float high) {
    if (length == 0) return {0, 1};
    return std::minmax(
        {std::clamp((low - start) / length, 0.0f, 1.0f), std::clamp((high - start) / length, 0.0f, 1.0f)});
}

void setEnabled(GLenum capability, bool enabled) {
    (enabled ? glEnable : glDisable)(capability);
}

GLenum toGl(Blend::Factor factor) {
    switch (factor) {
        case Blend::Factor::Zero: return GL_ZERO;
        case Blend::Factor::One: return GL_ONE;
        case Blend::Factor::SourceAlpha: return GL_SRC_ALPHA;
        case Blend::Factor::OneMinusSourceAlpha: return GL_ONE_MINUS_SRC_ALPHA;
    }
    return GL_ONE;
}

GLuint bindQuadIndices() {
    std::vector<GLushort> indices;
    for (std::size_t quad = 0; quad < kQuadsInBatch; ++quad) {
        for (const GLushort corner : kTwoTriangles) indices.push_back(static_cast<GLushort>(quad * kCorners + corner));
    }
    GLuint buffer = 0;
    glGenBuffers(1, &buffer);
    glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, buffer);
    const auto bytes = static_cast<GLsizeiptr>(indices.size() * sizeof(GLushort));
    glBufferData(GL_ELEMENT_ARRAY_BUFFER, bytes, indices.data(), GL_STATIC_DRAW);
    return buffer;
}

void turnUpsideDown(Image& image) {
    for (int top = 0, bottom = image.getHeight() - 1; top < bottom; ++top, --bottom) {
        std::swap_ranges(&image.at(0, top), &image.at(0, top) + image.getWidth(), &image.at(0, bottom));
    }
}

}  // namespace

Renderer& Renderer::get() {
    static auto& instance = []() -> Renderer& {
        auto* renderer = new Renderer;
        listen(renderer);
        return *renderer;
    }();
    return instance;
}

void Renderer::open() {
    static int contexts = 0;
    close();
    context_ = ++contexts;
    software_ = glSays(GL_RENDERER, "llvmpipe") && glSays(GL_VERSION, "OpenGL ES 3");
    keepsScreen_ = software_ && !intoWindow_;
    plain_ = ShaderProgram::create(kSpriteVertexShader, kPlainShader);
    tinted_ = ShaderProgram::create(kSpriteVertexShader, kTintedShader);
    flat_ = ShaderProgram::create(kSpriteVertexShader, kFlatShader);
    white_ = make<Texture>(Image(1, 1, kWhite));
    indices_ = bindQuadIndices();
    for (const GLuint attribute : {ShaderProgram::kPosition, ShaderProgram::kUv, ShaderProgram::kTint}) {
        glEnableVertexAttribArray(attribute);
    }
    glDisable(GL_DITHER);
    if (!keepsScreen()) {
        Log::write(Log::Level::Info, {},
                   "The screen is drawn straight into the window, so every frame is drawn whole.");
    }
}

void Renderer::close() {
    if (!isOpen()) return;
    glDeleteBuffers(1, &indices_);
    const bool intoWindow = intoWindow_;
    *this = Renderer();
    intoWindow_ = intoWindow;
}

void Renderer::beginScreen(const Rect& viewport, Size visible) {
    if (!keepsScreen_) return beginPass({.viewport = viewport, .size = visible});
    const Rect whole = Rect::from({}, viewport.size());
    Ref<RenderTarget>& target = drawingAside_ ? aside_ : screen_;
    if (fit(target, viewport.size()) && !drawingAside_) forgetScreen();
    const bool recorded = frames_.isKeeping() && !drawingAside_;
    if (recorded && !frames_.place(whole, visible)) stopRecording();
    beginPass({.target = target,
               .viewport = whole,
               .size = visible,
               .keeping = recorded ? Keeping::Recorded : Keeping::None});
}

void Renderer::readyScreen(Size pixels) {
    if (!keepsScreen_ || !fit(screen_, pixels)) return;
    forgetScreen();
    // Software GL makes its code for copying to the window now, and not in the first frame. What the window is given
    // here is never shown: each frame that is presented is copied whole.
    beginPass({.viewport = Rect::from({}, pixels), .size = pixels});
    bindPass();
    screen_->copyTo(0, 0);
    endPass();
}

bool Renderer::fit(Ref<RenderTarget>& target, Size pixels) {
    if (target && target->getTexture()->getSize() == pixels) return false;
    target = make<RenderTarget>(pixel(pixels.width), pixel(pixels.height));
    return true;
}

void Renderer::beginUnseenScreen() {
    beginPass({.unseen = true});
}

void Renderer::beginTarget(RenderTarget* target) {
    const Size size = target->getTexture()->getSize();
    if (!passes_.empty() && passes_.back().rehearsal) {
        return beginPass({.viewport = Rect::from({}, size), .size = size, .unseen = true, .rehearsal = true});
    }
    beginPass({.target = target, .viewport = Rect::from({}, size), .size = size});
}

void Renderer::rehearse(Size pixels, Size visible, const std::function<void()>& drawing) {
    std::erase_if(notedMipmaps_, [](const Weak<Texture>& texture) { return !texture; });
    beginPass({.viewport = Rect::from({}, pixels), .size = visible, .unseen = true, .rehearsal = true});
    drawing();
    endPass();
}

void Renderer::buildNotedMipmaps() {
    long share = kMipmapPixelsPerFrame;
    while (share > 0 && !notedMipmaps_.empty()) {
        const Ref<Texture> texture = notedMipmaps_.front().get();
        notedMipmaps_.erase(notedMipmaps_.begin());
        if (!texture || texture->mipmapsFresh_) continue;
        share -= static_cast<long>(texture->width_) * texture->height_;
        texture->prepareMipmaps();
    }
}

void Renderer::endPass() {
    while (!passes_.back().postponed.empty()) {
        for (const auto& [order, drawing] : std::exchange(passes_.back().postponed, {})) drawing();
    }
    flush();
    passes_.pop_back();
    batch_ = {};
}

void Renderer::beginFrame() {
    frames_.begin(keepsScreen() && !drawingAside_);
}

bool Renderer::finishScreen(const Rect& viewport, Size window) {
    if (drawingAside_) return false;
    if (!screen_) return true;
    const auto drawPutOff = [this](const std::vector<Rect>& runs) {
        if (runs.empty()) drawKept();
        for (const Rect& run : runs) drawKept(run);
    };
    if (!frames_.finish(drawPutOff)) return false;
    present(viewport, window);
    return true;
}

/// A window's content is undefined once it has been presented, so all of the frame goes there.
void Renderer::present(const Rect& viewport, Size window) {
    beginPass({.viewport = viewport, .size = viewport.size()});
    if (viewport.size() != window) clear(kBlack);
    bindPass();
    screen_->copyTo(pixel(viewport.x), pixel(viewport.y));
    endPass();
}

Image Renderer::drawAside(const std::function<void()>& drawing) {
    if (!keepsScreen()) return {};
    drawingAside_ = true;
    drawing();
    drawingAside_ = false;
    return aside_ ? readTarget(aside_) : Image();
}

void Renderer::draw(const Quad& whole) {
    if (!isDrawing()) {
        if (!passes_.empty() && passes_.back().rehearsal) noteMipmaps(whole);
        return;
    }
    if (whole.texture) whole.texture->awaitPixels();
    if (recording_) return recording_->quads.push_back(whole);
    const Quad quad = withoutMargins(whole);
    const Rect shown = shownPartOf(quad);
    if (shown.width <= 0) return;
    if (passes_.back().keeping == Keeping::Recorded && passes_.back().maskStep == 0) {
        record({kept(whole, KeptDrawing::Kind::Draw)});
        if (isPutOff()) return;
    }
    addInk(shown);
    if (fillsPass(quad)) {
        drawBatch();
        return fill(quad.tint);
    }
    selectBatch(quad);

    const Color tint = quad.tint.premultiplied();
    const Rect& area = quad.area;
    const Rect& part = quad.part;
    vertices_.push_back({quad.transform.apply({area.x, area.top()}), {part.x, part.y}, tint});
    vertices_.push_back({quad.transform.apply({area.x, area.y}), {part.x, part.top()}, tint});
    vertices_.push_back({quad.transform.apply({area.right(), area.top()}), {part.right(), part.y}, tint});
    vertices_.push_back({quad.transform.apply({area.right(), area.y}), {part.right(), part.top()}, tint});
}

void Renderer::drawLast(int order, std::function<void()> drawing) {
    if (!passes_.empty() && !spoilsRecording()) passes_.back().postponed.emplace(order, std::move(drawing));
}

void Renderer::drawInside(const Rect& area, const std::function<void()>& content) {
    if (!isDrawing() || spoilsRecording()) return content();
    flush();
    const std::optional<Rect> outer = passes_.back().scissor;
    passes_.back().scissor = area.intersection(outer.value_or(Rect::from({}, passes_.back().size)));
    content();
    flush();
    passes_.back().scissor = outer;
}

void Renderer::drawMasked(const std::function<void()>& mask, float threshold, const std::function<void()>& content) {
    if (!isDrawing() || spoilsRecording()) return content();
    flush();
    if (passes_.back().maskDepth > 0) return drawInnerMask(mask, threshold, content);
    std::optional<MaskDrawing> drawing = recordMaskInFrame(mask, threshold);
    if (isPutOff()) {
        passes_.back().maskDepth = 1;
    } else {
        startMasking(mask, threshold, drawing ? &*drawing : nullptr);
    }
    content();
    endOutermostMask();
}

/// A mask that is not recorded whole ends the frame's record.
std::optional<Renderer::MaskDrawing> Renderer::recordMaskInFrame(const std::function<void()>& mask, float threshold) {
    if (passes_.back().keeping != Keeping::Recorded) return std::nullopt;
    MaskDrawing drawing = recordMask(mask);
    if (!drawing.complete) {
        stopRecording();
        return std::nullopt;
    }
    std::vector<KeptDrawing> drawings{
        {.kind = KeptDrawing::Kind::StartMask, .threshold = threshold, .scissor = passes_.back().scissor}};
    for (const Quad& quad : drawing.quads) drawings.push_back(kept(quad, KeptDrawing::Kind::MaskQuad));
    record(drawings);
    return drawing;
}

/// A mask inside another one is not recorded, and ends the frame's record.
void Renderer::drawInnerMask(const std::function<void()>& mask, float threshold, const std::function<void()>& content) {
    if (passes_.back().keeping == Keeping::Recorded) stopRecording();
    changeMask(mask, threshold, +1);
    content();
    changeMask(mask, threshold, -1);
}

/// The outermost mask need not be taken back: the next one starts by clearing.
void Renderer::endOutermostMask() {
    flush();
    passes_.back().maskDepth = 0;
    if (passes_.back().keeping == Keeping::Recorded) {
        record({{.kind = KeptDrawing::Kind::EndMask, .scissor = passes_.back().scissor}});
    }
    if (isPutOff()) return;
    if (RenderTarget* target = passes_.back().target) target->detachStencil();
}

void Renderer::clear(Color color) {
    if (!isDrawing() || spoilsRecording()) return;
    if (passes_.back().keeping == Keeping::Recorded) {
        record({{.kind = KeptDrawing::Kind::Clear, .color = color, .scissor = passes_.back().scissor}});
        if (isPutOff()) return;
    }
    flush();
    fill(color);

    const Pass& pass = passes_.back();
    if (color != kTransparent) {
        addInk(Rect::from({}, pass.size));
    } else if (pass.target && !pass.scissor) {
        pass.target->getTexture()->ink_ = {};
    }
}

/// A flat, opaque quad over all of a target comes out as a clear to its colour, which software GL does a tile at a time
/// without shading a pixel.
bool Renderer::fillsPass(const Quad& quad) const {
    const Pass& pass = passes_.back();
    const AffineTransform& transform = quad.transform;
    const bool replaces = quad.blend == kBlendReplace || quad.blend == kBlendPremultiplied;
    return !quad.texture && !quad.program && quad.tint.a == kOpaque && replaces && pass.target && pass.maskDepth == 0 &&
           transform.isUpright() && transform.boundsOf(quad.area).covers(Rect::from({}, pass.size));
}

void Renderer::fill(Color color) {
    if (drawsOverScreen()) forgetScreen();
    bindPass();
    glClearColor(toShare(color.r), toShare(color.g), toShare(color.b), toShare(color.a));
    glClear(GL_COLOR_BUFFER_BIT);
}

void Renderer::flush() {
    if (!passes_.empty() && passes_.back().keeping == Keeping::Recorded) {
        // Software GL draws a picture a shade otherwise depending on what else its batch holds.
        if (frames_.endsWithDraw()) record({{.kind = KeptDrawing::Kind::Flush, .scissor = passes_.back().scissor}});
        if (isPutOff()) return;
    }
    drawBatch();
}

void Renderer::drawBatch() {
    if (vertices_.empty()) return;
    // Before GL is set up for these quads, since a frame that is put off may have to be drawn first.
    if (RenderTarget* target = passes_.back().target) onChanging(target->getTexture()->shownInFrame_);
    const Pass& pass = passes_.back();
    if (drawsOverScreen()) forgetScreen();
    batch_.program->use(pass.size, pass.target != nullptr);
    batch_.texture->bind(0, batch_.shrunk);
    batch_.texture->drawnShrunk_ = batch_.shrunk;
    bindPass();
    setEnabled(GL_BLEND, batch_.blend != kBlendReplace);
    glBlendFunc(toGl(batch_.blend.source), toGl(batch_.blend.destination));

    const Vertex& first = vertices_.front();
    glVertexAttribPointer(ShaderProgram::kPosition, 2, GL_FLOAT, GL_FALSE, sizeof(Vertex), &first.position);
    glVertexAttribPointer(ShaderProgram::kUv, 2, GL_FLOAT, GL_FALSE, sizeof(Vertex), &first.uv);
    glVertexAttribPointer(ShaderProgram::kTint, 4, GL_UNSIGNED_BYTE, GL_TRUE, sizeof(Vertex), &first.tint);
    const auto indices = static_cast<GLsizei>(vertices_.size() / kCorners * kTwoTriangles.size());
    glDrawElements(GL_TRIANGLES, indices, GL_UNSIGNED_SHORT, nullptr);
    vertices_.clear();
}

void Renderer::finish() {
    flush();
    glFinish();
}

Image Renderer::readPixels() {
    if (!isDrawing()) return {};
    flush();
    bindPass();
    const Rect& area = passes_.back().viewport;
    Image image(pixel(area.width), pixel(area.height));
    glReadPixels(pixel(area.x), pixel(area.y), image.getWidth(), image.getHeight(), GL_RGBA, GL_UNSIGNED_BYTE,
                 image.getPixels().data());
    if (!passes_.back().target && !image.isEmpty()) turnUpsideDown(image);
    return image;
}

Image Renderer::readWindow(const Rect& viewport) {
    beginPass({.viewport = viewport, .size = viewport.size()});
    Image image = readPixels();
    endPass();
    return image;
}

unsigned int Renderer::takeGlError() {
    return isOpen() ? glGetError() : GL_NO_ERROR;
}

void Renderer::onChanging(std::uint64_t shownInFrame) {
    const bool replaying = !passes_.empty() && passes_.back().keeping == Keeping::Replayed;
    if (!replaying && frames_.holdsPutOff(shownInFrame)) drawPutOff();
}

void Renderer::onFirstDrawing() {
    if (passes_.empty()) return;
    const Keeping keeping = passes_.back().keeping;
    if (keeping == Keeping::Replayed || (keeping == Keeping::Recorded && !frames_.isPuttingOff())) {
        frames_.noteFirstDrawing();
    }
}

bool Renderer::isPutOff() const {
    return passes_.back().keeping == Keeping::Recorded && frames_.isPuttingOff();
}

bool Renderer::drawsOverScreen() const {
    const Pass& pass = passes_.back();
    return pass.target.get() == screen_.get() && pass.keeping == Keeping::None;
}

KeptDrawing Renderer::kept(const Quad& quad, KeptDrawing::Kind kind) {
    return frames_.keep(quad, kind, passes_.back().scissor);
}

void Renderer::record(const std::vector<KeptDrawing>& drawings) {
    frames_.record(drawings, passes_.back().size, [this] { drawPutOff(); });
}

/// The quads queued for another pass wait, since they may be about to change a picture that the frame showed before.
void Renderer::drawPutOff() {
    frames_.stopPuttingOff();
    std::vector<Vertex> queued = std::exchange(vertices_, {});
    const Batch batch = std::exchange(batch_, {});
    drawKept();
    vertices_ = std::move(queued);
    batch_ = batch;
}

void Renderer::stopRecording() {
    if (frames_.isPuttingOff()) drawPutOff();
    frames_.stopRecording();
    for (Pass& pass : passes_) {
        if (pass.keeping == Keeping::Recorded) pass.keeping = Keeping::None;
    }
}

/// What a kept frame is drawn again with: the renderer's own calls, in a pass that records nothing.
class Renderer::Replayer final : public FramePainter {
public:
    explicit Replayer(Renderer& renderer) : renderer_(renderer) {}

    void clipTo(const std::optional<Rect>& scissor) override {
        if (renderer_.passes_.back().scissor == scissor) return;
        renderer_.flush();
        renderer_.passes_.back().scissor = scissor;
    }
    void draw(const Quad& quad) override { renderer_.draw(quad); }
    void clear(Color color) override { renderer_.clear(color); }
    void flush() override { renderer_.flush(); }
    void startMask(const std::function<void()>& mask, float threshold) override {
        renderer_.flush();
        renderer_.startMasking(mask, threshold);
    }
    void endMask() override {
        renderer_.flush();
        renderer_.passes_.back().maskDepth = 0;
        renderer_.passes_.back().target->detachStencil();
    }

private:
    Renderer& renderer_;
};

void Renderer::drawKept(const std::optional<Rect>& tiles) {
    const KeptFrame& frame = frames_.frame();
    beginPass({.target = screen_,
               .viewport = frame.viewport,
               .size = frame.size,
               .keeping = Keeping::Replayed,
               .tiles = tiles});
    Replayer replayer(*this);
    replay(frame.drawings, replayer);
    endPass();
}

Image Renderer::readTarget(RenderTarget* target) {
    const Size size = target->getTexture()->getSize();
    beginPass({.target = target, .viewport = Rect::from({}, size), .size = size});
    Image image = readPixels();
    endPass();
    return image;
}

void Renderer::beginPass(Pass pass) {
    spoilsRecording();
    // A frame is drawn again while what was queued is put aside, and adds nothing to the record.
    if (pass.keeping == Keeping::Replayed) {
        drawBatch();
    } else {
        flush();
    }
    pass.unseen = pass.unseen || !plain_ || !tinted_ || !flat_;
    passes_.push_back(std::move(pass));
}

/// Software GL takes as long over a transparent pixel as over any other.
Quad Renderer::withoutMargins(Quad quad) const {
    const bool leavesMarginsAlone = !quad.program && quad.blend.destination != Blend::Factor::Zero &&
                                    quad.blend.destination != Blend::Factor::SourceAlpha;
    if (!quad.texture || !leavesMarginsAlone) return quad;
    const Rect& ink = quad.texture->ink_;
    if (ink.width <= 0) return {};

    const Size size = quad.texture->getSize();
    const float blur = isShrunk(quad) || quad.texture->hasMipmaps() ? kMipmapBlur : kSmoothingBlur;
    const Rect part = quad.part;
    const auto [left, right] = overlap(part.x * size.width, part.width * size.width, ink.x - blur, ink.right() + blur);
    const auto [top, bottom] = overlap(part.y * size.height, part.height * size.height, ink.y - blur, ink.top() + blur);
    const auto share = [](const Rect& rect, const Rect& of) {
        return Rect::from(of.origin() + of.size().at(rect.origin()), {of.width * rect.width, of.height * rect.height});
    };
    quad.part = share({left, top, right - left, bottom - top}, part);
    quad.area = share({left, 1 - bottom, right - left, bottom - top}, quad.area);
    return quad;
}

Rect Renderer::shownPartOf(const Quad& quad) const {
    if (quad.tint.a == 0 && quad.blend == kBlendPremultiplied && !quad.program) return {};
    const Pass& pass = passes_.back();
    return quad.transform.boundsOf(quad.area).intersection(pass.scissor.value_or(Rect::from({}, pass.size)));
}

void Renderer::addInk(const Rect& area) {
    const Pass& pass = passes_.back();
    if (!pass.target) return;
    Rect& ink = pass.target->getTexture()->ink_;
    const Rect fromTop{area.x, pass.size.height - area.top(), area.width, area.height};
    ink = ink.width > 0 ? ink.unitedWith(fromTop) : fromTop;
}

bool Renderer::isShrunk(const Quad& quad) const {
    if (!quad.texture) return false;
    const Pass& pass = passes_.back();
    const AffineTransform& t = quad.transform;
    const Size picture = quad.texture->getSize();
    const float margin = quad.texture->drawnShrunk_ ? 1 + kShrunkMargin : 1 - kShrunkMargin;
    const float zoom = pass.viewport.width / pass.size.width / (kShrunkScale * margin);
    const auto isShrunkAlong = [zoom](Vec2 axis, float length, float pictureLength) {
        return (axis.x * axis.x + axis.y * axis.y) * length * length * zoom * zoom < pictureLength * pictureLength;
    };
    return isShrunkAlong({t.a, t.b}, quad.area.width, picture.width * quad.part.width) &&
           isShrunkAlong({t.c, t.d}, quad.area.height, picture.height * quad.part.height);
}

/// A picture that is still on its way to GL is left to its first drawing, which has to wait for it anyway.
void Renderer::noteMipmaps(const Quad& whole) {
    Texture* texture = whole.texture;
    if (!texture || texture->decoding_ || !texture->smooth_ || texture->mipmapsFresh_) return;
    const Quad quad = withoutMargins(whole);
    if (shownPartOf(quad).width <= 0 || !(texture->mipmapped_ || isShrunk(quad))) return;
    if (!std::ranges::count(notedMipmaps_, texture, &Weak<Texture>::get)) notedMipmaps_.emplace_back(texture);
}

ShaderProgram* Renderer::programFor(const Quad& quad) const {
    if (passes_.back().maskStep != 0) return mask_;
    if (quad.program) return quad.program;
    if (!quad.texture) return flat_;
    return quad.tint == kWhite ? plain_ : tinted_;
}

void Renderer::selectBatch(const Quad& quad) {
    Texture* texture = quad.texture ? quad.texture : white_.get();
    ShaderProgram* program = programFor(quad);
    const bool covers = !quad.program && quad.blend == kBlendPremultiplied && quad.tint.a == kOpaque;
    const Blend blend = covers && texture->opaque_ ? kBlendReplace : quad.blend;
    const bool shrunk = isShrunk(quad);

    const bool fits = vertices_.size() < kQuadsInBatch * kCorners && texture == batch_.texture &&
                      program == batch_.program && blend == batch_.blend && shrunk == batch_.shrunk;
    if (fits) return;
    drawBatch();
    batch_ = {texture, program, blend, shrunk};
}

void Renderer::bindPass() {
    const Pass& pass = passes_.back();
    if (pass.target) {
        pass.target->bind();
    } else {
        glBindFramebuffer(GL_FRAMEBUFFER, 0);
    }
    const Rect& area = pass.viewport;
    glViewport(pixel(area.x), pixel(area.y), pixel(area.width), pixel(area.height));
    applyClipping();
}

AffineTransform Renderer::toPixels(const Pass& pass) {
    const Vec2 zoom{pass.viewport.width / pass.size.width, pass.viewport.height / pass.size.height};
    return pass.target ? AffineTransform::placing({0, pass.viewport.height}, {}, {zoom.x, -zoom.y})
                       : AffineTransform::placing(pass.viewport.origin(), {}, zoom);
}

void Renderer::applyClipping() {
    const Pass& pass = passes_.back();
    setEnabled(GL_SCISSOR_TEST, pass.scissor || pass.tiles);
    if (pass.scissor || pass.tiles) {
        const auto inWholePixels = [](const Rect& area) {
            const auto left = static_cast<float>(pixel(area.x)), bottom = static_cast<float>(pixel(area.y));
            return Rect{left, bottom, static_cast<float>(pixel(area.right())) - left,
                        static_cast<float>(pixel(area.top())) - bottom};
        };
        Rect area = pass.scissor ? inWholePixels(toPixels(pass).boundsOf(*pass.scissor)) : *pass.tiles;
        if (pass.scissor && pass.tiles) area = area.intersection(*pass.tiles);
        glScissor(pixel(area.x), pixel(area.y), std::max(pixel(area.width), 0), std::max(pixel(area.height), 0));
    }

    // A pixel's stencil value counts the masks that it lies inside.
    const bool changesMask = pass.maskStep != 0;
    setEnabled(GL_STENCIL_TEST, changesMask || pass.maskDepth > 0);
    glColorMask(!changesMask, !changesMask, !changesMask, !changesMask);
    glStencilFunc(GL_EQUAL, pass.maskDepth, 0xff);
    glStencilOp(GL_KEEP, GL_KEEP, pass.maskStep > 0 ? GL_INCR : changesMask ? GL_DECR : GL_KEEP);
}

void Renderer::changeMask(const std::function<void()>& mask, float threshold, int step) {
    drawBatch();
    if (!mask_) mask_ = ShaderProgram::create(kSpriteVertexShader, kMaskShader);
    mask_->setUniform("threshold", threshold);
    passes_.back().maskStep = step;
    mask();
    drawBatch();
    passes_.back().maskStep = 0;
    passes_.back().maskDepth += step;
}

/// Drawing a mask takes software GL off its short cut for every pixel that the mask covers, and the stencil buffer of a
/// target keeps what it held in the frame before. So an outermost mask that is drawn as before, from the same
/// pictures, into the same part of the same target, is not drawn again. The stencil is changed nowhere else, and a
/// nested mask takes its own step back before the outermost one ends. Software GL draws a frame that finds its mask
/// kept up to 3 of 255 otherwise than the very same frame that draws the mask anew, and not only about the mask; each
/// is the frame drawn whole. A frame whose mask differs from the one that the screen keeps is drawn whole, and the
/// next is not drawn in part over it.
void Renderer::startMasking(const std::function<void()>& mask, float threshold, MaskDrawing* recorded) {
    RenderTarget* target = passes_.back().target;
    std::optional<KeptMask> drawn;
    if (target) {
        MaskDrawing drawing = recorded ? std::move(*recorded) : recordMask(mask);
        if (drawing.complete) {
            drawn.emplace();
            drawn->target = target;
            drawn->quads = std::move(drawing.quads);
            drawn->threshold = threshold;
            drawn->scissor = passes_.back().scissor;
            for (const Quad& quad : drawn->quads) {
                drawn->revisions.push_back(quad.texture ? quad.texture->revision_ : 0);
            }
        }
    }
    bindPass();
    if (target) target->attachStencil();

    const auto kept = std::ranges::find(keptMasks_, target, [](const KeptMask& held) { return held.target.get(); });
    if (drawn && kept != keptMasks_.end() && kept->holds(*drawn)) {
        for (const Quad& quad : drawn->quads) {
            if (const Rect shown = shownPartOf(withoutMargins(quad)); shown.width > 0) addInk(shown);
        }
        passes_.back().maskDepth = 1;
        return;
    }
    std::erase_if(keptMasks_, [target](const KeptMask& held) { return !held.target || held.target == target; });
    glClear(GL_STENCIL_BUFFER_BIT);
    if (!drawn) return changeMask(mask, threshold, +1);
    const auto drawAgain = [&] {
        for (const Quad& quad : drawn->quads) draw(quad);
    };
    changeMask(drawAgain, threshold, +1);
    keptMasks_.push_back(*std::move(drawn));
}

Renderer::MaskDrawing Renderer::recordMask(const std::function<void()>& mask) {
    MaskDrawing drawing;
    recording_ = &drawing;
    mask();
    recording_ = nullptr;
    return drawing;
}

/// While a mask is being recorded, anything but a quad makes it one to draw as it comes, and does nothing yet.
bool Renderer::spoilsRecording() {
    if (!recording_) return false;
    recording_->complete = false;
    return true;
}

bool Renderer::KeptMask::holds(const KeptMask& other) const {
    return target == other.target && quads == other.quads && revisions == other.revisions &&
           threshold == other.threshold && scissor == other.scissor;
}

}  // namespace pearl
