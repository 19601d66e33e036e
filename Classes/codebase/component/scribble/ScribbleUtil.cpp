/*
 * Helpers shared by the painters, reached through one instance that is made on first request. They
 * build and name shader programs, divide strokes into stamp positions and read colours out of
 * images and sprites.
 */
#include "Classes/codebase/component/scribble/ScribbleUtil.h"

#include <algorithm>
#include <new>

#include "engine/core/Clock.h"
#include "engine/core/Log.h"
#include "engine/render/Renderer.h"
#include "engine/scene/RenderTexture.h"

namespace pearl {
namespace {

int nearestIndex(float coordinate, int count) {
    return coordinate > 0 ? static_cast<int>(std::min(coordinate, static_cast<float>(count - 1))) : 0;
}

}  // namespace

ScribbleUtil* ScribbleUtil::s_SharedUtil = nullptr;

ScribbleUtil* ScribbleUtil::getInstance() {
    if (!s_SharedUtil) s_SharedUtil = new (std::nothrow) ScribbleUtil;
    verify(s_SharedUtil != nullptr, "FATAL: Not enough memory");
    return s_SharedUtil;
}

// The owner's address sets the name apart from those of other living owners.
std::string ScribbleUtil::createUniqueGLProgramName(const std::string& name, const void* owner) const {
    return formatted("%s%p", name, owner);
}

ShaderProgram* ScribbleUtil::loadGLProgram(std::string_view vertexSource, std::string_view fragmentSource,
                                           const std::string& name) const {
    ShaderProgram* program = ShaderProgram::create(vertexSource, fragmentSource);
    if (const unsigned int error = Renderer::get().takeGlError()) {
        Log::error("OpenGL error 0x%04X in %s %s %d\n", error, __FILE__, __func__, __LINE__);
    }
    // A program that failed to build is not stored, and the null goes back to the caller.
    if (program) ProgramCache::get().add(name, program);
    return program;
}

void ScribbleUtil::setGLProgram(Node* node, ShaderProgram* program) const {
    if (!node) return;
    if (auto* sprite = dynamic_cast<Sprite*>(node)) sprite->setProgram(program);
    // Goes on through nodes that are not sprites, so sprites deeper down get the program too.
    for (Node* child : node->getChildren()) setGLProgram(child, program);
}

std::vector<Vec2> ScribbleUtil::interpolate(Vec2 from, Vec2 to, float step) const {
    const float distance = from.distanceTo(to);
    // The loop below would never reach an infinite distance.
    if (!std::isfinite(distance)) return {};
    // At least 1, as a stride of 0 would never get anywhere.
    const float stride = std::max(1.0f, std::trunc(step));
    std::vector<Vec2> points;
    // From (0, 0) to (10.5, 0) with a step of 4.9, the stride is 4 and the limit 10, which gives x
    // = 0, 4 and 8. Equal points give an empty list, so the division by `distance` never meets
    // zero. Multiplying a counter, rather than adding up strides, keeps rounding errors from
    // piling up.
    for (long steps = 0; static_cast<float>(steps) * stride < std::trunc(distance); ++steps) {
        points.push_back(from + (to - from) * (static_cast<float>(steps) * stride) / distance);
    }
    return points;
}

Color ScribbleUtil::getColor(const Image& image, Vec2 point) const {
    if (image.isEmpty()) return kTransparent;
    // Points count y upwards and rows run downwards. In an image 100 high, y = 100 gives row 0,
    // and y = 0 gives 100, which is held to row 99.
    return image.at(nearestIndex(point.x, image.getWidth()),
                    nearestIndex(image.getSize().height - point.y, image.getHeight()));
}

Image ScribbleUtil::getImage(Sprite* sprite) const {
    if (!sprite) return {};
    const Size size = sprite->getContentSize();
    // Brings the middle of the sprite's box to the middle of the canvas, wherever the sprite
    // stands: a 40 by 40 sprite centred at (100, 60) is shifted by (-80, -40).
    const Vec2 shift = size.center() - sprite->getBoundingBox().center();
    RenderTexture* canvas = RenderTexture::create(size);
    canvas->paint([&] { sprite->visit({.transform = {.tx = shift.x, .ty = shift.y}}); });
    return canvas->readPixels();
}

std::int32_t ScribbleUtil::getCurrentTimeByMicroseconds() const {
    return static_cast<std::int32_t>(Clock::get().wallMilliseconds());
}

}  // namespace pearl
