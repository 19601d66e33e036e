#pragma once

#include <cstdint>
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
    /// So with it pictures are kept as BGRA, and the screen is drawn into a target and then copied to the window,
    /// unless it is drawn straight into the window.
    bool isSoftware() const { return software_; }

    /// `visible` design units fill `viewport`, which is in pixels of the window.
    void beginScreen(const Rect& viewport, Size visible);
    /// Where the screen is drawn into a target, makes that target for a viewport of that many pixels, so that the
    /// first frame does not have to.
    void readyScreen(Size pixels);
    /// A screen pass that draws nothing, for frames that nobody looks at. Targets are still drawn into.
    void beginUnseenScreen();
    /// Passes nest. One design unit is one pixel of the target; scissor and stencil start afresh.
    void beginTarget(RenderTarget* target);
    void endPass();
    /// Where screens are kept, the screen passes from now until `finishScreen` record what they draw, and put it off
    /// while it is what the last frame drawn drew.
    void beginFrame();
    /// Goes through `drawing` as a pass would draw it in which `visible` design units fill `pixels`, but draws nothing:
    /// it notes the pictures that would be sampled through mipmaps that are not built yet. Targets drawn into on the
    /// way are left alone too. Mipmaps come out the same whenever they are built, so building them ahead changes
    /// nothing that is shown, and spares the frame that first draws the pictures.
    void rehearse(Size pixels, Size visible, const std::function<void()>& drawing);
    /// Builds the noted mipmaps, about a frame's share of them. Outside any pass.
    void buildNotedMipmaps();
    bool hasNotedMipmaps() const { return !notedMipmaps_.empty(); }
    /// After a frame's last screen pass: makes sure that the frame is in the window, which has that many pixels.
    /// Returns false when the window shows that frame already, and so needs no presenting: a frame begun with
    /// `beginFrame` is drawn here, whole, unless it would draw just what the last one drawn did.
    bool finishScreen(const Rect& viewport, Size window);
    /// The next frame is drawn, as when the window has lost what it showed.
    void forgetScreen() { last_.valid = false; }
    /// Whether frames that show nothing new are left undrawn. Where the screen is the window itself, every frame is
    /// drawn.
    bool keepsScreen() const { return keepsScreen_; }
    /// From the next `open`, the screen is drawn straight into the window also under software GL, as it is on a driver
    /// that takes no short cut, and so every frame is drawn whole. It holds until it is changed.
    void drawScreenIntoWindow(bool intoWindow) { intoWindow_ = intoWindow; }
    /// Lets `drawing` draw its screen passes as they come, as a frame is drawn whole, into a picture of their own, and
    /// returns that picture. The screen, and what it keeps, are left alone. Empty where screens are not kept.
    Image drawAside(const std::function<void()>& drawing);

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
    /// The pixels of the current pass; in a screen pass that puts its drawings off, those of the last frame drawn.
    Image readPixels();
    /// The pixels of `viewport` in the window, as the last frame presented left them. Outside any pass.
    Image readWindow(const Rect& viewport);
    /// Reads and resets GL's error flag; 0 when there is no error.
    unsigned int takeGlError();

private:
    friend class ShaderProgram;
    friend class Texture;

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
        /// Its drawings are recorded in `frame_`.
        bool recorded = false;
        /// And not drawn yet.
        bool deferred = false;
        /// Draws nothing, and notes the mipmaps that drawing would build.
        bool rehearsal = false;
        std::optional<Rect> scissor{};
        /// While a kept frame is drawn in part: the tiles drawn, in pixels. Nothing outside them is drawn.
        std::optional<Rect> tiles{};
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
        /// Those of the quads' pictures, which may have changed since. No other texture has had them.
        std::vector<std::uint64_t> revisions;
        float threshold = 0;
        std::optional<Rect> scissor;

        bool holds(const KeptMask& other) const;
    };

    /// One drawing of a frame's screen passes, with all that decides its pixels. What lies between a `StartMask` and
    /// its first drawing of another kind is the mask.
    struct Kept {
        enum class Kind : std::uint8_t { Draw, Clear, Flush, StartMask, MaskQuad, EndMask };

        bool operator==(const Kept&) const = default;
        /// Where it may draw, in the units of its pass.
        Rect reach() const;

        Kind kind = Kind::Draw;
        /// As given.
        Quad quad{};
        std::uint64_t pictureRevision = 0;
        std::uint64_t programRevision = 0;
        Color color{};
        float threshold = 0;
        std::optional<Rect> scissor{};
    };

    struct Frame {
        std::vector<Kept> drawings;
        /// What is drawn stays until it has been drawn.
        std::vector<Ref<Object>> held;
        Rect viewport{};
        Size size{};
        /// Recorded whole; of the last frame drawn, also that the screen still shows it.
        bool valid = false;
    };

    struct Batch {
        Ref<Texture> texture;
        Ref<ShaderProgram> program;
        Blend blend;
        bool shrunk = false;
    };

    /// A value that no revision of a texture or program has had before.
    static std::uint64_t nextRevision();
    /// Before a texture or program that was drawn in that frame changes. A frame being kept that shows it is drawn so
    /// far at once, and the rest of it as it comes.
    void noteChange(std::uint64_t shownInFrame);
    /// For a texture that is given its pixels, its mipmaps or its first filtering while it is drawn. Software GL draws
    /// such a frame a shade otherwise than it does when the frame is drawn again, so the next frame is drawn.
    void noteFirstDrawing();
    /// Whether the pass draws over what the screen keeps, outside the frame's record.
    bool drawsOverScreen() const;
    Kept kept(const Quad& quad, Kept::Kind kind);
    void hold(Object* object);
    void record(const std::vector<Kept>& drawings);
    /// Draws what the frame has deferred, and the rest of it as it comes.
    void drawDeferred();
    /// The frame is not recorded whole, so the next one is drawn.
    void stopRecording();
    /// Draws the kept drawings into `target` as they would have been drawn as they came; only inside `tiles`, when
    /// they are given.
    void drawKept(RenderTarget* target, const std::optional<Rect>& tiles = std::nullopt);
    /// The runs of tiles, in pixels of the screen, that the frame being finished needs drawn over the last one to come
    /// out as it does whole. None when it is to be drawn whole.
    std::vector<Rect> runsToDraw() const;
    std::optional<std::vector<Rect>> changedTiles(const AffineTransform& toScreen, const Rect& screen) const;
    static AffineTransform toPixels(const Pass& pass);
    Image readTarget(RenderTarget* target);
    void beginPass(Pass pass);
    bool isDrawing() const { return !passes_.empty() && !passes_.back().unseen; }
    Quad withoutMargins(Quad quad) const;
    /// The upright bounds of what would show of the quad, in the pass's coordinates.
    Rect shownPartOf(const Quad& quad) const;
    void addInk(const Rect& area);
    bool fillsPass(const Quad& quad) const;
    /// Makes `target` anew unless it has that many pixels; returns whether it did.
    static bool fit(Ref<RenderTarget>& target, Size pixels);
    /// Sets every pixel of the pass inside its clip to `color`, which is not premultiplied.
    void fill(Color color);
    /// Whether the quad's picture is so shrunk that it is drawn through mipmaps. Near the threshold, it is drawn as it
    /// was last time.
    bool isShrunk(const Quad& quad) const;
    void noteMipmaps(const Quad& quad);
    ShaderProgram* programFor(const Quad& quad) const;
    void selectBatch(const Quad& quad);
    void bindPass();
    void applyClipping();
    /// Hands the queued quads to GL, leaving the record alone.
    void drawBatch();
    void changeMask(const std::function<void()>& mask, float threshold, int step);
    /// With the mask's drawing, where it has been recorded already.
    void startMasking(const std::function<void()>& mask, float threshold, MaskDrawing* recorded = nullptr);
    MaskDrawing recordMask(const std::function<void()>& mask);
    bool spoilsRecording();

    std::vector<Pass> passes_;
    std::vector<Vertex> vertices_;
    Batch batch_;
    MaskDrawing* recording_ = nullptr;
    std::vector<KeptMask> keptMasks_;
    std::vector<Weak<Texture>> notedMipmaps_;
    Ref<ShaderProgram> plain_;
    Ref<ShaderProgram> tinted_;
    Ref<ShaderProgram> flat_;
    Ref<ShaderProgram> mask_;
    Ref<Texture> white_;
    /// Stands in for the window under software GL.
    Ref<RenderTarget> screen_;
    Frame frame_;
    Frame last_;
    /// What `drawAside` draws into.
    Ref<RenderTarget> aside_;
    bool drawingAside_ = false;
    /// Between `beginFrame` and `finishScreen`.
    bool keepingFrame_ = false;
    /// Until the frame is found to differ from the last one drawn.
    bool deferring_ = false;
    /// The last frame showed nothing new, so the one being drawn began deferred: putting off a frame that differs in
    /// the end keeps software GL waiting, and a frame that changes is mostly followed by another that does.
    bool stillFrames_ = false;
    /// The last frame changed only in part, so the one being drawn is put off until its end, to be drawn in part.
    bool partFrames_ = false;
    bool replaying_ = false;
    bool drewFirstTime_ = false;
    /// Counts frames, for what they show.
    std::uint64_t frameNumber_ = 1;
    unsigned int indices_ = 0;
    int context_ = 0;
    bool software_ = false;
    bool keepsScreen_ = false;
    bool intoWindow_ = false;
};

}  // namespace pearl
