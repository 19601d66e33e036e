#pragma once

#include <functional>
#include <map>
#include <optional>
#include <vector>

#include "engine/render/Blend.h"
#include "engine/render/Image.h"
#include "engine/render/RenderTarget.h"
#include "engine/render/ShaderProgram.h"

namespace pearl {

/// One rectangle to draw.
struct Quad {
    AffineTransform transform{};
    /// Where it lies before the transform.
    Rect area{};
    /// Null for a flat colour.
    Texture* texture = nullptr;
    /// The part of the picture, in shares from its top left. A negative extent mirrors it.
    Rect part{0, 0, 1, 1};
    /// Not premultiplied.
    Color tint = kWhite;
    Blend blend{};
    /// Null for the stock program.
    ShaderProgram* program = nullptr;

    bool operator==(const Quad&) const = default;
};

/// Draws quads in the order given, in as few GL calls as it can, to the screen or into a target.
class Renderer final {
public:
    static Renderer& get();

    /// Needs a current GL context. Textures and programs that outlive `close` are harmless but useless.
    void open();
    void close();
    bool isOpen() const { return context_ != 0; }
    /// Differs each time the renderer is opened, and is 0 while it is closed. A GL name holds in one context only.
    int getContext() const { return context_; }

    /// Whether GL is Mesa's software driver. That draws upright rectangles some six times as fast by a short cut, which
    /// needs BGRA pixels on both sides, no mipmaps, no depth or stencil buffer, and a plain shader of high precision.
    /// So with it pictures are kept as BGRA, and the screen is drawn into a target and then copied to the window.
    bool isSoftware() const { return software_; }

    /// `visible` design units fill `viewport`, which is in pixels of the window.
    void beginScreen(const Rect& viewport, Size visible);
    /// A screen pass that draws nothing, for frames that nobody looks at. Targets are still drawn into.
    void beginUnseenScreen();
    /// Passes nest. One design unit is one pixel of the target; scissor and stencil start afresh.
    void beginTarget(RenderTarget* target);
    void endPass();
    /// After a frame's last screen pass: makes sure that the frame is in the window, which has that many pixels.
    void finishScreen(const Rect& viewport, Size window);

    void draw(const Quad& quad);
    /// Puts `drawing` off until the end of the pass, lower orders first.
    void drawLast(int order, std::function<void()> drawing);
    /// Draws `content` only inside `area`, which is in the pass's coordinates, and inside any outer such area.
    void drawInside(const Rect& area, const std::function<void()>& content);
    /// Draws `content` only where `mask` draws pixels of an alpha above `threshold`.
    void drawMasked(const std::function<void()>& mask, float threshold, const std::function<void()>& content);
    void clear(Color color);

    /// Hands the queued quads to GL without waiting for them.
    void flush();
    /// Waits until GL has drawn everything.
    void finish();
    /// The pixels of the current pass.
    Image readPixels();
    /// Reads and resets GL's error flag; 0 when there is no error.
    unsigned int takeGlError();

private:
    struct Vertex {
        Vec2 position;
        Vec2 uv;
        Color tint;
    };

    struct Pass {
        Ref<RenderTarget> target{};
        Rect viewport{};
        Size size{};
        bool unseen = false;
        std::optional<Rect> scissor{};
        int maskDepth = 0;
        int maskStep = 0;
        std::multimap<int, std::function<void()>> postponed{};
    };

    /// The quads of a mask, as given. One that draws anything else is not complete, and is drawn as it comes.
    struct MaskDrawing {
        std::vector<Quad> quads;
        bool complete = true;
    };

    /// What the stencil buffer of a target holds since an earlier frame.
    struct KeptMask {
        Weak<RenderTarget> target;
        std::vector<Quad> quads;
        /// Those of the quads' pictures, which may have changed since.
        std::vector<Weak<Texture>> textures;
        std::vector<int> revisions;
        float threshold = 0;
        std::optional<Rect> scissor;

        bool holds(const KeptMask& other) const;
    };

    struct Batch {
        Ref<Texture> texture;
        Ref<ShaderProgram> program;
        Blend blend;
        bool shrunk = false;
    };

    void beginPass(Pass pass);
    bool isDrawing() const { return !passes_.empty() && !passes_.back().unseen; }
    Quad withoutMargins(Quad quad) const;
    /// The upright bounds of what would show of the quad, in the pass's coordinates.
    Rect shownPartOf(const Quad& quad) const;
    void addInk(const Rect& area);
    bool isShrunk(const Quad& quad) const;
    ShaderProgram* programFor(const Quad& quad) const;
    void selectBatch(const Quad& quad);
    void bindPass();
    void applyClipping();
    void changeMask(const std::function<void()>& mask, float threshold, int step);
    void startMasking(const std::function<void()>& mask, float threshold);
    MaskDrawing recordMask(const std::function<void()>& mask);
    bool spoilsRecording();

    std::vector<Pass> passes_;
    std::vector<Vertex> vertices_;
    Batch batch_;
    MaskDrawing* recording_ = nullptr;
    std::vector<KeptMask> keptMasks_;
    Ref<ShaderProgram> plain_;
    Ref<ShaderProgram> tinted_;
    Ref<ShaderProgram> flat_;
    Ref<ShaderProgram> mask_;
    Ref<Texture> white_;
    /// Stands in for the window under software GL.
    Ref<RenderTarget> screen_;
    unsigned int indices_ = 0;
    int context_ = 0;
    bool software_ = false;
};

}  // namespace pearl
