/*
 * Each tool stroke changes the layers of one armature, whose bones are looked up once on
 * construction. Polishing counts strokes and swaps pictures at fixed stages, while cleaning and
 * mending lower a layer's opacity until little is left. A null layer or an empty crack list means
 * that there is none of that work, which hasRegion tells the caller.
 */
#include "Classes/scene/tiara/Tiara.h"

#include <algorithm>

#include "Classes/scene/common/Bones.h"
#include "engine/core/Log.h"

namespace pearl {

namespace {

constexpr int kStrokesPerStage = 25;
// 100 strokes in four stages of 25.
constexpr int kPolishStrokes = 4 * kStrokesPerStage;
constexpr int kCrackCount = 3;
/// The opacity that one stroke takes off dirt or a crack. With no more than this left, it is gone.
constexpr int kWear = 3;

bool isGone(const Bone* layer) {
    return layer->getDisplay()->getOpacity() <= kWear;
}

void wearDown(Bone* layer) {
    Node* display = layer->getDisplay();
    display->setOpacity(isGone(layer) ? 0 : display->getOpacity() - kWear);
}

}  // namespace

// findLayer reads armature_ and folder_, so both must stay declared ahead of the layer pointers.
// Without tarnish there is nothing to polish away, so the metal is shown at once.
Tiara::Tiara(Armature* armature, std::string folder)
    : armature_(armature),
      folder_(std::move(folder)),
      metal_(findLayer("crown")),
      tarnish_(findLayer(kTarnish)),
      chippings_(findLayer(kChippings)),
      dirt_(findLayer("dirt")) {
    for (int k = 1; k <= kCrackCount; ++k) {
        if (Bone* crack = findLayer(kCrack + std::to_string(k))) cracks_.push_back(crack);
    }
    for (const auto& [name, bone] : armature->getBones()) {
        if (contains(name, kChippings) || contains(name, "crown")) hideBone(bone);
    }
    if (!tarnish_) showBone(metal_);
}

bool Tiara::hasRegion(const std::string& region) const {
    if (region == kTarnish) return tarnish_;
    if (region == kChippings) return chippings_;
    return region == kCrack && !cracks_.empty();
}

// Stroke 25 reaches stage 1 and shows the chippings with "process1" on the tarnish; stroke 50
// brings "chippings2" and "process2". Stroke 100 brings "chippings4" and swaps the tarnish for the
// metal. The cap on the count keeps the stage from passing 4.
bool Tiara::polish() {
    polishCount_ = std::min(polishCount_ + 1, kPolishStrokes);
    const int stage = polishCount_ / kStrokesPerStage;
    if (stage == 1) showBone(chippings_);
    if (stage > 1) showPicture(chippings_, formatted("chippings%d", stage));
    if (polishCount_ < kPolishStrokes) {
        if (stage > 0) showPicture(tarnish_, formatted("process%d", stage));
        return false;
    }
    hideBone(tarnish_);
    showBone(metal_);
    return true;
}

bool Tiara::clean() {
    std::vector<Bone*> layers{chippings_, dirt_};
    std::erase(layers, nullptr);
    // Looked at before this stroke wears anything: from opacity 255, stroke 84 leaves 3 and stroke
    // 85 reports done. The first layer to go ends the work for both.
    const bool done = std::ranges::any_of(layers, isGone);
    std::ranges::for_each(layers, done ? hideBone : wearDown);
    return done;
}

bool Tiara::mend(const std::string& region) {
    const bool done = contains(region, kCrack) && std::ranges::all_of(cracks_, isGone);
    for (Bone* crack : cracks_) {
        const bool underTool = crack->getName() == region;
        showPicture(crack, crack->getName() + (underTool ? "a" : ""));
        if (underTool) wearDown(crack);
    }
    return done;
}

void Tiara::coolCracks() {
    for (Bone* crack : cracks_) showPicture(crack, crack->getName());
}

/// A layer without a picture has no area that a tool could cross, so it counts as missing.
Bone* Tiara::findLayer(const std::string& name) const {
    Bone* bone = armature_->getBone(name);
    // An armature without bones would miss every layer, so it does not log each one.
    if (!bone && !armature_->getBones().empty()) Log::error("the tiara of %s has no bone %s", folder_, name);
    return hasPicture(bone) ? bone : nullptr;
}

void Tiara::showPicture(Bone* layer, const std::string& name) const {
    setBonePicture(layer, formatted("%s/%s.png", folder_, name));
}

}  // namespace pearl
