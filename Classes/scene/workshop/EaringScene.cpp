/*
 * Dresses a pair of earrings step by step on one armature. A tap on the strip and an item dropped
 * on an ear both end in changeSkin, which puts the chosen picture on each bone whose name contains
 * the current category. Each change of step shifts the strip, until the scene is leaving and the
 * finished pair is saved instead.
 */
#include "Classes/scene/workshop/EaringScene.h"

#include "Classes/manage/FileManager.h"
#include "Classes/scene/common/Bones.h"
#include "Classes/scene/common/Creations.h"
#include "Classes/scene/designer/DIYEaringLayer.h"
#include "Classes/util/PZAudioUtil.h"
#include "Classes/util/PZVisibleRect.h"
#include "engine/core/Format.h"

namespace pearl {
namespace {

/// Where a pulled item may be let go.
constexpr Rect kEars[] = {{100, 391, 167, 527}, {366, 391, 167, 527}};
/// The strip stands this much higher in every other step.
constexpr Vec2 kStripLift{0, 25};
constexpr CreationFormat kSavedEarrings{.folder = "earings", .size = {491, 246}, .iconScale = 0.5f};

}  // namespace

// The categories are also matched against bone names in changeSkin, so they must agree with the
// names in the armature.
EaringScene::EaringScene()
    : WorkshopScene({
          .root = "content/earing",
          .layout = "studio/ui/earing.csb",
          .background = "content/bg/earing_bg.jpg",
          .armatureFile = "studio/animation/diy_earrings_all/diy_earrings_all.ExportJson",
          .armatureName = "diy_earrings_all",
          .stripY = -35,
          .categories = {"chain", "deco1", "deco2", "pendant"},
          .designCategory = "deco2",
          .designFolder = "earingDIY",
          .hintIcons = "content/DIYEaring/frame/icon/%d.png",
          .guide = "sound/model/earrings_guide.mp3",
          .screenName = "dravel2.0_noncore_earringdesign",
      }) {}

bool EaringScene::init() {
    initWorkshop();
    initEaring();
    // Rehearses with the same layer and format that saveEaring uses, so the two must be changed
    // together.
    keepSaveReady(this, [this] { rehearseCreation(getContentLayer(), kSavedEarrings); });
    return true;
}

void EaringScene::saveEaring() {
    saveCreation(getContentLayer(), kSavedEarrings);
}

void EaringScene::onFirstEntry() {
    buildBar(this, NextButton::Shown);
    playAnimation("in");
}

void EaringScene::initEaring() {
    for (const auto& [name, bone] : getArmature()->getBones()) {
        // "deco" covers the bones of both "deco1" and "deco2". Chain bones are left as they are,
        // so a chain can be seen from the start.
        if (contains(name, "deco") || contains(name, "pendant")) hideBone(bone);
    }
}

void EaringScene::changeSkin(long index) {
    const std::string picture = getPicture(index);
    for (const auto& [name, bone] : getArmature()->getBones()) {
        // A bone whose picture could not be set is neither shown nor given a sparkle.
        if (!contains(name, getCategory()) || !setBonePicture(bone, picture)) continue;
        showBone(bone);
        sparkleAt(bone->getSkin()->getWorldPosition());
    }
    praise();
}

void EaringScene::itemClick(CircularScrollView*, long index) {
    // Once the scene is leaving, the pair is being saved and a tap must not alter it.
    if (isLeaving()) return;
    PZAudioUtil::getInstance()->playEffect("sound/ui/popping.mp3");
    changeSkin(index);
}

void EaringScene::itemEndCallback(long index, Vec2 point) {
    // The two areas span 100 to 267 and 366 to 533 across, so one drop falls in one ear at most,
    // yet it dresses both.
    for (const Rect& ear : kEars) {
        if (PZVisibleRect::getRectAdapted(ear).contains(point)) changeSkin(index);
    }
}

void EaringScene::onStepChanged() {
    if (isLeaving()) return saveEaring();
    // The shift is relative: an odd step lowers the strip by 25 and an even one raises it again.
    // This keeps to two heights as long as steps advance one at a time.
    getStrip()->setPosition(getStrip()->getPosition() + (getStep() % 2 == 0 ? kStripLift : -kStripLift));
}

DesignerLayer* EaringScene::createDesigner() const {
    return DIYEaringLayer::createUnbuilt();
}

int EaringScene::getNewestDesign() const {
    return FileManager::getInstance()->getEarDiyIndex();
}

}  // namespace pearl
