/*
 * Zooms the content from nothing at origin_ to full size at (0, 0) while the mask fades in, once,
 * when the layer first enters the stage. The way back is only handed out as an action, for the
 * caller to run. A point set after the first entry affects only the shrinking.
 */
#include "Classes/shell/popup/PopBaseLayer.h"

#include "engine/action/Actions.h"

namespace pearl {
namespace {

constexpr float kSeconds = 0.5f;
constexpr int kDimming = 120;

Action* zoom(Ease ease, float scale, Vec2 position) {
    return together(eased(ease, scaleTo(kSeconds, scale)), eased(ease, moveTo(kSeconds, position)));
}

}  // namespace

PopBaseLayer::PopBaseLayer() : mask_(ColorLayer::create()), content_(Layer::create()) {
    addChild(mask_);
    addChild(content_);
    content_->setScale(0);
}

void PopBaseLayer::setOriginPos(Vec2 point) {
    // Positions count from the centred place: for content of 800 by 600, the point (500, 300)
    // becomes (100, 0).
    origin_ = point == Vec2{} ? point : point - content_->getContentSize().center();
}

void PopBaseLayer::showEffect() {
    content_->setPosition(origin_);
    content_->run(zoom(Ease::BackOut, 1, {}));
    mask_->run(fadeTo(kSeconds, kDimming));
}

Action* PopBaseLayer::dismissEffect() {
    const auto start = [mask = mask_, content = content_, origin = origin_] {
        mask->run(fadeOut(kSeconds));
        content->run(zoom(Ease::BackIn, 0, origin));
    };
    // The fade and the zoom run on their own nodes, so the sequence has to wait out their time
    // itself.
    return sequence(call(start), delay(kSeconds));
}

void PopBaseLayer::onEnter() {
    Layer::onEnter();
    if (!std::exchange(shown_, true)) showEffect();
}

}  // namespace pearl
