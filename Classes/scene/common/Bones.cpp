/*
 * Dresses a figure's bones through the opacity of their displays and the pictures of their skins.
 */
#include "Classes/scene/common/Bones.h"

#include "engine/skeleton/Bone.h"

namespace pearl {

namespace {

void setDisplayOpacity(Bone* bone, int opacity) {
    // A null bone counts as one without a display, so callers can pass on a failed lookup.
    if (Node* display = bone ? bone->getDisplay() : nullptr) display->setOpacity(opacity);
}

}  // namespace

void showBone(Bone* bone) {
    setDisplayOpacity(bone, 255);
}

void hideBone(Bone* bone) {
    setDisplayOpacity(bone, 0);
}

bool hasPicture(const Bone* bone) {
    return bone && bone->getSkin() && bone->getSkin()->getTexture();
}

bool setBonePicture(Bone* bone, const std::string& path) {
    Skin* skin = bone ? bone->getSkin() : nullptr;
    return skin && skin->setPicture(path);
}

}  // namespace pearl
