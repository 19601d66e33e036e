/*
 * Puts a bone's displays where its rest pose, animated pose and own node values together place
 * them, and draws the one showing. Skins pull that place through their link to the bone, whereas
 * `placeDisplays` pushes it to other displays. Either way it reaches up to the armature, so
 * drawing starts from the armature's state and not from the one handed to the bone.
 */
#include "engine/skeleton/Bone.h"

#include "engine/skeleton/Armature.h"
#include "engine/skeleton/Skeleton.h"

namespace pearl {
namespace {

Skin* createSkin(const SkinData& data, int opacity) {
    auto* skin = make<Skin>();
    skin->setPicture(data.picture);
    skin->setPosition(data.pose.position);
    skin->setRotation(toDegrees(data.pose.skew.x));
    skin->setScale(data.pose.scale.x, data.pose.scale.y);
    skin->setAnchor(data.anchor);
    skin->setOpacity(opacity);
    return skin;
}

}  // namespace

AffineTransform Skin::getNodeToParentTransform() const {
    const AffineTransform own = Sprite::getNodeToParentTransform();
    return bone_ ? bone_->getNodeToArmatureTransform() * own : own;
}

AffineTransform Skin::getNodeToWorldTransform() const {
    if (!bone_) return Sprite::getNodeToWorldTransform();
    // Takes the sprite's own transform from `Sprite`, since the override above already includes
    // the bone and would apply it twice.
    return bone_->getNodeToWorldTransform() * Sprite::getNodeToParentTransform();
}

Bone::Bone(Armature* armature, Bone* parent, const BoneData& data)
    : armature_(armature), parentBone_(parent), rest_(data.rest) {
    setName(data.name);
    for (const SkinData& skin : data.skins)
        setDisplay(static_cast<int>(displays_.size()), createSkin(skin, data.opacity));
    // Comes after the skins are added: the index is checked against the displays present and would
    // otherwise become `kNoDisplay`.
    changeDisplayWithIndex(data.display);
}

AffineTransform Bone::getNodeToArmatureTransform() const {
    // Moves and turns add to the rest pose, scales multiply it: a rest turn of 30 degrees, a keyed
    // 15 and an action's 5 make 50, and a rest scale of 2 keyed at 0.5 makes 1.
    const Vec2 position = rest_.position + pose_.move.value_or(Vec2{}) + getPosition();
    const float rotation = toDegrees(rest_.skew.x) + pose_.rotate.value_or(0) + getRotation();
    const Vec2 scale = rest_.scale * pose_.scale.value_or(Vec2{1, 1}) * getScale();
    const auto local = AffineTransform::placing(position, {rotation, rotation}, scale);
    return parentBone_ ? parentBone_->getNodeToArmatureTransform() * local : local;
}

Node* Bone::getDisplay() const {
    return displayIndex_ == kNoDisplay ? nullptr : displays_[displayIndex_].get();
}

void Bone::changeDisplayWithIndex(int index) {
    displayIndex_ = index >= 0 && index < std::ssize(displays_) ? index : kNoDisplay;
}

void Bone::setDisplay(int index, Node* display) {
    if (!display) return;
    // With two displays, an index of 7 appends the new one as number 2, leaving no gap.
    if (index < 0 || index >= std::ssize(displays_)) {
        displays_.emplace_back(display);
    } else {
        Ref<Node>& slot = displays_[index];
        if (auto* skin = dynamic_cast<Skin*>(slot.get())) skin->bone_ = nullptr;
        // Like a removed child, the old display lives to the end of the frame.
        FramePool::add(slot);
        slot = display;
    }
    if (display->getParent()) display->removeFromParent();
    if (auto* skin = dynamic_cast<Skin*>(display)) skin->bone_ = this;
    placeDisplays();
}

void Bone::setBlend(Blend blend) {
    for (Node* display : displays_) {
        if (auto* skin = dynamic_cast<Skin*>(display)) skin->setBlend(blend);
    }
}

// Opacity and display are touched only when their keys change them, so that what the game has set survives.
void Bone::setPose(const Pose& pose) {
    if (pose.display && pose.display != pose_.display) changeDisplayWithIndex(*pose.display);
    // Compared with the last pose's key, not with the displays: a key that stays at 100 leaves
    // alone an opacity set by hand, until a pose brings another number.
    if (pose.opacity && pose.opacity != pose_.opacity) {
        for (Node* display : displays_) display->setOpacity(*pose.opacity);
    }
    pose_ = pose;
}

// Skins ask the bone where it is; every other display has to be told.
void Bone::placeDisplays() {
    for (Node* display : displays_) {
        if (!dynamic_cast<Skin*>(display)) display->setAdditionalTransform(getNodeToArmatureTransform());
    }
}

void Bone::draw(const DrawState&) {
    placeDisplays();
    Node* display = getDisplay();
    if (!display || !armature_) return;
    DrawState state = armature_->displayState_;
    state.opacity *= static_cast<float>(getOpacity()) / kOpaque;
    display->visit(state);
}

}  // namespace pearl
