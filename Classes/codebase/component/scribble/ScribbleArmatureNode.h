#pragma once

#include "Classes/codebase/component/scribble/ScribbleTouchNode.h"
#include "engine/skeleton/Bone.h"

namespace pearl {

/// A canvas that is the display of a bone: centred on it, following it, and painted at points of the screen.
/// Give it its bone with `setBone` before the bone takes it as a display.
class ScribbleArmatureNode final : public ScribbleTouchNode {
public:
    static ScribbleArmatureNode* create(Size size) { return makeAndInit<ScribbleArmatureNode>(size); }

    Bone* getBone() const { return bone_; }
    void setBone(Bone* bone);
    /// The canvas's own place on the bone.
    const BonePose& getSkinData() const { return skinData_; }
    void setSkinData(const BonePose& data);

    /// The armature's node-to-world transform, of which the move and the scale count. Set it again when they change.
    void setArmatureTransform(const AffineTransform& transform) { armatureTransform_ = transform; }
    Vec2 positionInArmature(Vec2 point) const;

    using ScribbleNode::paint;
    void paint(Vec2 point) override;
    void paint(Vec2 from, Vec2 to) override;
    void paint(const std::vector<Vec2>& points) override;

    /// The bone's word that it has moved; the canvas asks the bone where to.
    void setAdditionalTransform(const AffineTransform& transform) override;
    /// Decided by the bone and the skin data alone.
    AffineTransform getNodeToParentTransform() const override { return transform_; }
    /// Makes position and rotation tell where in the armature the canvas is drawn.
    void updateTransform();

private:
    bool swallowsTouches() const override { return false; }
    void draw(const DrawState&) override { updateTransform(); }
    void updateArmatureTransform();

    AffineTransform armatureTransform_;
    BonePose skinData_;
    Weak<Bone> bone_;
    AffineTransform skinTransform_;
    AffineTransform transform_;
};

}  // namespace pearl
