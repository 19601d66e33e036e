/*
 * Makes scenes and draws the fade between two of them. The transition visits whichever scene
 * `getShown` picks for the elapsed time and lays a veil of colour over it.
 */
#include "engine/scene/Scene.h"

#include <algorithm>
#include <limits>

#include "engine/render/Renderer.h"

namespace pearl {

Scene* Scene::create(Node* layer) {
    auto* scene = make<Scene>();
    scene->addChild(layer);
    return scene;
}

FadeTransition* FadeTransition::create(float seconds, Scene* incoming, Color through) {
    return incoming ? make<FadeTransition>(seconds, incoming, through) : nullptr;
}

FadeTransition::FadeTransition(float seconds, Scene* incoming, Color through)
    : duration_(seconds), through_(through), incoming_(incoming) {}

void FadeTransition::draw(const DrawState& state) {
    if (Scene* shown = getShown()) shown->visit(state);

    // Rises from 0 to 1 at half time, just when `getShown` changes scenes, and falls again: with a
    // duration of 2, 0.5 elapsed gives 0.5.
    const float cover = duration_ > 0 ? 1 - std::abs(2 * elapsed_ / duration_ - 1) : 0;
    Color veil = through_;
    veil.a = static_cast<std::uint8_t>(std::lround(std::clamp(cover, 0.0f, 1.0f) * kOpaque));
    // The highest order puts the veil over the scene; the captures are copies, so the drawing does
    // not depend on these locals.
    Renderer::get().drawLast(std::numeric_limits<int>::max(),
                             [area = getContentRect(), veil] { Renderer::get().draw({.area = area, .tint = veil}); });
}

}  // namespace pearl
