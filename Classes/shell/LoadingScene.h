#pragma once

#include <string>

#include "engine/scene/Scene.h"

namespace pearl {

class Texture;

/// The scene between two scenes. It shows the loading layer, and lets go of the pictures that nothing uses any more.
class LoadingScene final : public Scene {
public:
    static LoadingScene* create() { return make<LoadingScene>(); }

    LoadingScene();

    /// A layer that has a parent stays where it is.
    void addLoadingLayer(Node* layer);
    /// Loads a picture in the background. The first call holds the scene until all that were asked for meanwhile are
    /// there, or have failed.
    void loadRes(const std::string& path);
    void loadCallback(Texture* texture);

    void onEnterTransitionFinished() override;

private:
    int requested_ = 0;
    int loaded_ = 0;
};

}  // namespace pearl
