/*
 * Builds a workshop scene from its description and walks it through the categories, one to a step.
 * Each step refills the same strip through the adapter, and the subclass hears of it in
 * onStepChanged once category, strip and designer are settled. In the design category a designer
 * is built part by part behind its button, handed to the UI layer on a tap, and replaced when
 * diyCallback ends it. The picture and slot lists must describe the designs now at the head of the
 * strip, since getPicture counts by them.
 */
#include "Classes/scene/workshop/WorkshopScene.h"

#include <algorithm>

#include "Classes/hostbridge/analytics/Analytics.h"
#include "Classes/scene/common/Burst.h"
#include "Classes/scene/common/Creations.h"
#include "Classes/scene/common/ItemStrip.h"
#include "Classes/scene/common/SceneSounds.h"
#include "Classes/shell/GameController.h"
#include "Classes/util/PZAudioUtil.h"
#include "Classes/util/PZVisibleRect.h"
#include "Classes/util/UtilSet.h"
#include "engine/action/Actions.h"
#include "engine/core/Format.h"

namespace pearl {
namespace {

constexpr int kTopZ = 200;
constexpr float kStripHeight = 112;
constexpr float kStripSpace = 10;
constexpr float kHintScale = 0.8f;
constexpr int kHintIcons = 8;
/// Long enough for the frames that start a step to pass, and short enough to have the designer built before it can be
/// tapped.
constexpr float kDesignerPartInterval = 0.05f;
constexpr std::string_view kDesignerBuilding = "build designer";

/// Shrinks away and comes back as another icon, for ever.
Sprite* createHintIcon(const char* icons) {
    Sprite* icon = Sprite::createOrEmpty(formatted(icons, 1));
    // Runs between the two scalings, when the icon has shrunk to nothing, so the swap is not seen.
    const auto change = [=] { icon->setPicture(formatted(icons, UtilSet::random(1, kHintIcons))); };
    icon->setScale(kHintScale);
    icon->run(forever(sequence(scaleTo(1, 0), call(change), scaleTo(1, kHintScale))));
    return icon;
}

}  // namespace

void WorkshopScene::onButtonClick(Node* sender, TouchEvent event) {
    // While blocked_ is set, a designer is open or the scene is leaving, and a second tap can
    // neither open another designer nor skip a step.
    if (event != TouchEvent::Ended || blocked_) return;
    if (sender->getName() == "btn_next") {
        nextStep();
    } else if (sender->getName() == "diy_bg") {
        blocked_ = true;
        // The local reference keeps the designer alive until the UI layer has it, since
        // takeDesigner has emptied designer_.
        const Ref<DesignerLayer> designer = takeDesigner();
        addToUILayer(designer, kTopZ);
        hideBeneath(designer);
    }
}

void WorkshopScene::onEnter() {
    StudioLayer::onEnter();
    Analytics::getInstance()->sendScreenEvent(description_.screenName);
}

void WorkshopScene::initWorkshop() {
    initWithCSBFile(description_.layout);
    setBackground(description_.background);
    armature_ = UtilSet::createArmature(description_.armatureFile, description_.armatureName);
    PZVisibleRect::setPosition(armature_, PZVisibleRect::getDesignCenter());
    armature_->playIndex(0);
    addToContentLayer(armature_);
    initUI();
    initCircularScrollView();
    PZAudioUtil::getInstance()->playEffect(description_.guide);
}

std::string WorkshopScene::getPicture(long index) const {
    // The strip counts from 1 and the designs come first. With three designs, index 3 reads
    // designPictures_[2], and index 4 falls through to the items of the category.
    if (index >= 1 && index <= std::ssize(designPictures_)) return designPictures_[index - 1];
    return itemPicture(getRootPath(), category_, itemNumberAt(strip_, index));
}

void WorkshopScene::sparkleAt(Vec2 point) {
    addBurst(getUILayer(), "particle/star_click.plist", point, kTopZ);
}

void WorkshopScene::praise() {
    playModelSoundByRandom({"sound/model/fabulous.mp3", "sound/model/amazing.mp3", "sound/model/awesome.mp3",
                            "sound/model/cool.mp3", "sound/model/fantastic.mp3", "sound/model/gorgeous.mp3",
                            "sound/model/great_choice.mp3", "sound/model/sweet.mp3"});
}

void WorkshopScene::initUI() {
    designerButton_ = findViewByName<Button>(getRootNode(), "diy_bg");
    // A layout without "diy_bg" leaves the button null; nextStep tests for that before using it.
    if (!designerButton_) return;
    designerButton_->hide();
    Sprite* hint = createHintIcon(description_.hintIcons);
    hint->setPosition(designerButton_->getContentSize().at({0.4f, 0.5f}));
    designerButton_->addChild(hint);
}

void WorkshopScene::initCircularScrollView() {
    const float width = getContentSize().width;
    strip_ = DecorationListView::create({width, kStripHeight});
    strip_->setSpace(kStripSpace);
    strip_->setEnableAdjust(true, width / 2);
    strip_->setItemClickBack([this](CircularScrollView* strip, long index) { itemClick(strip, index); });
    strip_->setItemEndCallback([this](long index, Vec2 point) { itemEndCallback(index, point); });
    strip_->setScrollCallback([this] { circularScrollViewback(); });
    if (Node* stripe = findViewByName<ImageView>(getRootNode(), "stripe")) {
        strip_->setPosition({stripe->getContentSize().width / 2, description_.stripY});
        stripe->addChild(strip_);
    }
    adapter_ = CircularAdapter::create(strip_);
    // The list must hold at least one category. This first fill brings in no designs; nextStep
    // does so when it reaches their category.
    category_ = description_.categories.front();
    showItems(adapter_, category_, loadItemData(category_));
}

void WorkshopScene::circularScrollViewback() {
    playScrollSound(this);
}

void WorkshopScene::playModelSoundByRandom(const std::vector<std::string>& lines) {
    playPraise(this, lines);
}

void WorkshopScene::nextStep() {
    // With three categories, steps 1 to 3 read entries 0 to 2, and step 4 makes isLeaving true
    // before any entry is read.
    ++step_;
    if (isLeaving()) {
        blocked_ = true;
        dropDesigner();
        // Called with isLeaving already true, which is how a subclass tells the end from another
        // step.
        onStepChanged();
        return GameController::getInstance()->enterNextJewelryScene();
    }

    category_ = description_.categories[step_ - 1];
    const bool hasDesigns = category_ == description_.designCategory;
    if (designerButton_) designerButton_->setVisible(hasDesigns);
    // Emptied for every step, or getPicture would go on answering the first indices of the next
    // category with designs.
    designPictures_.clear();
    designSlots_.clear();
    if (hasDesigns) {
        addDIYItems();
        // Without the button nothing could open a designer, so none is built.
        if (designerButton_) prepareDesigner();
    } else {
        showItems(adapter_, category_, loadItemData(category_));
        dropDesigner();
    }
    onStepChanged();
}

void WorkshopScene::prepareDesigner() {
    designer_ = createDesigner();
    designer_->setCallback([this] { diyCallback(); });
    // Builds one part per call and ends itself when buildPart reports that none is left. The
    // callback uses designer_ unchecked, so whoever empties that must unschedule first.
    scheduleEvery(kDesignerBuilding, kDesignerPartInterval, [this](float) {
        if (!designer_->buildPart()) unschedule(kDesignerBuilding);
    });
}

Ref<DesignerLayer> WorkshopScene::takeDesigner() {
    // This may start the schedule, so it has to come before the unschedule below.
    if (!designer_) prepareDesigner();
    unschedule(kDesignerBuilding);
    // Finishes at once whatever the schedule had not reached, so an early tap still gets a whole
    // designer.
    while (designer_->buildPart()) {
    }
    // Leaves designer_ null, so the scene no longer holds the one on screen and dropDesigner
    // cannot touch it.
    return std::exchange(designer_, nullptr);
}

void WorkshopScene::dropDesigner() {
    unschedule(kDesignerBuilding);
    designer_ = nullptr;
}

/// The designer covers the whole screen from its first frame. Whatever moves beneath it, such as the hint on its
/// button, would otherwise have every frame of a designer at rest drawn again.
void WorkshopScene::hideBeneath(const Node* designer) {
    std::vector<Node*> beneath{getBgLayer(), getContentLayer()};
    for (Node* child : getUILayer()->getChildren()) {
        if (child != designer) beneath.push_back(child);
    }
    for (Node* node : beneath) {
        // Nodes that were hidden before are not noted, so showBeneath does not bring them up by
        // mistake.
        if (!node->isVisible()) continue;
        node->hide();
        hiddenBeneath_.emplace_back(node);
    }
}

void WorkshopScene::showBeneath() {
    for (Node* node : hiddenBeneath_) node->show();
    hiddenBeneath_.clear();
}

// Undoes what the tap on the button did, then reads the design folder again and starts on a fresh
// designer for the next tap.
void WorkshopScene::diyCallback() {
    showBeneath();
    blocked_ = false;
    addDIYItems();
    prepareDesigner();
}

void WorkshopScene::addDIYItems() {
    const NodeList designs = loadDIYItemData();
    showItems(adapter_, category_, designs);
    // Appended after the designs, which keeps these at indices 1 and up, as getPicture expects.
    adapter_->addDatas(loadItemData(category_));

    // Found by its slot, since a design that cannot be shown leaves a gap that the strip closes up.
    const auto newest = std::ranges::find(designSlots_, getNewestDesign());
    if (newest == designSlots_.end()) return;
    // The place in designSlots_ is also the place among the icons. With slots 1, 2 and 4 and the
    // newest design in 4, place is 2, and the strip scrolls to item 3.
    const auto place = newest - designSlots_.begin();
    Node* design = designs[place];
    addBurst(design, "particle/diy_pendant_appear_in_ui.plist", design->getContentSize().center());
    strip_->scrollToItem(static_cast<int>(place) + 1, 0.1f);
}

NodeList WorkshopScene::loadItemData(const std::string& type) const {
    return loadItemIcons(getRootPath(), type);
}

// Keeps pictures and slots in the members and returns the icons, so all three come from the same
// reading of the folder and share their order.
NodeList WorkshopScene::loadDIYItemData() {
    Creations designs = loadCreations(description_.designFolder);
    designPictures_ = std::move(designs.pictures);
    designSlots_ = std::move(designs.slots);
    return designs.icons;
}

}  // namespace pearl
