#pragma once

#include <vector>

#include "Classes/myComponent/EllipseMove.h"
#include "engine/scene/Sprite.h"

namespace pearl {

/// The beads on one half of a necklace, from the bottom of its ellipse upwards. A bead is named "origin" while it is
/// in its place, and "changed" while it has moved up one to make room.
class BeadRow final {
public:
    enum class Side { Left, Right };

    static constexpr int kCapacity = 8;
    static constexpr float kArrivalSeconds = 0.5f;

    BeadRow(Side side, const _ccEllipseConfig& ellipse) : outwards_(side == Side::Left ? -1 : 1), ellipse_(ellipse) {}

    const std::vector<Ref<Sprite>>& getBeads() const { return beads_; }
    bool isFull() const { return std::ssize(beads_) >= kCapacity; }
    bool hasGap() const;

    /// The bead slides down from the end of the ellipse to the first free place.
    void append(Sprite* bead);
    /// The bead is put straight into the gap, which there must be.
    void fillGap(Sprite* bead);
    /// Takes the bead under the point out of the row, leaving a gap. Null when there is none.
    Ref<Sprite> takeAt(Vec2 point);

    /// Unless the row is full, moves up the beads beyond that angle, which is from -270 to 90, and the others back.
    void openGapAt(float angle);
    void closeGap();

private:
    float angleOfPlace(std::ptrdiff_t place) const;
    void itemChangePosition(Sprite* bead);
    void itemResetPosition(Sprite* bead);
    void rename(Sprite* bead, const char* state);
    void slideToItsPlace(Sprite* bead);

    /// The sign of the angle's change from one place to the next.
    float outwards_;
    _ccEllipseConfig ellipse_;
    std::vector<Ref<Sprite>> beads_;
};

}  // namespace pearl
