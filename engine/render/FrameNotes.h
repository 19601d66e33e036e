#pragma once

#include <cstdint>

namespace pearl {

/// What pictures and programs tell whoever keeps the screen's frames: that one of them is about to change, or that a
/// picture meets GL for the first time. They know nothing else of how frames are kept.
class FrameNotes {
public:
    /// A value that no revision of a picture or program has had before.
    static std::uint64_t nextRevision();
    /// Before a picture or program changes that was drawn last in the frame numbered `shownInFrame`.
    static void changing(std::uint64_t shownInFrame);
    /// When a picture is given its pixels, its mipmaps or its first filtering.
    static void firstDrawing();

protected:
    FrameNotes() = default;
    FrameNotes(const FrameNotes&) = default;
    FrameNotes& operator=(const FrameNotes&) = default;
    ~FrameNotes() = default;

    /// From now on the notes go to `listener`; to nobody while it is null.
    static void listen(FrameNotes* listener);

    virtual void onChanging(std::uint64_t shownInFrame) = 0;
    virtual void onFirstDrawing() = 0;
};

}  // namespace pearl
