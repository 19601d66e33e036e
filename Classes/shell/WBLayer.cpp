/*
 * Stacks three layers by z order, so content covers the background and the interface covers both,
 * and receives the back key between onEnter and onExit.
 */
#include "Classes/shell/WBLayer.h"

namespace pearl {
namespace {

constexpr int kBackgroundZ = 0;
constexpr int kContentZ = 50;
constexpr int kUserInterfaceZ = 100;

}  // namespace

WBLayer::WBLayer() : bgLayer_(Layer::create()), contentLayer_(Layer::create()), uiLayer_(Layer::create()) {
    addChild(bgLayer_, kBackgroundZ);
    addChild(contentLayer_, kContentZ);
    addChild(uiLayer_, kUserInterfaceZ);
}

bool WBLayer::onBackKeyDown() {
    // Called through a copy, so the function may replace backFunc_ while it runs.
    const std::function<bool()> answer = backFunc_;
    return answer && answer();
}

void WBLayer::onEnter() {
    KeypadDispatchCenter::getInstance()->addDelegate(this);
    Layer::onEnter();
}

void WBLayer::onEnterTransitionFinished() {
    Layer::onEnterTransitionFinished();
    if (!std::exchange(entered_, true)) onFirstEntry();
}

void WBLayer::onExit() {
    Layer::onExit();
    KeypadDispatchCenter::getInstance()->removeDelegate(this);
}

}  // namespace pearl
