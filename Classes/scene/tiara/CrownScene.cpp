/*
 * Takes a tiara from the choice to the saved picture in numbered steps. crownPicked builds the
 * armature, its sockets and the shelf of tools; from then on step_ is the shelf page being worked,
 * and one past the last page means the jewels. goOn blocks input and plays "out", the next page or
 * the jewel panel comes in, and beginStep releases input. Finished work arrives through logicDone,
 * toolEnd or itemEndCallback, which offer the next button. Where hasWork finds nothing to do,
 * beginStep offers it at once.
 */
#include "Classes/scene/tiara/CrownScene.h"

#include <algorithm>
#include <utility>

#include "Classes/codebase/component/runtimetool/tool_core/LogicData.h"
#include "Classes/codebase/component/runtimetool/tool_core/ToolManager.h"
#include "Classes/codebase/component/runtimetool/tool_core/ToolPageControl.h"
#include "Classes/codebase/component/runtimetool/tool_core/ToolTable.h"
#include "Classes/hostbridge/analytics/Analytics.h"
#include "Classes/myComponent/DecorationListView.h"
#include "Classes/scene/common/Bones.h"
#include "Classes/scene/common/Burst.h"
#include "Classes/scene/common/Creations.h"
#include "Classes/scene/common/ItemStrip.h"
#include "Classes/scene/common/SceneSounds.h"
#include "Classes/scene/tiara/SelectCrownLayer.h"
#include "Classes/shell/GameController.h"
#include "Classes/shell/GameData.h"
#include "Classes/util/PZVisibleRect.h"
#include "Classes/util/UtilSet.h"
#include "engine/action/Actions.h"
#include "engine/core/Log.h"
#include "engine/input/Events.h"
#include "engine/scene/Scene.h"

namespace pearl {

namespace {

/// A tool that the scene knows by where it stands on the shelf.
struct ToolPlace {
    // Counts from 1, as step_ does.
    int page;
    int index;

    Tool* on(const ToolPageControl* shelf) const { return shelf->getTool(page, index); }
    // Null is ruled out first: on() can give null for a place the shelf lacks, and a null tool
    // would then match it.
    bool holds(const ToolPageControl* shelf, const Tool* tool) const { return tool && tool == on(shelf); }
};

struct Paint {
    ToolPlace place;
    // Appended to getCurrentCrownPath, so each tiara has its own painted pictures.
    const char* picture;
};

constexpr int kPaintPage = 4;
constexpr ToolPlace kCrackTool{3, 1};
constexpr Paint kPaints[] = {{{kPaintPage, 2}, "/silver.png"}, {{kPaintPage, 3}, "/gold.png"}};

constexpr float kPickerDelay = 4;
/// Half-way to the picker, where no other work falls, the jewels' panel is built to be ready when a tiara is chosen.
constexpr float kJewelPanelDelay = 2;
constexpr float kTiaraPraiseRest = 5.5f;
constexpr Vec2 kCrownPosition{320, 660};
constexpr float kShelfHeight = 200;
constexpr float kShelfMargin = 20;
// Fractions of the plate's content size: on a plate of 600 by 200 the shelf is placed at 300, 140.
constexpr Vec2 kShelfOnPlate{0.5f, 0.7f};
constexpr float kJewelSpace = 10;
constexpr char kJewel[] = "jewel";
// Used by both the rehearsal in init and the real save, so a change here reaches the two alike.
constexpr CreationFormat kSavedCrown{.folder = "crown", .size = {249, 157}, .offset = {0, -60}, .iconScale = 0.5f};

constexpr int kToolManagerZ = 49;
constexpr int kPanelZ = 100;
constexpr int kTopZ = 200;
constexpr int kPulseTag = 256;

bool isPaint(const ToolPageControl* shelf, const Tool* tool) {
    return std::ranges::any_of(kPaints, [=](const Paint& paint) { return paint.place.holds(shelf, tool); });
}

/// Where a jewel has to be let go to land on that bone.
Rect dropArea(const Bone* bone) {
    const Skin* skin = bone->getSkin();
    // The rest pose supplies the scale, whatever pose the bone is in now. A picture of 40 by 30 at
    // a rest scale of 0.5 gives 20 by 15.
    const Vec2 extent = skin->getContentSize().at(bone->getRestPose().scale);
    return Rect::around(skin->getWorldPosition(), {extent.x, extent.y});
}

}  // namespace

Scene* CrownScene::scene() {
    return Scene::create(create());
}

CrownScene* CrownScene::create() {
    return makeAndInit<CrownScene>();
}

std::string CrownScene::getCurrentCrownPath() {
    // Follows the stored choice: crown ID 3 gives content/crown/crown3. The ID must therefore be
    // set before anything asks for this path.
    return getRootPath() + formatted("/crown%d", GameData::getInstance()->getCrownID());
}

// Building

bool CrownScene::init() {
    initWithCSBFile("ui/Tiara_2.csb");
    rewindAnimation();
    setBackground("content/bg/tiara_bg.jpg");
    // Subscribed before there is a tiara; logicDone drops reports until tiara_ is set.
    Events::get().onEvent(this, kLogicDoneEvent, [this](const CustomEvent& event) { logicDone(event); });
    run(sequence(delay(kPickerDelay), call([this] { initSelectCrown(); })));
    run(sequence(delay(kJewelPanelDelay), call([this] { prepareJewelPanel(); })));
    playSound("sound/model/tiara_guide.mp3");
    keepSaveReady(this, [this] { rehearseCreation(getContentLayer(), kSavedCrown); });
    return true;
}

void CrownScene::onEnter() {
    StudioLayer::onEnter();
    Analytics::getInstance()->sendScreenEvent("dravel2.0_minigame_tiaramake");
}

void CrownScene::initSelectCrown() {
    auto* picker = SelectCrownLayer::create();
    picker->setChoiceCallback([this](int crown) { crownPicked(crown); });
    addToUILayer(picker, kTopZ);
}

void CrownScene::crownPicked(int crown) {
    if (crown == SelectCrownLayer::kNoCrown) {
        // Without a tiara there is no bar either, and so no other way out.
        blocked_ = false;
        GameController::getInstance()->enterMapScene();
        return;
    }
    // The order matters: initCrown reads this ID, and initTool hands the finished crown_ to the
    // tool table.
    GameData::getInstance()->setCrownID(crown);
    initCrown();
    initTool();
    playSound("sound/tools/slide_in.mp3");
    buildBar(this, NextButton::Hidden);
    initUI();
    playAnimation("in", [this] { beginStep(); });
}

void CrownScene::initCrown() {
    const int number = GameData::getInstance()->getCrownID();
    crown_ = UtilSet::createArmature(formatted("studio/animation/crown/crown%d/crown%d.ExportJson", number, number),
                                     formatted("crown%d", number));
    // The crown is placed, posed and added before the loop below, because the notices take their
    // positions from where its bones stand in the world.
    PZVisibleRect::setPosition(crown_, kCrownPosition);
    crown_->playIndex(0);
    addToContentLayer(crown_);
    tiara_.emplace(crown_, getCurrentCrownPath());

    for (const auto& [name, bone] : crown_->getBones()) {
        // A socket is a bone with "Layer" in its name and a picture of its own; other bones keep
        // their look.
        if (!contains(name, "Layer") || !hasPicture(bone)) continue;
        hideBone(bone);
        Sprite* notice = Sprite::createOrEmpty(getRootPath() + "/notice.png");
        notice->setPosition(bone->getSkin()->getWorldPosition());
        // Unseen until jewelryNoticed fades it up, but still visible as a node, which is what
        // marks the socket as empty.
        notice->setOpacity(0);
        addToContentLayer(notice);
        slots_.push_back({bone, notice});
    }
}

void CrownScene::initTool() {
    auto* manager = ToolManager::getInstance();
    // The manager is a shared instance, so its tools and callbacks are cleared before this scene
    // registers its own.
    manager->clear(true);
    manager->clearToolfnCall();
    manager->registerManager(getContentLayer(), kToolManagerZ);
    manager->setToolBeginCallback([this](Tool* tool) { toolBegin(tool); });
    manager->setToolMoveCallback([this](Tool* tool) { toolMove(tool); });
    manager->setToolEndCallback([this](Tool* tool) { toolEnd(tool); });
    manager->setToolClickCallback([this](Tool* tool) { toolClick(tool); });

    const std::string table = getRootPath() + "/tool/ToolConfig.csv";
    shelf_ = loadTools(table);
    shelf_->setTouchLock(true);
    // Needs both results of loadTools: the shelf, assigned just above, and the step_ it set on the
    // way.
    showOnlyPage(step_);
    if (Node* plate = findViewByName<ImageView>(getRootNode(), "plate")) {
        shelf_->setPosition(plate->getContentSize().at(kShelfOnPlate));
        plate->addChild(shelf_);
    } else {
        // With the shelf hidden, hasWork is false for the tool pages, and beginStep offers the
        // next button on each of them.
        shelf_->hide();
    }

    // The pictures depend on the chosen tiara, so they are filled in here. A paint missing from
    // the shelf is logged and skipped, and the other still gets its picture.
    for (const Paint& paint : kPaints) {
        if (Tool* tool = paint.place.on(shelf_)) {
            tool->getToolBean().targetPath = getCurrentCrownPath() + paint.picture;
        } else {
            Log::badFile(table, formatted("the shelf has no tool %d on page %d", paint.place.index, paint.place.page));
        }
    }
}

ToolPageControl* CrownScene::loadTools(const std::string& path) {
    auto* shelf = ToolPageControl::create(kShelfHeight);
    shelf->setMarginBottom(kShelfMargin);
    // A page change on the shelf writes step_ as well, so goOn is not its only source.
    shelf->setPageChaneCallback([this](long page) { pageChangeCallback(page); });
    // Must come before the clamp below, which needs the real number of pages. With none, step_
    // becomes 0 and the first goOn brings the jewels as step 1.
    loadToolTable(path, shelf, crown_);
    // An empty shelf starts before the jewels, not past them.
    step_ = std::min(shelf->getCurPageIndex(), shelf->getPageCount());
    return shelf;
}

void CrownScene::initUI() {
    prepareJewelPanel();
    addToUILayer(jewelPanel_, kPanelZ);
}

void CrownScene::prepareJewelPanel() {
    // Both the timer in init and initUI come here; the later call finds the panel and leaves it as
    // it is.
    if (jewelPanel_) return;
    jewelPanel_ = StudioLayer::createWithCSB("studio/ui/wrapping.csb");
    jewelPanel_->rewindAnimation();
    initCircularScrollView();
}

void CrownScene::initCircularScrollView() {
    Node* tray = findViewByName<ImageView>(jewelPanel_, "icon_bg");
    // strip_ then stays null, which hasWork takes as nothing to do in the jewel step.
    if (!tray) return;
    strip_ = DecorationListView::create({getContentSize().width, kTrayStripHeight});
    strip_->setPosition(tray->getContentSize().center());
    strip_->setSpace(kJewelSpace);
    strip_->setItemEndCallback([this](long index, Vec2 point) { itemEndCallback(index, point); });
    tray->addChild(strip_);
    showItems(CircularAdapter::create(strip_), kJewel, loadItemData(kJewel));
}

NodeList CrownScene::loadItemData(const std::string& type) {
    return loadItemIcons(getRootPath(), type);
}

// From step to step

void CrownScene::onButtonClick(Node* sender, TouchEvent event) {
    if (event == TouchEvent::Ended && !blocked_ && sender->getName() == "btn_next") goOn();
}

void CrownScene::goOn() {
    blocked_ = true;
    // With four pages, steps 1 to 3 lead to the next page, step 4 brings the jewels as step 5, and
    // step 5 saves and leaves.
    if (step_ > shelf_->getPageCount()) {
        saveCrown();
        GameController::getInstance()->enterNextJewelryScene();
        return;
    }
    getBar()->getNextButton()->hide();
    if (step_ < shelf_->getPageCount()) {
        ++step_;
        playAnimation("out", [this] { pageChange(step_); });
    } else {
        playSound("sound/model/tiara_diamond.mp3");
        playAnimation("out", [this] { bringJewels(); });
    }
}

void CrownScene::pageChange(int page) {
    // Runs between the "out" and "in" animations, so the pages are swapped while neither is
    // playing.
    showOnlyPage(page);
    if (page == kPaintPage) playSound("sound/model/tiara_color.mp3");
    shelf_->scrollToPage(page, true);
    playAnimation("in", [this] { beginStep(); });
}

void CrownScene::showOnlyPage(int page) {
    int number = 0;
    // Pages are numbered from 1 here. A number that fits none, such as 0 or one past the last,
    // hides them all.
    for (Layer* each : shelf_->getPages()) each->setVisible(++number == page);
}

void CrownScene::bringJewels() {
    // The raised step_ is one past the last page, so every tool page disappears.
    showOnlyPage(++step_);
    jewelPanel_->playAnimation("in", [this] { jewelryNoticed(step_); });
}

void CrownScene::jewelryNoticed(int) {
    for (const Slot& slot : slots_) {
        // The pulse has no end of its own; a notice goes away when setJewel hides it.
        slot.notice->run(forever(
            together(sequence(scaleTo(0.3f, 1.1f), scaleTo(0.3f, 1)), sequence(fadeTo(0.3f, 255), fadeTo(0.3f, 100)))));
    }
    beginStep();
}

void CrownScene::beginStep() {
    blocked_ = false;
    if (!hasWork()) nextButtonNoticed();
}

/// False when damaged assets leave the player no way to finish this step.
bool CrownScene::hasWork() const {
    // The jewel step is handled first because it has no entry in the shelf's list of tools.
    if (step_ > shelf_->getPageCount()) return !slots_.empty() && strip_ && strip_->getItemNode(1);
    // Step 0 has no page, and step_ - 1 would point before the first one.
    if (step_ == 0 || !shelf_->isVisible()) return false;
    return std::ranges::any_of(shelf_->getTools()[step_ - 1], [this](Tool* tool) {
        // A paint needs no logic or region, since letting go of it is enough for toolEnd. Any
        // other tool needs both, as its work is finished only through a report to logicDone.
        return isPaint(shelf_, tool) || (tool->getLogic() && tiara_->hasRegion(tool->getToolBean().boneName));
    });
}

void CrownScene::nextButtonNoticed() {
    Button* next = getBar()->getNextButton();
    next->show();
    // Further strokes can call this again while the button pulses. The running pulse, 3 times 0.4
    // or 1.2 seconds, is left to finish instead of being stacked.
    if (next->isRunningAction(kPulseTag)) return;
    next->run(tagged(kPulseTag, repeat(3, sequence(scaleTo(0.2f, 1.1f), scaleTo(0.2f, 0.9f)))));
}

void CrownScene::saveCrown() {
    saveCreation(getContentLayer(), kSavedCrown);
}

// The player's work

void CrownScene::logicDone(const CustomEvent& event) {
    const auto* report = event.get<LogicData>();
    if (!report || !tiara_ || isPutAway(report->tool)) return;

    if (report->name == Tiara::kTarnish && tiara_->polish()) {
        celebrateOnce(polishCelebrated_, kTopZ);
        nextButtonNoticed();
    } else if (report->name == Tiara::kChippings && tiara_->clean()) {
        // The spoken line goes with the first celebration only, while the button is offered every
        // time clean() succeeds.
        if (celebrateOnce(cleaningCelebrated_, kTopZ)) playSound("sound/model/tiara_polish_done.mp3");
        nextButtonNoticed();
        return;
    }
    // The report's name says what to mend, and it counts only when the crack tool sent it.
    if (kCrackTool.holds(shelf_, report->tool) && tiara_->mend(report->name)) {
        celebrateOnce(cracksCelebrated_, kPanelZ);
        nextButtonNoticed();
    }
}

void CrownScene::toolEnd(Tool* tool) {
    // Cracks cool even if the tool has been put away; only the offer of the next button for a
    // paint depends on that.
    if (kCrackTool.holds(shelf_, tool)) tiara_->coolCracks();
    if (isPaint(shelf_, tool) && !isPutAway(tool)) nextButtonNoticed();
}

/// One finger can hold on to a tool while another turns the page. What that tool reports must not end the next step.
bool CrownScene::isPutAway(const Tool* tool) const {
    return blocked_ || (tool && !tool->isVisibleWithAncestors());
}

bool CrownScene::celebrateOnce(bool& celebrated, int z) {
    // exchange returns the old value and leaves true behind, so only the first call for each flag
    // gets past this line.
    if (std::exchange(celebrated, true)) return false;
    addBurst(this, "particle/mini2_done.plist", crown_->getPosition(), z);
    return true;
}

void CrownScene::itemEndCallback(long index, Vec2 point) {
    // The loop does not stop at the first hit: where drop areas overlap, one jewel fills each
    // socket under the point.
    for (const Slot& slot : slots_) {
        if (dropArea(slot.bone).contains(point)) setJewel(slot, itemNumberAt(strip_, index));
    }
    // Filled means that the notice is hidden. A filled socket still accepts drops, so its jewel
    // can be exchanged.
    if (std::ranges::none_of(slots_, &Node::isVisible, &Slot::notice)) {
        playSound("sound/model/tiara_shinning.mp3");
        nextButtonNoticed();
    }
}

void CrownScene::setJewel(const Slot& slot, long jewel) {
    // Undoes the hiding done in initCrown.
    showBone(slot.bone);
    slot.notice->hide();
    setBonePicture(slot.bone, itemPicture(getRootPath(), kJewel, jewel));
    playSound("sound/tools/ding.mp3");
    playModelSoundByRandom({"amazing.mp3", "fabulous.mp3", "love_it.mp3", "splendid.mp3", "well_done.mp3"});
}

void CrownScene::playModelSoundByRandom(const std::vector<std::string>& lines) {
    playPraise(this, lines, kTiaraPraiseRest);
}

}  // namespace pearl
