/*
 * Keeps beads in a vector whose index gives each one its place on the ellipse, counted from the
 * bottom. A bead's name adds one place while it makes room, so index and name together decide
 * where it slides. Each slide carries the same tag, which lets a new one replace the old and shows
 * whether a bead is still moving.
 */
#include "Classes/scene/workshop/BeadRow.h"

#include <algorithm>

#include "engine/action/Actions.h"

namespace pearl {
namespace {

// Angles are counter-clockwise from the right.
constexpr float kBottom = -90;
/// Leaves room for the pendant.
constexpr float kFirstPlace = 10;
// On the right the eight places run from -80 to 4 degrees, on the left from -100 to -184.
constexpr float kPlaceWidth = 12;

constexpr float kSlideSeconds = 0.1f;
constexpr int kMovingTag = 2;
constexpr float kGripShare = 0.9f;
constexpr const char* kInPlace = "origin";
constexpr const char* kMovedUp = "changed";

bool hasMovedUp(const Sprite* bead) {
    return bead->getName() == kMovedUp;
}

// Reads the angle back from the bead's rotation: a rotation of 170 means -80 degrees, the first
// place on the right.
float angleOf(const Sprite* bead) {
    return 90 - bead->getRotation();
}

void slide(Sprite* bead, const _ccEllipseConfig& ellipse, float seconds, float from, float to) {
    EllipseMoveTo* move = EllipseMoveTo::create(seconds, ellipse, from, to);
    bead->stopAction(kMovingTag);
    bead->run(tagged(kMovingTag, move));
    // Puts the bead at its starting angle at once, not a frame later.
    move->update(0);
}

}  // namespace

bool BeadRow::hasGap() const {
    return !isFull() && std::ranges::any_of(beads_, hasMovedUp);
}

void BeadRow::append(Sprite* bead) {
    bead->setName(kInPlace);
    // The size before the insertion is the new bead's index: a third bead on the right goes from 0
    // to -90 + 10 + 24 = -56 degrees.
    slide(bead, ellipse_, kArrivalSeconds, kBottom + outwards_ * 90, angleOfPlace(std::ssize(beads_)));
    beads_.emplace_back(bead);
}

void BeadRow::fillGap(Sprite* bead) {
    const auto gap = std::ranges::find_if(beads_, hasMovedUp);
    const float angle = angleOfPlace(gap - beads_.begin());
    slide(bead, ellipse_, 0, angle, angle);
    // Insertion raises the index of the beads beyond by one, so with their names reset they belong
    // just where they already stand.
    beads_.emplace(gap, bead);
    for (Sprite* each : beads_) {
        each->setName(kInPlace);
        slideToItsPlace(each);
    }
}

Ref<Sprite> BeadRow::takeAt(Vec2 point) {
    const auto place = std::ranges::find_if(beads_, [point](const Sprite* bead) {
        return Rect::around(bead->getPosition(), bead->getContentSize() * kGripShare).contains(point);
    });
    if (place == beads_.end()) return nullptr;
    Ref<Sprite> taken = *place;
    taken->stopAction(kMovingTag);
    // The later beads lose one from their index and gain one from the name, so they stay put and
    // the gap remains.
    for (auto later = beads_.erase(place); later != beads_.end(); ++later) (*later)->setName(kMovedUp);
    return taken;
}

void BeadRow::openGapAt(float angle) {
    if (isFull()) return;
    // Multiplying by the sign makes "further from the bottom" positive on both sides. With the
    // angle at -60 on the right, the bead at -56 moves up and the one at -68 stays.
    for (Sprite* bead : beads_) {
        (angleOf(bead) - angle) * outwards_ > 0 ? itemChangePosition(bead) : itemResetPosition(bead);
    }
}

void BeadRow::closeGap() {
    for (Sprite* bead : beads_) itemResetPosition(bead);
}

float BeadRow::angleOfPlace(std::ptrdiff_t place) const {
    return kBottom + outwards_ * (kFirstPlace + kPlaceWidth * static_cast<float>(place));
}

void BeadRow::itemChangePosition(Sprite* bead) {
    rename(bead, kMovedUp);
}

void BeadRow::itemResetPosition(Sprite* bead) {
    rename(bead, kInPlace);
}

void BeadRow::rename(Sprite* bead, const char* state) {
    // This may be asked for in every frame; a bead that is still sliding finishes first and takes
    // the new state on a later call.
    if (bead->getName() == state || bead->isRunningAction(kMovingTag)) return;
    bead->setName(state);
    slideToItsPlace(bead);
}

void BeadRow::slideToItsPlace(Sprite* bead) {
    const auto index = std::ranges::find(beads_, bead, &Ref<Sprite>::get) - beads_.begin();
    slide(bead, ellipse_, kSlideSeconds, angleOf(bead), angleOfPlace(index + hasMovedUp(bead)));
}

}  // namespace pearl
