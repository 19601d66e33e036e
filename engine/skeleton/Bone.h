#pragma once

#include <vector>

#include "engine/animation/Clip.h"
#include "engine/scene/Sprite.h"

namespace pearl {

class Armature;
class Bone;
struct BoneData;

/// A place relative to a bone's parent, or to a display's bone.
struct BonePose {
    Vec2 position{};
    Vec2 scale{1, 1};
    /// Radians, for each axis: a clockwise turn by r is (r, -r).
    Vec2 skew{};
};

/// A picture on a bone. Unlike any other display's, its world transform includes the armature's.
class Skin final : public Sprite {
public:
    AffineTransform getNodeToParentTransform() const override;
    AffineTransform getNodeToWorldTransform() const override;

private:
    friend class Bone;

    Weak<Bone> bone_;
};

/// A joint of an armature, showing one of its displays. It is on stage with the armature, and its own position,
/// rotation and scale, which start neutral and can run actions, add to the animated pose. Its world transform is the
/// real one. Displays have no parent: they run actions only between an `onEnter` and an `onExit` called by hand.
class Bone final : public Node {
public:
    static constexpr int kNoDisplay = -1;

    Bone(Armature* armature, Bone* parent, const BoneData& data);

    Armature* getArmature() const { return armature_; }
    /// As the file gives it.
    const BonePose& getRestPose() const { return rest_; }
    AffineTransform getNodeToArmatureTransform() const;
    AffineTransform getNodeToParentTransform() const override { return getNodeToArmatureTransform(); }

    /// The display that is showing; null when none is.
    Node* getDisplay() const;
    /// The same, if it is a `Skin`.
    Skin* getSkin() const { return dynamic_cast<Skin*>(getDisplay()); }
    int getDisplayIndex() const { return displayIndex_; }
    /// An index without a display shows none.
    void changeDisplayWithIndex(int index);
    /// Puts any node in the place of that display, or after the last. The bone places it, now and whenever the pose
    /// changes, through `setAdditionalTransform`.
    void setDisplay(int index, Node* display);

    /// For all of its skins.
    void setBlend(Blend blend);

private:
    friend class Armature;

    void draw(const DrawState& state) override;
    void setPose(const Pose& pose);
    void placeDisplays();

    Weak<Armature> armature_;
    Weak<Bone> parentBone_;
    BonePose rest_;
    Pose pose_;
    std::vector<Ref<Node>> displays_;
    int displayIndex_ = kNoDisplay;
};

}  // namespace pearl
