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
    // The scene that has just left keeps its pictures until the end of this frame. Letting its memory go and setting
    // the next scene's files in preparation take some milliseconds each, so each has a frame of its own.
    scheduleOnce("drop what is unused", 0, [this](float) {
        TextureCache::get().dropUnused();
        AudioPlayer::get().dropSilentEffects();
        releaseFreeMemory();
        scheduleOnce("prepare the next scene", 0, [](float) { SceneController::getInstance()->prepareNextScene(); });
    });
}

}  // namespace pearl
