#pragma once

#include <functional>

#include "Classes/shell/KeypadDispatchCenter.h"
#include "engine/scene/Layer.h"

namespace pearl {

/// A screen in three tiers, background, content and user interface, that is offered the back key while on stage.
class WBLayer : public Layer, public KeypadDelegate {
public:
    static bool isNodeVisiable(const Node* node) { return node && node->isVisibleWithAncestors(); }

    WBLayer();

    Layer* getBgLayer() const { return bgLayer_; }
    Layer* getContentLayer() const { return contentLayer_; }
    Layer* getUILayer() const { return uiLayer_; }
    /// Null is ignored.
    void addToBgLayer(Node* node, int z = 0, int tag = 0) { bgLayer_->addChild(node, z, tag); }
    void addToContentLayer(Node* node, int z = 0, int tag = 0) { contentLayer_->addChild(node, z, tag); }
    void addToUILayer(Node* node, int z = 0, int tag = 0) { uiLayer_->addChild(node, z, tag); }

    /// Answers the back key for a layer that does not override `onBackKeyDown`.
    virtual void setBackFunc(std::function<bool()> function) { backFunc_ = std::move(function); }
    bool onBackKeyDown() override;

    void onEnter() override;
    void onEnterTransitionFinished() override;
    void onExit() override;

protected:
    /// Called once, when the fade into the screen has ended for the first time: where a scene builds its bar.
    virtual void onFirstEntry() {}

private:
    Ref<Layer> bgLayer_;
    Ref<Layer> contentLayer_;
    Ref<Layer> uiLayer_;
    std::function<bool()> backFunc_;
    bool entered_ = false;
};

}  // namespace pearl
