/*
 * Joins a canvas picture with the painter that stamps into it, and loads brushes and targets by
 * path. The constructor prepares the painter, but the canvas exists only after `init`, so painting
 * has to wait for that. Targets stay in a map for the node's lifetime, and choosing one hands its
 * sprite to the painter. Strokes and points go through the painter, whereas whole sprites and
 * files are drawn straight into the canvas.
 */
#include "Classes/codebase/component/scribble/ScribbleNode.h"

#include "engine/core/Log.h"
#include "engine/render/TextureCache.h"

namespace pearl {
namespace {

/// A brush this near to its own size is used as it is.
constexpr float kNegligibleScaling = 0.001f;

// Bakes the scale into the pixels, so that the content size by which `stamp` and the shader
// measure the brush is already the final one. A 64 by 64 picture at 0.5 becomes a 32 by 32
// texture, filled by the sprite centred at (16, 16).
Texture* scaledCopy(Texture* picture, float scale) {
    const Size size = picture->getSize() * scale;
    Sprite* sprite = Sprite::create(SpriteFrame{picture});
    sprite->setScale(scale);
    sprite->setPosition(size.center());
    RenderTexture* copy = RenderTexture::create(size);
    copy->paint(sprite);
    copy->getTexture()->setSmooth(false);
    return copy->getTexture();
}

}  // namespace

ScribbleNode::ScribbleNode() : ScribbleNode(std::make_unique<Scribble>(Sprite::create())) {}

// The shader comes first, because the solid setting is a uniform and would be lost without a
// program. The painter arrives fully built, so a subclass's own `setBrushShader` is the one that
// runs.
ScribbleNode::ScribbleNode(std::unique_ptr<Scribble> scribble) : scribble_(std::move(scribble)) {
    scribble_->setBrushShader();
    scribble_->setBrushType(Scribble::BrushType::Replace);
    scribble_->setTargetSolid(true, 1);
}

bool ScribbleNode::init(Size size) {
    canvasSize_ = size;
    canvas_ = RenderTexture::create(size);
    addChild(canvas_);
    setContentSize(size);
    return true;
}

bool ScribbleNode::useBrush(const std::string& path, Scribble::BrushType type, float scale) {
    Log::debug("Warning: Dot use this function frequently");
    if (path.empty()) return false;
    Texture* picture = TextureCache::get().load(path);
    // A scale of 1.0005 uses the loaded picture directly; 1.01 makes a new texture on each call.
    if (picture && std::abs(scale - 1) > kNegligibleScaling) picture = scaledCopy(picture, scale);
    // A null picture is passed on as well, so that a failed load does not leave the previous brush
    // painting.
    scribble_->setBrush(picture);
    scribble_->setBrushType(type);
    return verify(picture != nullptr, "brush is null");
}

bool ScribbleNode::useBrush(Scribble::BrushType type) {
    scribble_->setBrushType(type);
    return true;
}

bool ScribbleNode::setBrushSolid(bool solid, float rate) {
    scribble_->setTargetSolid(solid, rate);
    return true;
}

bool ScribbleNode::addTarget(const std::string& path) {
    return addTarget(path, canvasSize_.center());
}

bool ScribbleNode::addTarget(const std::string& path, Vec2 position) {
    // A known path keeps its sprite and its position; the position given here is then ignored.
    if (targets_.contains(path)) return true;
    Sprite* target = Sprite::create(path);
    if (!target) return false;
    target->setPosition(position);
    targets_.emplace(path, target);
    return true;
}

bool ScribbleNode::useTarget(const std::string& path) {
    // The result can be ignored: after a failed load `findTarget` gives null, which takes the
    // former target away and makes this return false.
    addTarget(path);
    return useTarget(findTarget(path));
}

bool ScribbleNode::useTarget(const std::string& path, Vec2 position) {
    addTarget(path, position);
    // The position is given again because `addTarget` leaves a known target where it was; this
    // call moves it.
    return useTarget(findTarget(path), position);
}

bool ScribbleNode::useTarget(Sprite* target) {
    scribble_->setTarget(target);
    return target != nullptr;
}

bool ScribbleNode::useTarget(Sprite* target, Vec2 position) {
    if (target) target->setPosition(position);
    return useTarget(target);
}

bool ScribbleNode::resetCanvas() {
    canvas_->getSprite()->setOpacity(kOpaque);
    canvas_->getSprite()->setColor(kWhite);
    canvas_->clear();
    return true;
}

void ScribbleNode::paint(Sprite* sprite) {
    canvas_->paint(sprite);
}

void ScribbleNode::paint(const std::string& path) {
    Sprite* sprite = Sprite::createOrEmpty(path);
    sprite->setAnchor({0, 0});
    canvas_->paint(sprite);
}

void ScribbleNode::paint(Vec2 point) {
    scribble_->paint(canvas_, point);
}

void ScribbleNode::paint(Vec2 from, Vec2 to) {
    scribble_->paint(canvas_, from, to);
}

void ScribbleNode::paint(const std::vector<Vec2>& points) {
    scribble_->paint(canvas_, points);
}

Sprite* ScribbleNode::findTarget(const std::string& path) const {
    const auto place = targets_.find(path);
    return place == targets_.end() ? nullptr : place->second.get();
}

}  // namespace pearl
