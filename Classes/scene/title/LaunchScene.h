#pragma once

#include <functional>

#include "engine/scene/Scene.h"

namespace pearl {

/// The splash: the logo comes to life on white, rests, and hands over.
class LaunchScene final : public Layer {
public:
    using EndCallBack = std::function<void()>;

    static Scene* sceneWithCallBack(EndCallBack onEnd) { return Scene::create(createWithCallBack(std::move(onEnd))); }
    static LaunchScene* createWithCallBack(EndCallBack onEnd);

    ~LaunchScene() override;
    bool initWithCallBack(EndCallBack onEnd);

    EndCallBack getEndCallBack() const { return onEnd_; }
    void setEndCallBack(EndCallBack onEnd) { onEnd_ = std::move(onEnd); }

private:
    void playAnimation();

    EndCallBack onEnd_;
};

}  // namespace pearl
