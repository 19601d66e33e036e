#pragma once

#include <cstdint>
#include <functional>
#include <map>
#include <optional>
#include <vector>

#include "engine/render/FrameKeeper.h"
#include "engine/render/FrameNotes.h"
#include "engine/render/Image.h"
#include "engine/render/Quad.h"
#include "engine/render/RenderTarget.h"
#include "engine/render/ShaderProgram.h"

namespace pearl {

/// Draws quads in the order given, in as few GL calls as it can, to the screen or into a target.
class Renderer final : private FrameNotes {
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
    /// `beginFrame` that is still put off is drawn here, whole or in runs of tiles, unless it would draw just what the
    /// last one drawn did.
    bool finishScreen(const Rect& viewport, Size window);
    /// The next frame is drawn, as when the window has lost what it showed.
    void forgetScreen() { frames_.forget(); }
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
    /// Keeps `drawing` to the end of the pass, lower orders first.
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
    class Replayer;

    struct Vertex {
        Vec2 position;
        Vec2 uv;
        Color tint;
    };

    /// What a pass has to do with the frames that are kept.
    enum class Keeping : std::uint8_t {
        None,
        /// A screen pass of a kept frame: what it draws is recorded, and drawn unless the frame is put off.
        Recorded,
        /// Draws a kept frame again.
        Replayed,
    };

    struct Pass {
        Ref<RenderTarget> target{};
        Rect viewport{};
        Size size{};
        bool unseen = false;
        /// Draws nothing, and notes the mipmaps that drawing would build.
        bool rehearsal = false;
        Keeping keeping = Keeping::None;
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

    struct Batch {
        Ref<Texture> texture;
        Ref<ShaderProgram> program;
        Blend blend;
        bool shrunk = false;
    };

    /// Before a texture or program that was drawn in that frame changes. A frame being put off that shows it is drawn
    /// so far at once, and the rest of it as it comes.
    void onChanging(std::uint64_t shownInFrame) override;
    /// For a texture that is given its pixels, its mipmaps or its first filtering while the frame is drawn.
    void onFirstDrawing() override;
    /// Whether the current pass records its drawings and puts them off.
    bool isPutOff() const;
    /// Whether the pass draws over what the screen keeps, outside the frame's record.
    bool drawsOverScreen() const;
    void record(const std::vector<KeptDrawing>& drawings);
    KeptDrawing kept(const Quad& quad, KeptDrawing::Kind kind);
    /// Draws what the frame has put off, and the rest of it as it comes.
    void drawPutOff();
    /// The frame is not recorded whole, so the next one is drawn.
    void stopRecording();
    /// Draws the kept frame into the screen as it would have been drawn as it came; only inside `tiles`, when they are
    /// given.
    void drawKept(const std::optional<Rect>& tiles = std::nullopt);
    /// Copies the screen's target to the window.
    void present(const Rect& viewport, Size window);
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
    /// The mask of an outermost `drawMasked`, as the frame's record has it; none where it is not recorded.
    std::optional<MaskDrawing> recordMaskInFrame(const std::function<void()>& mask, float threshold);
    void drawInnerMask(const std::function<void()>& mask, float threshold, const std::function<void()>& content);
    void endOutermostMask();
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
    /// What `drawAside` draws into.
    Ref<RenderTarget> aside_;
    bool drawingAside_ = false;
    FrameKeeper frames_;
    unsigned int indices_ = 0;
    int context_ = 0;
    bool software_ = false;
    bool keepsScreen_ = false;
    bool intoWindow_ = false;
};

}  // namespace pearl
