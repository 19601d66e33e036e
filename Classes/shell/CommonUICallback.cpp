/*
 * Builds a scene's bar once and routes its clicks by button name to virtual methods that a scene
 * can override. A positive dialog answer arrives here as well and sets blocked_, which silences
 * the common buttons while the scene leaves. Moves between scenes go through GameController, which
 * ignores a request while another change is under way.
 */
#include "Classes/shell/CommonUICallback.h"

#include "Classes/hostbridge/KWTInternalLibManager.h"
#include "Classes/hostbridge/moregames/KWTMoreGameManager.h"
#include "Classes/shell/GameController.h"
#include "Classes/shell/SceneController.h"
#include "engine/core/Log.h"
#include "engine/scene/Director.h"

namespace pearl {

void CommonUICallback::commonBtnClickBack(Node* sender, TouchEvent event) {
    if (!sender || event != TouchEvent::Ended || blocked_) return;
    playEffect(sender);
    const std::string& name = sender->getName();
    if (name == "btn_home") return homeBtnClicked();
    if (name == "btn_map") return mapBtnClicked();
    if (name == "btn_rate") return KWTInternalLibManager::getInstance()->rateUs();
    if (name == "btn_more") return KWTMoreGameManager::getInstance()->show();
    undefineBtnClickBack(sender);
}

void CommonUICallback::undefineBtnClickBack(Node* button) {
    Log::debug("==== %s : undefine btn named %s ====", __func__, button->getName());
}

void CommonUICallback::homeBtnClicked() {
    GameController::getInstance()->enterMainScene();
}

void CommonUICallback::mapBtnClicked() {
    GameController::getInstance()->enterMapScene();
}

void CommonUICallback::onPositiveClick(Dialog* dialog) {
    // Nothing in this class clears the flag again, so a scene that stays after customDialogOnClick
    // must do so itself before its common buttons answer.
    blocked_ = true;
    GameController* controller = GameController::getInstance();
    switch (dialog->getFuncType()) {
        case DialogFuncType::MainMenu:
            // The way to the title supersedes the debug scene before it is drawn.
            if (SceneController::getInstance()->isChanging()) return;
            // With a change already under way, enterMainScene would return without effect and
            // leave the debug scene standing, hence the check above.
            Director::get().replaceScene(controller->buildScene(SceneId::Debug));
            return controller->enterMainScene();
        case DialogFuncType::Map: return controller->enterMapScene();
        case DialogFuncType::Custom: return customDialogOnClick();
        // Back (101) and ExitGame (104) have no case and are only logged; acting on them takes an
        // override.
        default:
            Log::debug("==== %s : Undefine dialog's type %d ====", __func__, static_cast<int>(dialog->getFuncType()));
    }
}

CommonUI* CommonUICallback::buildBar(StudioLayer* scene, NextButton next) {
    // A second call returns the first bar and ignores its own `next`.
    if (bar_) return bar_;
    bar_ = CommonUI::create();
    scene->addToUILayer(bar_);
    scene->setClickForBtns(bar_->getRootNode(),
                           [this](Node* sender, TouchEvent event) { commonBtnClickBack(sender, event); });
    Button* button = bar_->getNextButton();
    // Set after setClickForBtns, so that "btn_next" ends up with the scene's handler and not the
    // common one.
    button->setTouchHandler([scene](Node* sender, TouchEvent event) { scene->onButtonClick(sender, event); });
    button->setVisible(next == NextButton::Shown);
    return bar_;
}

}  // namespace pearl
