#include "engine/render/FrameKeeper.h"

#include <algorithm>

#include "engine/render/ShaderProgram.h"
#include "engine/render/TileRuns.h"

namespace pearl {

void FrameKeeper::begin(bool keep) {
    keeping_ = keep;
    puttingOff_ = keep && (stillFrames_ || partFrames_);
    asBefore_ = true;
    frame_.drawings.clear();
    frame_.held.clear();
    frame_.valid = true;
}

bool FrameKeeper::place(const Rect& viewport, Size size) {
    if (frame_.drawings.empty()) {
        frame_.viewport = viewport;
        frame_.size = size;
        if (last_.viewport != viewport || last_.size != size) forget();
    }
    return frame_.viewport == viewport && frame_.size == size;
}

KeptDrawing FrameKeeper::keep(const Quad& quad, KeptDrawing::Kind kind, const std::optional<Rect>& scissor) {
    KeptDrawing drawing{.kind = kind, .quad = quad, .scissor = scissor};
    if (Texture* texture = quad.texture) {
        drawing.pictureRevision = texture->revision_;
        texture->shownInFrame_ = frameNumber_;
        hold(texture);
    }
    if (ShaderProgram* program = quad.program) {
        drawing.programRevision = program->getRevision();
        program->shownInFrame_ = frameNumber_;
        hold(program);
        for (const auto& [name, uniform] : program->uniforms_) {
            const auto* picture = std::get_if<Weak<Texture>>(&uniform.value);
            if (!picture || !*picture) continue;
            (*picture)->shownInFrame_ = frameNumber_;
            hold(picture->get());
        }
    }
    return drawing;
}

void FrameKeeper::hold(Object* object) {
    if (frame_.held.empty() || frame_.held.back() != object) frame_.held.emplace_back(object);
}

/// While the frame is put off, drawings that the last frame drawn did not have in that place make it be drawn so far,
/// and from then on as it comes; where the frame is put off to be drawn in part, only those that cannot be.
void FrameKeeper::record(const std::vector<KeptDrawing>& drawings, Size passSize,
                         const std::function<void()>& drawSoFar) {
    const std::size_t start = frame_.drawings.size();
    const bool asBefore = last_.valid && start + drawings.size() <= last_.drawings.size() &&
                          std::equal(drawings.begin(), drawings.end(), last_.drawings.begin() + start);
    asBefore_ = asBefore_ && asBefore;
    const auto changesTheScreen = [whole = Rect::from({}, passSize)](const KeptDrawing& drawing) {
        return drawing.kind != KeptDrawing::Kind::Draw || drawing.reach().covers(whole);
    };
    if (puttingOff_ && !asBefore && (!partFrames_ || std::ranges::any_of(drawings, changesTheScreen))) drawSoFar();
    frame_.drawings.insert(frame_.drawings.end(), drawings.begin(), drawings.end());
}

bool FrameKeeper::endsWithDraw() const {
    return !frame_.drawings.empty() && frame_.drawings.back().kind == KeptDrawing::Kind::Draw;
}

/// The screen shows the frame already when it still shows the last frame drawn, which drew just these drawings with
/// the same revisions, and no picture met GL for the first time. A still frame that a changing picture made draw after
/// all is shown as one that differs.
bool FrameKeeper::isUnchanged() const {
    if (!last_.valid || drewFirstTime_) return false;
    if (stillFrames_ && !puttingOff_) return false;
    return asBefore_ && frame_.drawings.size() == last_.drawings.size();
}

bool FrameKeeper::finish(const std::function<void(const std::vector<Rect>& runs)>& drawPutOff) {
    ++frameNumber_;
    if (!std::exchange(keeping_, false)) {
        // Drawn as it came, or not in a frame at all.
        frame_ = {};
        last_ = {};
        drewFirstTime_ = false;
        stillFrames_ = false;
        partFrames_ = false;
        return true;
    }
    const bool unchanged = isUnchanged();
    const std::vector<Rect> runs = unchanged ? std::vector<Rect>{} : runsToDraw(last_, frame_);
    if (std::exchange(puttingOff_, false) && !unchanged) drawPutOff(runs);
    stillFrames_ = unchanged;
    partFrames_ = !runs.empty();
    if (!unchanged) {
        std::swap(frame_, last_);
        last_.valid = last_.valid && !drewFirstTime_;
    }
    drewFirstTime_ = false;
    // Its room serves the next frame.
    frame_.drawings.clear();
    frame_.held.clear();
    last_.held.clear();
    return !unchanged;
}

}  // namespace pearl
