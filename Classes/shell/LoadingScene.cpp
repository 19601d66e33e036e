#include "Classes/shell/LoadingScene.h"

#include "Classes/shell/SceneController.h"
#include "engine/audio/AudioPlayer.h"
#include "engine/core/Allocator.h"
#include "engine/render/TextureCache.h"

namespace pearl {

LoadingScene::LoadingScene() {
    SceneController::getInstance()->loadingComplete();
}

void LoadingScene::addLoadingLayer(Node* layer) {
    if (layer && !layer->getParent()) addChild(layer);
}

void LoadingScene::loadRes(const std::string& path) {
    if (++requested_ == 1) SceneController::getInstance()->resLoading();
    TextureCache::get().loadAsync(path, [self = Weak<LoadingScene>(this)](Texture* texture) {
        if (self) self->loadCallback(texture);
    });
}

void LoadingScene::loadCallback(Texture*) {
    if (++loaded_ >= requested_) SceneController::getInstance()->loadingComplete();
}

void LoadingScene::onEnterTransitionFinished() {
    Scene::onEnterTransitionFinished();
    // The scene that has just left keeps its pictures until the end of this frame.
    scheduleOnce("drop what is unused", 0, [](float) {
        TextureCache::get().dropUnused();
        AudioPlayer::get().dropSilentEffects();
        releaseFreeMemory();
        SceneController::getInstance()->prepareNextScene();
    });
}

}  // namespace pearl
