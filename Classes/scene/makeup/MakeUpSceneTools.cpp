// The makeover's shelf and remover, and what follows from using a tool.

#include <algorithm>

#include "Classes/codebase/component/runtimetool/tool_core/LogicData.h"
#include "Classes/codebase/component/runtimetool/tool_core/ToolManager.h"
#include "Classes/codebase/component/runtimetool/tool_effect/logic/PaintLogics.h"
#include "Classes/scene/makeup/MakeUpScene.h"
#include "Classes/scene/makeup/ModelVoiceLines.h"
#include "Classes/shell/GameController.h"
#include "Classes/util/PZAudioUtil.h"
#include "Classes/util/PZVisibleRect.h"
#include "engine/action/Actions.h"
#include "engine/core/Log.h"

namespace pearl {
namespace {

constexpr int kManagerZ = 49;
constexpr int kShelfZ = 100;
constexpr float kShelfHeight = 200;
constexpr float kShelfMargin = 70;
/// The shelf opens here and runs back to the first page, showing off what it has.
constexpr long kOpeningPage = 11;
// The place of a tool on this page is also its mascara number in the picture paths, so reordering
// the page changes which lash pictures recolorLashes() loads.
constexpr int kMascaraPage = 5;

// Lash numbers run from 1 to 9 in the tags "eyelash_1" to "eyelash_9"; a number for which the
// shelf has no tool is skipped.
constexpr int kLashes = 9;
constexpr int kLipColors = 8;
constexpr int kBlusherPages = 2;
constexpr int kBlushersOnPage = 4;

constexpr Vec2 kRemoverParked{-100, 400};
constexpr Vec2 kRemoverSlide{190, 0};

// Bones that the remover works on, by page. A page without an entry, such as the mascara page 5 or
// the opening page 11, sends the remover away.
constexpr std::pair<long, const char*> kWipedOnPage[] = {
    {2, "{brow_1}"},    {3, "{eyeliner_1}"}, {4, "{eye_shadow_1}"}, {6, "{eyelash_1}"},
    {7, "{blusher_1}"}, {8, "{blusher_1}"},  {9, "{lip_gross_1}"},  {10, "{lip_gross_1}"},
};

/// Gives a tool that carries its colour on the shelf that colour.
template <class Painter>
void prime(const Tool* tool, int color) {
    // A missing tool and a tool without this kind of painter are both passed over, so the loops in
    // primeTools() may ask for tags that the shelf lacks.
    Painter* painter = tool ? tool->getLogic<Painter>() : nullptr;
    if (!painter) return;
    painter->updateIndex(color);
    painter->clearResults();
}

// The share is a fraction of the tool's content size: {0.5f, 0.47f} on a tool of 100 by 100 puts
// the box at (50, 47). Without a tool or a picture nothing is added.
void putInBox(Tool* tool, const std::string& picture, Vec2 share = kMiddle, int z = 0) {
    Sprite* box = tool ? Sprite::create(picture) : nullptr;
    if (!box) return;
    box->setPosition(tool->getContentSize().at(share));
    tool->addSlefChild(box, true);
    box->setZOrder(z);
}

// Parked is (-100, 400); slid in is (-100 + 190, 400) = (90, 400). Both are then adapted to the
// left border, so the remover keeps its distance from that edge.
Vec2 removerPlace(bool in) {
    return PZVisibleRect::getPositionAdapted(in ? kRemoverParked + kRemoverSlide : kRemoverParked, kBorderLeft);
}

}  // namespace

// The 0 for "not here" also serves as false, which isToolInPage() and logicDone() rely on.
int MakeUpScene::getToolIndexInPage(const Tool* tool, int page) const {
    if (page < 1 || page > shelf_->getPageCount()) {
        Log::debug("==== Invalid page index ====");
        return 0;
    }
    // Page 1 is element 0 of the list, hence the range check before this. A tool found at offset 2
    // is reported as place 3.
    const ToolPageControl::Tools& tools = shelf_->getTools()[page - 1];
    const auto place = std::ranges::find(tools, tool, &Ref<Tool>::get);
    return place == tools.end() ? 0 : static_cast<int>(place - tools.begin()) + 1;
}

// The order matters: primeTools() looks its tools up through shelf_, and initRemover() registers
// with the manager set up at the top and takes whatever model_ holds at that moment.
void MakeUpScene::initTool() {
    ToolManager* manager = ToolManager::getInstance();
    // The manager is a shared instance, so it is emptied before this scene hands it anything;
    // clearing it later could drop the scene's own entries.
    manager->clear(true);
    manager->clearToolfnCall();
    manager->registerManager(getContentLayer(), kManagerZ);

    shelf_ = loadTools("content/makeup/MakeConfig.csv", kShelfHeight, kShelfMargin);
    // With the anchor half way across and at height 0, the position 320, 45 is that of the middle
    // of the shelf's lower edge, whatever the size of the shelf.
    shelf_->setPositionedByAnchor(true);
    shelf_->setAnchor({0.5f, 0});
    PZVisibleRect::setPositionAdapted(shelf_, 320, 45, kBorderCenter, kBorderBottom);
    addToUILayer(shelf_, kShelfZ);
    shelf_->setPage(kOpeningPage);
    shelf_->setIndicate("content/point_2.png", "content/point_1.png");
    primeTools();
    initRemover();
}

// Lashes are painted by Logic_10, rouge, lip colours and blushers by Mylogic_10_1_eff. A tool that
// is given another logic in the table drops out here silently, because prime() finds no painter of
// the type it asks for.
void MakeUpScene::primeTools() {
    for (int lash = 1; lash <= kLashes; ++lash) prime<Logic_10>(shelf_->getTool(formatted("eyelash_%d", lash)), lash);
    for (const char* kind : {"rouge", "lip_gross"}) {
        for (int color = 1; color <= kLipColors; ++color) {
            prime<Mylogic_10_1_eff>(shelf_->getTool(formatted("%s_%d", kind, color)), color);
        }
    }
    putInBox(shelf_->getTool("eye_shadow_1"), "makeup/eye_shadow_box_d.png");
    putInBox(shelf_->getTool("bling_eye_shadow_1"), "content/makeup/bling_eye_shadow_box_d.png");
    // Colours start again at 1 on the second page: "blusher_2_3" gets colour 3 and the box
    // makeup/blusher_2/tool/blush_box3.png. Its box has z -1, where the eye shadow boxes keep 0.
    for (int page = 1; page <= kBlusherPages; ++page) {
        for (int color = 1; color <= kBlushersOnPage; ++color) {
            Tool* blusher = shelf_->getTool(formatted("blusher_%d_%d", page, color));
            putInBox(blusher, formatted("makeup/blusher_%d/tool/blush_box%d.png", page, color), {0.5f, 0.47f}, -1);
            prime<Mylogic_10_1_eff>(blusher, color);
        }
    }
}

// The remover does not come from the shelf's table, so its states and logic are put together by
// hand and it is registered separately. The bone named here is just a start: wipeOnPage() replaces
// it before the remover slides in.
void MakeUpScene::initRemover() {
    ToolManager* manager = ToolManager::getInstance();
    remover_ = Tool::create("makeup/makeup_remover.png", "", "makeup/cotton_u.png");
    remover_->setDragPoint(kMiddle);
    remover_->setResponsePoint(kMiddle);
    remover_->setActionPoint(kMiddle);
    remover_->setDefaultState(manager->addDefaultEffect("Default_2_2"));
    remover_->setUsingState(manager->addUsingEffect("Using_2"));
    remover_->setAfterState(manager->addAfterEffect("After_2_2"));
    remover_->setClickState(manager->addClickEffect("Click_4"));
    remover_->setLogicCode(manager->addLogic("Logic_11_1"));
    remover_->setLogicData(
        {.target = model_.get(), .boneName = "{brow_1}", .brushPath = "makeup/solid_brush_makeup.png"});
    manager->registerTool(remover_);
    addToContentLayer(remover_);
    remover_->setPosition(removerPlace(false));
}

void MakeUpScene::slideRemover(bool in) {
    // Nothing moves when the remover is already where it should be, as on the way from page 2 to
    // page 3.
    if (std::exchange(removerShown_, in) == in) return;
    // Once locked, a remover in the hand of a second finger could not put its pad back.
    if (ToolManager::getInstance()->getCurrentTool() == remover_) ToolManager::getInstance()->toolExitUse();

    const auto setReady = [this](bool ready) {
        remover_->setEnable(ready);
        remover_->setActionLock(!ready);
    };
    // The remover cannot be used during the half second of its slide; the call at the end of the
    // sequence gives it back.
    setReady(false);
    // Stopping the earlier slide also discards its closing call, which would otherwise unlock the
    // remover in the middle of this one.
    remover_->stopAllActions();
    remover_->run(sequence(eased(in ? Ease::BackOut : Ease::BackIn, moveTo(0.5f, removerPlace(in))),
                           call([setReady] { setReady(true); })));
}

// The bone changes even if the remover stays in place: from page 8 to page 9 it goes from
// "{blusher_1}" to "{lip_gross_1}" while showRemover() returns early.
void MakeUpScene::wipeOnPage(long page) {
    const auto* wiped = std::ranges::find(kWipedOnPage, page, &std::pair<long, const char*>::first);
    if (wiped == std::end(kWipedOnPage)) return hideRemover();
    // The name must be set before the refresh, or the logic would be refreshed with the bone of
    // the page before.
    remover_->getToolBean().boneName = wiped->second;
    remover_->getLogic()->dataRefresh();
    showRemover();
}

void MakeUpScene::toolBegin(Tool* tool) {
    // Leaves before the base class is told, so a contact lens neither begins work as a tool nor
    // makes the click sound.
    if (tool->getToolTag() == "contact_lens") return;
    MakeUpLayer::toolBegin(tool);
    PZAudioUtil::getInstance()->playEffect(tool->getToolBean().soundClick);
}

void MakeUpScene::toolEnd(Tool* tool) {
    playModelSoundByRandom(ModelVoiceLines::afterUsing(tool->getToolTag()));
}

void MakeUpScene::toolClick(Tool* tool) {
    MakeUpLayer::toolClick(tool);
    // The tool is compared first, so other tools never set blocked_. A second tap on "next" finds
    // it already true and returns, which keeps the cashier scene from being entered twice.
    if (tool != shelf_->getTool("next") || std::exchange(blocked_, true)) return;
    getBar()->hideCommonUI([] { GameController::getInstance()->enterCashierScene(); });
}

void MakeUpScene::logicDone(const CustomEvent& event) {
    const LogicData* work = event.get<LogicData>();
    if (!work || !work->tool) return;
    // Place 0 means that the tool is not a mascara, and only the voice line follows. The third
    // mascara gives 3, which is both the item recorded by changeClothes() and the colour for the
    // lashes.
    if (const int mascara = getToolIndexInPage(work->tool, kMascaraPage)) {
        changeClothes("mascara", mascara);
        showBone(work->name);
        work->tool->getUseSprite()->hide();
        // A mascara is taken out of use as soon as it reports work, whereas other tools stay in
        // hand.
        ToolManager::getInstance()->toolExitUse();
        recolorLashes(mascara);
    }
    playModelSoundByRandom(ModelVoiceLines::onStrokeOf(work->tool->getToolTag()));
}

void MakeUpScene::recolorLashes(int mascara) {
    for (int lash = 1; lash <= kLashes; ++lash) {
        const Tool* tool = shelf_->getTool(formatted("eyelash_%d", lash));
        Logic_10* painter = tool ? tool->getLogic<Logic_10>() : nullptr;
        if (!painter) continue;
        // The folder is chosen by lash and the file by mascara: lash 4 with mascara 2 shows
        // content/makeup/eyelash_4/tool/2.png in the hand and paints
        // content/makeup/eyelash_4/2.png.
        tool->getUseSprite()->setPicture(formatted("content/makeup/eyelash_%d/tool/%d.png", lash, mascara));
        painter->setTargetImage(formatted("content/makeup/eyelash_%d/%d.png", lash, mascara));
        painter->clearResults();
    }
}

}  // namespace pearl
