/*
 * Draws the share of a sprite's picture that the percentage uncovers, cutting the drawn area and
 * the texture part alike so that the picture is not squeezed.
 */
#include "engine/scene/ProgressPicture.h"

#include <algorithm>

#include "engine/render/Renderer.h"

namespace pearl {

ProgressPicture* ProgressPicture::create(const std::string& path) {
    auto* picture = make<ProgressPicture>();
    picture->setPicture(path);
    return picture;
}

void ProgressPicture::setPercent(float percent) {
    percent_ = std::clamp(percent, 0.0f, 100.0f);
}

void ProgressPicture::draw(const DrawState& state) {
    if (!getTexture()) return;
    const Vec2 whole{1, 1};
    // At 25 percent with a rate of (1, 0), `shown` is (0.25, 1); a midpoint of 0.5 across then
    // puts the left edge at 0.375.
    const Vec2 shown = whole - changeRate_ * (1 - percent_ / 100);
    const Vec2 corner = midpoint_ * (whole - shown);

    const Size size = getContentSize();
    const Rect area = Rect::from(size.at(corner), {size.width * shown.x, size.height * shown.y});
    // Texture parts count from the top, node coordinates from the bottom, hence the turned y.
    const Rect part{corner.x, 1 - corner.y - shown.y, shown.x, shown.y};
    Renderer::get().draw({state.transform, area, getTexture(), part, tintFor(state), getBlend(), getProgram()});
}

}  // namespace pearl
