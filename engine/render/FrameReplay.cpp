/*
 * Walks the kept drawings in order and turns each back into a painter's call, gathering the quads
 * that follow a mask's start into the callback that `startMask` takes.
 */
#include "engine/render/FrameReplay.h"

namespace pearl {

void replay(const std::vector<KeptDrawing>& drawings, FramePainter& painter) {
    using Kind = KeptDrawing::Kind;
    for (std::size_t next = 0; next < drawings.size();) {
        const KeptDrawing& drawing = drawings[next++];
        painter.clipTo(drawing.scissor);
        switch (drawing.kind) {
            case Kind::Draw: painter.draw(drawing.quad); break;
            case Kind::Clear: painter.clear(drawing.color); break;
            case Kind::Flush: painter.flush(); break;
            case Kind::StartMask: {
                // With the start at 4 and mask quads at 5 and 6, `first` is 5 and `next` ends at
                // 7, so the loop does not visit those quads again.
                const std::size_t first = next;
                while (next < drawings.size() && drawings[next].kind == Kind::MaskQuad) ++next;
                const auto mask = [&painter, &drawings, first, end = next] {
                    for (std::size_t quad = first; quad < end; ++quad) painter.draw(drawings[quad].quad);
                };
                painter.startMask(mask, drawing.threshold);
                break;
            }
            case Kind::MaskQuad: break;
            case Kind::EndMask: painter.endMask(); break;
        }
    }
}

}  // namespace pearl
