/*
 * Dresses a chain and a pendant on an armature, then threads beads onto two rows that share an
 * ellipse. In the bead step, dragging just records dragPoint_; a check in every frame turns it
 * into hovered_ and opens or closes gaps. Dropping repeats that check and then fills the gap or
 * appends a bead. A bead picked off the necklace takes the same path as one from the strip, and is
 * replaced by a new sprite where it lands.
 */
#include "Classes/scene/workshop/NecklaceScene.h"

#include "Classes/manage/FileManager.h"
#include "Classes/scene/common/Bones.h"
#include "Classes/scene/common/Burst.h"
#include "Classes/scene/common/Creations.h"
#include "Classes/scene/common/ItemStrip.h"
#include "Classes/scene/designer/DIYLayer.h"
#include "Classes/util/PZAudioUtil.h"
#include "Classes/util/PZVisibleRect.h"

namespace pearl {
namespace {

constexpr Vec2 kEllipseCenter{320, 686};
/// A bead counts as on the necklace up to this far above the ellipse's middle, and this far from its line.
constexpr float kHighestDrop = 4;
// Applies to the squared measure of countPositionInEllipse, so 0.5 to 1.5 is accepted: from about
// 0.71 to 1.22 times the ellipse's size.
constexpr float kDropTolerance = 0.5f;
constexpr Vec2 kChainSparkle{0, -85};
/// The offset brings all from the chain's ends to the pendant's tip into the picture.
constexpr CreationFormat kSavedNecklace{.folder = "necklace", .size = {147, 108}, .offset = {0, -17.5f}};

}  // namespace

// "chain" and "pendant" are also the bone names that dress looks up, and "bead" is what
// isThreading tests for.
NecklaceScene::NecklaceScene()
    : WorkshopScene({
          .root = "content/necklace",
          .layout = "studio/ui/necklace.csb",
          .background = "content/bg/necklace_bg.jpg",
          .armatureFile = "studio/animation/pendant/pendant.ExportJson",
          .armatureName = "pendant",
          .stripY = -20,
          .categories = {"chain", "pendant", "bead"},
          .designCategory = "pendant",
          .designFolder = "necklaceDIY",
          .hintIcons = "content/DIY/frame/icon/%d.png",
          .guide = "sound/model/necklace_guide.mp3",
          .screenName = "dravel2.0_noncore_necklacedesign",
      }) {}

bool NecklaceScene::init() {
    initWorkshop();
    rewindAnimation();
    initNecklace();
    getStrip()->setItemMoveCallback([this](long index, Vec2 point) { itemMoveCallback(index, point); });
    // There is one pickedBead_, so one touch at a time may hold a bead. moveBead and releaseBead
    // use it unchecked, relying on pickBead to have returned true first.
    beadListener_ = Events::get().onTouch(this, {.oneAtATime = true,
                                                 .began = [this](Touch* touch) { return pickBead(touch); },
                                                 .moved = [this](Touch* touch) { moveBead(touch); },
                                                 .ended = [this](Touch*) { releaseBead(); }});
    keepSaveReady(this, [this] { rehearseCreation(getContentLayer(), kSavedNecklace); });
    return true;
}

// The sum of the squared offsets, each in units of its half-axis: the centre gives 0, and a point
// halfway out along an axis gives 0.25.
float NecklaceScene::countPositionInEllipse(Vec2 point) const {
    const Vec2 offset = point - ellipse_.center;
    return static_cast<float>(std::pow(offset.x / ellipse_.xSemiAxis, 2) + std::pow(offset.y / ellipse_.ySemiAxis, 2));
}

void NecklaceScene::saveNecklace() {
    saveCreation(getContentLayer(), kSavedNecklace);
}

void NecklaceScene::onButtonClick(Node* sender, TouchEvent event) {
    if (event == TouchEvent::Ended && !blocked_ && sender->getName() == "Button_1") return saveNecklace();
    WorkshopScene::onButtonClick(sender, event);
}

// Static because it runs while the members are being initialised. ellipse_ must stay declared
// ahead of the two rows, which copy it.
_ccEllipseConfig NecklaceScene::initPath() {
    return {214, 230, PZVisibleRect::getPositionAdapted(kEllipseCenter)};
}

void NecklaceScene::onFirstEntry() {
    PZAudioUtil::getInstance()->playEffect("sound/tools/slide_in.mp3");
    buildBar(this, NextButton::Shown);
}

void NecklaceScene::initNecklace() {
    hideBone(getArmature()->getBone("pendant"));
}

/// Puts the strip's item on the bone of its category. Null when that cannot be done.
Skin* NecklaceScene::dress(long index) {
    Bone* bone = getArmature()->getBone(getCategory());
    if (!setBonePicture(bone, getPicture(index))) return nullptr;
    showBone(bone);
    return bone->getSkin();
}

void NecklaceScene::itemClick(CircularScrollView* strip, long index) {
    if (isThreading()) {
        // Taps fill the left row to its eight beads and then the right one; with both full, a tap
        // does nothing and earns no praise.
        if (left_.isFull() && right_.isFull()) return;
        const long number = itemNumberAt(strip, index);
        left_.isFull() ? addRightBead(number) : addLeftBead(number);
    } else if (const Skin* worn = dress(index)) {
        PZAudioUtil::getInstance()->playEffect("sound/ui/popping.mp3");
        sparkleAt(worn->getWorldPosition() + (getCategory() == "chain" ? kChainSparkle : Vec2{}));
    }
    praise();
}

void NecklaceScene::itemEndCallback(long index, Vec2 point) {
    if (isThreading()) return dropBead(itemNumberAt(getStrip(), index), point);
    const Node* chain = getArmature()->getDisplay("chain");
    // A pendant may be let go anywhere, but a chain has to land on the chain that is shown.
    if (getCategory() == "pendant" || (chain && chain->getUnscaledWorldRect().contains(point))) dress(index);
}

void NecklaceScene::onStepChanged() {
    // Forgets a drag from the step before, so that the first check does not open a gap for it.
    dragPoint_ = {};
    if (isThreading()) scheduleEveryFrame("test_schedule", [this](float) { detectedItemPosition(); });
}

DesignerLayer* NecklaceScene::createDesigner() const {
    return DIYLayer::createUnbuilt();
}

int NecklaceScene::getNewestDesign() const {
    return FileManager::getInstance()->getIndex();
}

// Beads

void NecklaceScene::detectedItemPosition() {
    const Vec2 offset = dragPoint_ - ellipse_.center;
    // The resting drag point (0, 0) lies far outside the ellipse and fails this test, so both rows
    // close their gaps.
    const bool onNecklace =
        std::abs(countPositionInEllipse(dragPoint_) - 1) <= kDropTolerance && offset.y <= kHighestDrop;
    // Moves the jump in the angle to the top of the ellipse, where no bead goes. The left row can
    // then pass 180 degrees smoothly: 175 becomes -185, next to its last place at -184.
    const float angle = offset.degrees() >= 90 ? offset.degrees() - 360 : offset.degrees();
    hovered_ = !onNecklace ? nullptr : angle <= -90 ? &left_ : &right_;
    if (hovered_) hovered_->openGapAt(angle);
    if (hovered_ != &left_) left_.closeGap();
    if (hovered_ != &right_) right_.closeGap();
}

void NecklaceScene::dropBead(long number, Vec2 point) {
    dragPoint_ = point;
    // Checked again for the exact drop point, since the last check in a frame may have seen an
    // earlier one.
    detectedItemPosition();
    dragPoint_ = {};
    if (!hovered_) return;
    // There is no gap when the row is full or no bead lies beyond the point; addBead then appends
    // the bead, or does nothing if the row is full.
    if (!hovered_->hasGap()) return addBead(*hovered_, number);
    if (Sprite* bead = createBead(number)) hovered_->fillGap(bead);
}

void NecklaceScene::addBead(BeadRow& row, long number) {
    Sprite* bead = row.isFull() ? nullptr : createBead(number);
    if (!bead) return;
    addBurst(bead, "particle/star_click.plist", bead->getWorldPosition());
    row.append(bead);
    // No bead can be picked up until the new one has finished its half-second slide.
    beadListener_->setEnabled(false);
    scheduleOnce("bead arrives", BeadRow::kArrivalSeconds, [this](float) { beadListener_->setEnabled(true); });
}

Sprite* NecklaceScene::createBead(long number) {
    Sprite* bead = Sprite::create(itemPicture(getRootPath(), "bead", number));
    // The number is kept as the sprite's tag, from which releaseBead has the bead made anew.
    addToContentLayer(bead, 0, static_cast<int>(number));
    return bead;
}

bool NecklaceScene::pickBead(Touch* touch) {
    pickedBead_ = left_.takeAt(touch->getLocation());
    if (!pickedBead_) pickedBead_ = right_.takeAt(touch->getLocation());
    if (!pickedBead_) return false;
    pickedBead_->setZOrder(1);
    // Records the position at once, so that the gap just left stays open under the bead, and
    // letting go without moving puts it back.
    itemMoveCallback(pickedBead_->getTag(), pickedBead_->getPosition());
    return true;
}

void NecklaceScene::moveBead(Touch* touch) {
    // Moving by the touch's delta keeps the bead from jumping to centre itself under the finger.
    pickedBead_->setPosition(pickedBead_->getPosition() + touch->getDelta());
    itemMoveCallback(pickedBead_->getTag(), pickedBead_->getPosition());
}

void NecklaceScene::releaseBead() {
    // The local reference keeps the sprite alive once the member is cleared. Let go away from the
    // necklace, the bead is removed without a replacement, and the next check closes the gap.
    const Ref<Sprite> bead = std::exchange(pickedBead_, nullptr);
    dropBead(bead->getTag(), bead->getPosition());
    bead->removeFromParent();
}

}  // namespace pearl
