/*
 * Plays the logo's frames on a white layer, holds the last one, and then calls the callback given
 * on creation. The callback is stored before the animation starts, and an empty one is simply
 * skipped. On destruction the frames are released from the texture cache.
 */
#include "Classes/scene/title/LaunchScene.h"

#include "engine/action/Actions.h"
#include "engine/core/Callback.h"
#include "engine/core/Format.h"
#include "engine/render/TextureCache.h"
#include "engine/scene/Sprite.h"

namespace pearl {
namespace {

// 49 frames of 0.1 seconds take 4.9 seconds; with the hold, the callback comes after about 8.4.
constexpr int kFrames = 49;
constexpr float kSecondsPerFrame = 0.1f;
constexpr float kHoldSeconds = 3.5f;
constexpr Vec2 kLogoOffset{0, 100};

}  // namespace

LaunchScene* LaunchScene::createWithCallBack(EndCallBack onEnd) {
    auto* layer = make<LaunchScene>();
    return layer->initWithCallBack(std::move(onEnd)) ? layer : nullptr;
}

LaunchScene::~LaunchScene() {
    // The sprite outlives this body, and must not keep the last frame in the cache.
    if (auto* logo = find<Sprite>("logo")) logo->setTexture(nullptr);
    TextureCache::get().dropUnused();
}

bool LaunchScene::initWithCallBack(EndCallBack onEnd) {
    setEndCallBack(std::move(onEnd));
    addChild(ColorLayer::create(kWhite));
    playAnimation();
    return true;
}

void LaunchScene::playAnimation() {
    std::vector<std::string> frames;
    // The pictures are numbered from 1, so the loop runs from "launcher/1.png" to
    // "launcher/49.png".
    for (int frame = 1; frame <= kFrames; ++frame) frames.push_back(formatted("launcher/%d.png", frame));

    Sprite* logo = Sprite::createOrEmpty(frames.front());
    logo->setName("logo");
    logo->setPosition(getContentSize().center() + kLogoOffset);
    addChild(logo);
    logo->run(
        sequence(flipThrough(frames, kSecondsPerFrame), delay(kHoldSeconds), call([this] { callIfSet(onEnd_); })));
}

}  // namespace pearl
