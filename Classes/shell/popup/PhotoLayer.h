#pragma once

#include "Classes/shell/StudioLayer.h"
#include "engine/scene/RenderTexture.h"

namespace pearl {

/// A pop-up that shows a photo in a frame. Its button has the host mail it; a touch elsewhere puts it away.
class PhotoLayer final : public StudioLayer {
public:
    static PhotoLayer* create(RenderTexture* photo, float scale);

    bool init();
    void initPhotoSprite(RenderTexture* photo, float scale);
    void dismiss();

    void onButtonClick(Node* sender, TouchEvent event) override;
    bool onBackKeyDown() override;

private:
    void initUI();
    Image photograph(const Node* frame) const;

    bool dismissing_ = false;
};

}  // namespace pearl
