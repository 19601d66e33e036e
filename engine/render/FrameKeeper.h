#pragma once

#include <cstdint>
#include <functional>
#include <vector>

#include "engine/render/KeptFrame.h"

namespace pearl {

/// Records what the screen passes of each frame draw, and puts a frame off while it draws what the last frame drawn
/// drew. At its end it says whether the frame shows anything new, and where a put-off frame is to be drawn.
class FrameKeeper final {
public:
    /// Starts a frame; `keep` says whether its screen passes are to be recorded.
    void begin(bool keep);
    /// Between `begin(true)` and `finish`.
    bool isKeeping() const { return keeping_; }
    /// While the frame is put off its screen passes draw nothing: it is drawn at its end, or so far once it is known to
    /// differ, and then the rest of it as it comes.
    bool isPuttingOff() const { return puttingOff_; }
    /// The frame is drawn from now on as it comes. Whoever calls it draws what is recorded so far.
    void stopPuttingOff() { puttingOff_ = false; }
    /// The frame is not recorded whole, so the next one is drawn.
    void stopRecording() { frame_.valid = false; }
    /// The screen no longer shows the last frame drawn, so the next one is drawn.
    void forget() { last_.valid = false; }

    /// Where a screen pass draws. Returns false when that is not where the frame's first drawings went.
    bool place(const Rect& viewport, Size size);
    /// A drawing as it is recorded, with the revisions of its pictures and program, which are held until it is drawn.
    KeptDrawing keep(const Quad& quad, KeptDrawing::Kind kind, const std::optional<Rect>& scissor);
    /// Adds drawings of a pass of `passSize` to the record. When they make the put-off frame be drawn, calls
    /// `drawSoFar` first.
    void record(const std::vector<KeptDrawing>& drawings, Size passSize, const std::function<void()>& drawSoFar);
    bool endsWithDraw() const;
    /// Whether a picture or program last drawn in the frame numbered `shownInFrame` must not change before the frame,
    /// put off, is drawn so far.
    bool holdsPutOff(std::uint64_t shownInFrame) const { return puttingOff_ && shownInFrame == frameNumber_; }
    /// A picture met GL for the first time while the frame was drawn. Software GL draws such a frame a shade otherwise
    /// than it does when the frame is drawn again, so the next frame is drawn.
    void noteFirstDrawing() { drewFirstTime_ = true; }
    const KeptFrame& frame() const { return frame_; }

    /// Ends the frame. When it is put off and shows something new, calls `drawPutOff` with the runs of tiles, in pixels
    /// of the screen, to draw it in over the last one; with none to draw it whole. Returns whether the screen shows
    /// something new.
    bool finish(const std::function<void(const std::vector<Rect>& runs)>& drawPutOff);

private:
    bool isUnchanged() const;
    void hold(Object* object);

    KeptFrame frame_;
    KeptFrame last_;
    bool keeping_ = false;
    bool puttingOff_ = false;
    /// Each drawing recorded so far is where the last frame drawn had it.
    bool asBefore_ = false;
    /// The last frame showed nothing new, so the one being drawn began put off: putting off a frame that differs in
    /// the end keeps software GL waiting, and a frame that changes is mostly followed by another that does.
    bool stillFrames_ = false;
    /// The last frame changed only in part, so the one being drawn is put off until its end, to be drawn in part.
    bool partFrames_ = false;
    bool drewFirstTime_ = false;
    /// Counts frames, for what they show.
    std::uint64_t frameNumber_ = 1;
};

}  // namespace pearl
