/*
 * Zooms and pans one child by gestures. Both the pan and the pinch work out where the content's
 * lower left corner should go and pass it to `placeContent`, which limits it so that no gap opens
 * at an edge.
 */
#include "Classes/codebase/component/coloring/ZoomLayer.h"

#include <algorithm>

#include "engine/input/Events.h"

namespace pearl {
namespace {

constexpr float kLeastZoom = 1;
constexpr float kMostZoom = 4;

}  // namespace

ZoomLayer::ZoomLayer(Node* content) : content_(content) {
    setContentSize(content->getContentSize());
    content->setAnchor({});
    content->setPosition({});
    addChild(content);
    Events::get().onGesture(this, [this](const std::vector<Touch*>& touches) { follow(touches); });
}

void ZoomLayer::follow(const std::vector<Touch*>& touches) {
    if (touches.size() >= 2) return pinch(touches[0], touches[1]);
    const Touch* finger = touches.front();
    placeContent(content_->getPosition() + toLocal(finger->getLocation()) - toLocal(finger->getPreviousLocation()));
}

void ZoomLayer::pinch(const Touch* first, const Touch* second) {
    const float spreadBefore = first->getPreviousLocation().distanceTo(second->getPreviousLocation());
    // Fingers that were on one spot give no ratio, and would divide by zero below.
    if (spreadBefore == 0) return;
    const float spread = first->getLocation().distanceTo(second->getLocation());
    const Vec2 midpoint = lerp(first->getLocation(), second->getLocation(), 0.5f);
    // Taken before the scale changes: this content point must stay under the midpoint. Held at 60
    // with the corner at 0, zoom 2 moves the corner to 60 - 120 = -60.
    const Vec2 held = content_->toLocal(midpoint);

    const float zoom = std::clamp(content_->getScale().x * spread / spreadBefore, kLeastZoom, kMostZoom);
    content_->setScale(zoom);
    placeContent(toLocal(midpoint) - held * zoom);
}

void ZoomLayer::placeContent(Vec2 corner) {
    // Depends on the current scale, so scale first. A layer 100 wide at zoom 2 has an overhang of
    // 100, which keeps the corner from -100 to 0.
    const Vec2 overhang = content_->getBoundingBox().size().at({1, 1}) - getContentSize().at({1, 1});
    content_->setPosition(
        {std::min(std::max(corner.x, -overhang.x), 0.0f), std::min(std::max(corner.y, -overhang.y), 0.0f)});
}

}  // namespace pearl
