#pragma once

#include "engine/scene/Sprite.h"

namespace pearl {

class Armature;

/// A place relative to a bone's parent, or to a display's bone.
struct BonePose {
    Vec2 position{};
    Vec2 scale{1, 1};
    /// Radians, for each axis: a clockwise turn by r is (r, -r).
    Vec2 skew{};
};

/// A picture on a bone. Unlike any other display's, its world transform includes the armature's.
class Skin final : public Sprite {};

/// A joint of an armature, showing one of its displays. It is on stage with the armature, and its own position,
/// rotation and scale, which start neutral and can run actions, add to the animated pose. Its world transform is the
/// real one. Displays have no parent: they run actions only between an `onEnter` and an `onExit` called by hand.
class Bone final : public Node {
public:
    static constexpr int kNoDisplay = -1;

    Armature* getArmature() const;
    /// As the file gives it.
    const BonePose& getRestPose() const;
    AffineTransform getNodeToArmatureTransform() const;

    /// The display that is showing; null when none is.
    Node* getDisplay() const;
    /// The same, if it is a `Skin`.
    Skin* getSkin() const;
    int getDisplayIndex() const;
    /// An index without a display shows none.
    void changeDisplayWithIndex(int index);
    /// Puts any node in the place of that display, or after the last. The bone places it, now and whenever the pose
    /// changes, through `setAdditionalTransform`.
    void setDisplay(int index, Node* display);

    /// For all of its skins.
    void setBlend(Blend blend);
};

}  // namespace pearl
