/*
 * Keeps a canvas in place on a bone. `setSkinData` turns a pose into `skinTransform_`, and the
 * bone's own transform times that gives `transform_`, which is what the node reports to its
 * parent. The bone has to be set before the skin data, because the product is formed at once.
 * Points to paint at pass through `positionInArmature` before the base class sees them.
 */
#include "Classes/codebase/component/scribble/ScribbleArmatureNode.h"

#include "engine/core/Log.h"

namespace pearl {
namespace {

constexpr std::string_view kNoBone = "bone can not be null";

}  // namespace

void ScribbleArmatureNode::setBone(Bone* bone) {
    verify(bone != nullptr, kNoBone);
    bone_ = bone;
}

void ScribbleArmatureNode::setSkinData(const BonePose& data) {
    skinData_ = data;
    setScale(data.scale.x, data.scale.y);
    setRotationSkew({toDegrees(data.skew.x), -toDegrees(data.skew.y)});
    setPosition(data.position);
    // The base version is named because the override returns `transform_`, which is only about to
    // be computed. It has to follow the setters above, whose values it combines.
    skinTransform_ = Node::getNodeToParentTransform();
    updateArmatureTransform();
}

Vec2 ScribbleArmatureNode::positionInArmature(Vec2 point) const {
    AffineTransform upright = armatureTransform_;
    // Without b and c only scale and move are undone: at scale 2 and a move of 100, an x of 140
    // becomes 20.
    upright.b = upright.c = 0;
    return upright.inverse().apply(point);
}

void ScribbleArmatureNode::paint(Vec2 point) {
    ScribbleNode::paint(positionInArmature(point));
}

void ScribbleArmatureNode::paint(Vec2 from, Vec2 to) {
    ScribbleNode::paint(positionInArmature(from), positionInArmature(to));
}

void ScribbleArmatureNode::paint(const std::vector<Vec2>& points) {
    std::vector<Vec2> mapped = points;
    for (Vec2& point : mapped) point = positionInArmature(point);
    ScribbleNode::paint(mapped);
}

void ScribbleArmatureNode::setAdditionalTransform(const AffineTransform&) {
    updateArmatureTransform();
}

void ScribbleArmatureNode::updateTransform() {
    if (!isVisible()) return setScale(0);
    // This does not shift the drawing, since `getNodeToParentTransform` never reads position or
    // rotation.
    setPosition({transform_.tx, transform_.ty});
    setRotation(transform_.b == 0 ? 0 : toDegrees(std::atan(transform_.b / transform_.a)));
}

void ScribbleArmatureNode::updateArmatureTransform() {
    if (verify(bone_ != nullptr, kNoBone)) transform_ = bone_->getNodeToArmatureTransform() * skinTransform_;
}

}  // namespace pearl
