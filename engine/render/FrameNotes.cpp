/*
 * Passes the notes of pictures and programs to one listener at most, drops them while there is
 * none, and numbers revisions upwards from 1.
 */
#include "engine/render/FrameNotes.h"

namespace pearl {
namespace {

FrameNotes* listener = nullptr;

}  // namespace

std::uint64_t FrameNotes::nextRevision() {
    static std::uint64_t revisions = 0;
    return ++revisions;
}

void FrameNotes::changing(std::uint64_t shownInFrame) {
    if (listener) listener->onChanging(shownInFrame);
}

void FrameNotes::firstDrawing() {
    if (listener) listener->onFirstDrawing();
}

void FrameNotes::listen(FrameNotes* newListener) {
    listener = newListener;
}

}  // namespace pearl
