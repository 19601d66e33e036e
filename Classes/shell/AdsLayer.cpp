/*
 * Plays two armatures from one export file over a background for as long as the layer is on stage.
 * onEnter pauses the banner and the music and onExit resumes both, so the two must stay paired.
 * The nodes are built once in init, and each entry plays their movements anew.
 */
#include "Classes/shell/AdsLayer.h"

#include "Classes/util/PZAudioUtil.h"
#include "Classes/util/PZVisibleRect.h"
#include "Classes/util/UtilSet.h"
#include "engine/skeleton/Armature.h"

namespace pearl {

bool AdsLayer::init() {
    // The base init makes this layer LoadingLayerBase::_adInstance, the one GameController hands
    // to the scene switcher.
    if (!LoadingLayerBase::init()) return false;
    for (Ref<Armature>* figure : {&box_, &dots_}) {
        *figure = UtilSet::createArmature("studio/animation/loading/VEXO0718_loading.ExportJson", "VEXO0718_loading");
    }
    for (Node* node : std::initializer_list<Node*>{Sprite::createOrEmpty("bg/loading_bg.jpg"), box_, dots_}) {
        PZVisibleRect::setPosition(node, PZVisibleRect::getDesignCenter());
        addChild(node);
    }
    return true;
}

void AdsLayer::onEnter() {
    LoadingLayerBase::onEnter();
    AdsManager::getInstance()->pauseAds(kTypeBannerAds);
    PZAudioUtil::getInstance()->pauseBackgroundMusic();
    box_->play("box");
    dots_->play("dot");
}

void AdsLayer::onExit() {
    PZAudioUtil::getInstance()->resumeBackgroundMusic();
    AdsManager::getInstance()->resumeAds(kTypeBannerAds);
    dots_->rewindAndStop();
    LoadingLayerBase::onExit();
}

}  // namespace pearl
