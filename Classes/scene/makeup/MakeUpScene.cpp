/*
 * Runs the make-up scene around one animated model. init loads the layout and background and
 * starts the tools, and the first entry scrolls the shelf to its opening page. initModel strips
 * the model bare and replaceModel gives it the customer's face and hair. Each item put on goes
 * through changeClothes, which applies it, notes most kinds in the game data and may play a voice
 * line. Turning a page also moves and scales the model.
 */
#include "Classes/scene/makeup/MakeUpScene.h"

#include <algorithm>

#include "Classes/codebase/component/runtimetool/tool_core/LogicData.h"
#include "Classes/hostbridge/analytics/Analytics.h"
#include "Classes/scene/common/Bones.h"
#include "Classes/scene/common/SceneSounds.h"
#include "Classes/scene/makeup/ModelVoiceLines.h"
#include "Classes/shell/GameData.h"
#include "Classes/util/PZAudioUtil.h"
#include "Classes/util/PZVisibleRect.h"
#include "Classes/util/UtilSet.h"
#include "engine/action/Actions.h"
#include "engine/core/Format.h"
#include "engine/render/TextureCache.h"

namespace pearl {
namespace {

constexpr Vec2 kModelPosition{320, 480};
/// The canvases keep this scale, so no tool paints on the page where the model steps back.
constexpr float kCloseUpScale = 0.8f;
constexpr float kSteppedBackScale = 0.6f;
constexpr long kHeadwearPage = 12;
constexpr float kStepSeconds = 0.3f;

// initModel clears these bones, so the model starts without make-up or jewellery, whatever the
// animation file shows on them.
constexpr const char* kBareBones[] = {
    "necklace_diy_1", "necklace_1", "blusher_1",     "eye_shadow_1", "crown_1",
    "headwear_1",     "earings_1",  "earings_diy_2", "eyeliner_1",   "earings_diy_1",
    "brow_1",         "eyelash_1",  "rouge_1",       "lip_gross_1",  "h_eyelash1",
};

// Items of these names are put on the model but not written to the dress data.
constexpr std::string_view kUnnotedItems[] = {"eyelash_1", "eyeliner_1", "blusher_1", "rouge_1", "lip_gross_1"};

}  // namespace

MakeUpScene::MakeUpScene() {
    Events::get().onEvent(this, kLogicDoneEvent, [this](const CustomEvent& event) { logicDone(event); });
}

MakeUpScene::~MakeUpScene() {
    TextureCache::get().dropUnused();
}

bool MakeUpScene::init() {
    // On failure nothing else is set up, since all that follows builds on the loaded layout.
    if (!initWithCSBFile("studio/ui/make.csb")) return false;
    setBackground("content/bg/make_bg.jpg");
    rewindAnimation();
    GameData::getInstance()->setSaveMakeMap(makeMap);
    initTool();
    PZAudioUtil::getInstance()->playEffect("sound/model/make_leadinline.mp3");
    return true;
}

bool MakeUpScene::changeClothes(const std::string& name, long index) {
    MakeUpLayer::changeClothes(name, index);
    if (std::ranges::count(kUnnotedItems, name) == 0) {
        GameData::getInstance()->setDressDataByName(name, static_cast<int>(index));
    }
    playModelSoundByRandom(ModelVoiceLines::onWearing(name));
    return true;
}

void MakeUpScene::showBone(const std::string& name) {
    // The qualifier is needed: without it the name would find this member itself, not the shared
    // function.
    pearl::showBone(model_->getBone(name));
}

void MakeUpScene::hideBone(const std::string& name) {
    pearl::hideBone(model_->getBone(name));
}

void MakeUpScene::playModelSoundByRandom(const std::vector<std::string>& files) {
    // An empty list must not reach playPraise, which would start its rest without a sound and
    // silence the next real line.
    if (!files.empty()) playPraise(this, files);
}

bool MakeUpScene::onBackKeyDown() {
    if (blocked_) return false;
    homeBtnClicked();
    return true;
}

void MakeUpScene::onEnter() {
    MakeUpLayer::onEnter();
    Analytics::getInstance()->sendScreenEvent("dravel2.0_core_makeup");
}

void MakeUpScene::onFirstEntry() {
    PZAudioUtil::getInstance()->playEffect("sound/tools/slide_in.mp3");
    buildBar(this, NextButton::Hidden);
    // The player cannot drag the shelf during its opening scroll. The lock is released only by the
    // scroll's callback.
    shelf_->setTouchLock(true);
    shelf_->scrollToPage(1, 1.0f, [this](long) { shelf_->setTouchLock(false); });
}

void MakeUpScene::initModel() {
    model_ = UtilSet::createArmature("studio/animation/make/VEXO0718_makeup.ExportJson", "VEXO0718_makeup");
    PZVisibleRect::setPositionAdapted(model_, kModelPosition);
    addToContentLayer(model_);
    model_->setScale(kCloseUpScale);
    model_->playIndex(0);
    for (const char* bone : kBareBones) takeOff(bone);
    hideBone("mascara_1");
}

void MakeUpScene::replaceModel() {
    const long customer = GameData::getInstance()->getModelId();
    changeBoneSkin("brow1_1", formatted("content/model/brow1_%d.png", customer));
    changeBoneSkin("h_model1", formatted("content/model/h_model%d.png", customer));
    // Goes through changeClothes, so the hair is also noted in the dress data under the customer's
    // number.
    changeClothes("hair", customer);
}

void MakeUpScene::initSaveBoneNames(std::vector<std::string>& names) {
    names = {"lip_gross_1",        "eyelash_1",   "eyeliner_1", "facepainting_1",
             "bling_eye_shadow_1", "eyeshadow_1", "blusher_1"};
    setMakeUpSizeAndScale({512, 512}, 1);
}

void MakeUpScene::pageChange(long page) {
    MakeUpLayer::pageChange(page);
    if (const Tool* lensCase = shelf_->getTool(1, 1)) {
        // Puts the first tool of page 1 back to its unselected look on every page change. The
        // pointer is null when there is no such tool.
        lensCase->getNormalSprite()->show();
        lensCase->getSelectSprite()->hide();
    }
    // Ends a step that is still running, so that quick page turns do not leave two movements
    // pulling the model to different sizes.
    model_->stopAllActions();
    // Only the headwear page uses 0.6, which leaves room above the head. Each other page returns
    // to 0.8, the scale set in initModel.
    model_->run(together(scaleTo(kStepSeconds, page == kHeadwearPage ? kSteppedBackScale : kCloseUpScale),
                         moveTo(kStepSeconds, PZVisibleRect::getPositionAdapted(kModelPosition))));
    wipeOnPage(page);
}

void MakeUpScene::takeOff(const std::string& boneName) {
    // Names without a bone in this armature are passed over.
    if (Bone* bone = model_->getBone(boneName)) bone->changeDisplayWithIndex(Bone::kNoDisplay);
}

}  // namespace pearl
