#pragma once

#include "engine/scene/Layer.h"

namespace pearl {

/// The base of a pop-up that grows out of a point while the screen behind it dims.
class PopBaseLayer : public Layer {
public:
    PopBaseLayer();

    Layer* getMask() const { return mask_; }
    Layer* getContentLayer() const { return content_; }
    /// The point to grow from and shrink to. (0, 0) stands for the middle of the screen.
    void setOriginPos(Vec2 point);

    /// Runs by itself when the pop-up first comes on stage.
    virtual void showEffect();
    /// For the caller to run, on any node; it lasts until the content has shrunk away.
    virtual Action* dismissEffect();

    void onEnter() override;

private:
    Ref<Layer> mask_;
    Ref<Layer> content_;
    Vec2 origin_;
    bool shown_ = false;
};

}  // namespace pearl
