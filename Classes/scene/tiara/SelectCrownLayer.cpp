#include "Classes/scene/tiara/SelectCrownLayer.h"

#include "Classes/util/PZAudioUtil.h"
#include "engine/core/Callback.h"
#include "engine/core/Log.h"
#include "engine/input/Events.h"

namespace pearl {

SelectCrownLayer* SelectCrownLayer::create() {
    return makeAndInit<SelectCrownLayer>();
}

bool SelectCrownLayer::init() {
    initWithCSBFile("studio/ui/Tiara.csb");
    initUI();
    PZAudioUtil::getInstance()->playEffect("sound/model/tiara_choose.mp3");
    return true;
}

void SelectCrownLayer::initUI() {
    Events::get().onTouch(this, {.swallows = true, .began = [](Touch*) { return true; }});
    // With nothing to tap, it would only keep every touch from the scene.
    if (!getRootNode()) closeWith(kNoCrown);
}

void SelectCrownLayer::onExit() {
    Log::debug("=======SelectCrownLayer::onExit=======");
    StudioLayer::onExit();
}

bool SelectCrownLayer::onBackKeyDown() {
    closing_ = true;
    closeWith(kNoCrown);
    return true;
}

void SelectCrownLayer::onButtonClick(Node* sender, TouchEvent event) {
    if (event != TouchEvent::Ended || closing_) return;
    const std::string& name = sender->getName();
    const bool isCrown = contains(name, "crown");
    if (!isCrown && name != "btn_close") Log::debug("==== Undefine Button : %s ====", name);
    closeWith(isCrown ? sender->getTag() : kNoCrown);
}

/// Called again while it is closing, it starts over, and only the later answer is reported.
void SelectCrownLayer::closeWith(int crown) {
    playAnimation("out", [this, crown] { removeAndCallback(crown); });
}

void SelectCrownLayer::removeAndCallback(int crown) {
    callIfSet(onChoice_, crown);
    removeFromParent();
}

}  // namespace pearl
