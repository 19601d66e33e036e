/*
 * Makes bubbles where a tool passes over the visible part of a bone's skin, and rinses nodes away
 * under a jet. For the bubbles, `dataRefresh` takes a picture of the skin's pixels, and later
 * moves are tested against that picture, not against the skin. For the rinsing, `touchDown` starts
 * a timer that tests the nodes against the jet from the latest touch point, until `interrupt`
 * cancels it. Both sides keep their nodes in `results_`, so a node that leaves this list is no
 * longer rinsed or cleared.
 */
#include "Classes/codebase/component/runtimetool/tool_effect/logic/BubbleLogics.h"

#include "Classes/codebase/component/runtimetool/tool_core/LogicData.h"
#include "engine/action/Actions.h"
#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/core/Scheduler.h"
#include "engine/scene/RenderTexture.h"
#include "engine/skeleton/Bone.h"

namespace pearl {
namespace {

using Nodes = std::vector<Ref<Node>>;

constexpr float kSmallestScale = 0.1f;
constexpr float kBubblePause = 0.02f;
constexpr std::size_t kMostFoam = 150;

constexpr int kMostHitsAtOnce = 10;
constexpr char kShowerTimer[] = "shower";

Image readScaled(const Sprite* skin, Vec2 scale) {
    Sprite* copy = Sprite::create(skin->getFrame());
    copy->setAnchor({});
    copy->setScale(scale.x, scale.y);
    RenderTexture* picture = RenderTexture::create(copy->getBoundingBox().size());
    // Puts the corner of the scaled copy's box at the texture's origin, so that the whole of it is
    // painted inside.
    copy->setPosition(-copy->getBoundingBox().origin());
    picture->paint(copy);
    return picture->readPixels();
}

// The list is emptied at once, while the nodes stay on screen until their fade ends. New results
// can therefore be added meanwhile without being mixed up with the old ones.
void fadeAway(Nodes& nodes, float seconds) {
    for (Node* node : nodes) node->run(sequence(fadeOut(seconds), removeSelf()));
    nodes.clear();
}

/// The jet runs at 45 degrees from the nozzle to the screen's left edge.
bool isInJet(const Node* node, Vec2 nozzle, int samples) {
    const Rect area = Rect::from(node->getWorldPosition(), node->getContentSize());
    // For a nozzle at (300, 500) and 20 samples, the jet starts at (0, 200) and the points lie 15
    // apart on each axis, the last on the nozzle itself. A node smaller than that gap can slip
    // between two points.
    for (int k = 1; k <= samples; ++k) {
        if (area.contains(lerp({0, nozzle.y - nozzle.x}, nozzle, static_cast<float>(k) / samples))) return true;
    }
    return false;
}

// Shrinks at most ten nodes in one call; others in the jet wait for the next tick.
void rinse(Nodes& nodes, Vec2 nozzle, const ShowerPace& pace) {
    int hits = 0;
    for (auto node = nodes.begin(); node != nodes.end() && hits < kMostHitsAtOnce;) {
        if (!isInJet(*node, nozzle, pace.samples)) {
            ++node;
            continue;
        }
        (*node)->run(sequence(scaleTo(pace.shrinkSeconds, kSmallestScale), removeSelf()));
        // A shrinking node leaves the list now, so the next tick can't hit it again. `erase`
        // returns the node after it, which is why only the branch above steps on.
        node = nodes.erase(node);
        ++hits;
    }
}

}  // namespace

PEARL_REGISTER(Logic_3);
PEARL_REGISTER(Logic_1_ext);
PEARL_REGISTER(Logic_5_ext);
PEARL_REGISTER(Logic_4);
PEARL_REGISTER(Logic_2_ext);

// Making bubbles

void Logic_3::dataRefresh() {
    OperateLogic::dataRefresh();
    // Emptied before the early returns: `region_` may then still hold the old area, but no point
    // finds a pixel in it.
    pixels_ = {};
    if (!getArmature()) return;
    const Bone* bone = findBone(record().boneName);
    verify(bone != nullptr, "操作逻辑的中的骨骼名称有误");
    const Skin* skin = bone ? bone->getSkin() : nullptr;
    if (!skin) return;
    pixels_ = readScaled(skin, getSkinScale(bone));
    // The area is in world coordinates as they are now, and does not follow a skin that moves
    // later.
    region_ = Rect::from(skin->toWorld({}), pixels_.getSize());
}

bool Logic_3::isOnSkin(Vec2 point) const {
    if (!region_.contains(point)) return false;
    const auto column = static_cast<int>(point.x - region_.x);
    // World y runs up but the picture's rows run down: with the top at 300, a point at y 290 falls
    // in row 10. A point on the very bottom edge gives a row equal to the height, which `isInside`
    // turns away.
    const auto row = static_cast<int>(region_.top() - point.y);
    return pixels_.isInside(column, row) && pixels_.at(column, row).a != 0;
}

void Logic_3::touchMove(Vec2 previous, Vec2 current) {
    OperateLogic::touchMove(previous, current);
    if (isOnSkin(previous)) createBubbles(previous);
}

void Logic_3::touchEnd(Vec2 point) {
    OperateLogic::touchEnd(point);
    post(kLogicDoneEvent, record().boneName);
}

void Logic_3::clearResults() {
    fadeAway(results_, 0.3f);
}

void Logic_3::createBubbles(Vec2 point) {
    // The pause starts only after a bubble was really made, and limits this logic to about 50 a
    // second.
    if (!canCreate_ || !addBubble(point, 0, 0.3f, 1)) return;
    canCreate_ = false;
    Scheduler::get().once(this, "pause", kBubblePause, [this](float) { canCreate_ = true; });
}

bool Logic_3::addBubble(Vec2 point, int z, float seconds, float scale) {
    Sprite* bubble = getNode() ? Sprite::create(record().targetPath) : nullptr;
    if (!bubble) return false;
    bubble->setPosition(point);
    bubble->setScale(kSmallestScale);
    bubble->run(scaleTo(seconds, scale));
    getNode()->addChild(bubble, z);
    addResult(bubble);
    return true;
}

void Logic_3::addFoam(Vec2 point) {
    // A remainder of 7 gives a full scale of 1.2. The z of -1 puts the foam behind its parent.
    addBubble(point, -1, 0.1f, 0.5f + (Random::next() % 10) / 10.0f);
}

void Logic_1_ext::createBubbles(Vec2 point) {
    // The size is tested before adding, so at 150 one more is still made and this foam stops at
    // 151.
    if (results_.size() <= kMostFoam) addFoam(point);
}

Vec2 Logic_1_ext::getSkinScale(const Bone* bone) const {
    return bone->getRestPose().scale;
}

// Rinsing them off

template <std::derived_from<OperateLogic> Base>
void Shower<Base>::touchDown(Vec2 point) {
    // First, since whoever hears the base begin may cut the use short.
    checkPoint_ = point;
    Scheduler::get().every(this, kShowerTimer, pace_.checkInterval,
                           [this](float) { rinse(this->results_, checkPoint_, pace_); });
    Base::touchDown(point);
}

// Only notes the point. The timer does the rinsing, so it goes on under a finger that rests.
template <std::derived_from<OperateLogic> Base>
void Shower<Base>::touchMove(Vec2 previous, Vec2 current) {
    Base::touchMove(previous, current);
    checkPoint_ = current;
}

// Ends the timer that `touchDown` started, which would otherwise go on rinsing after the use.
template <std::derived_from<OperateLogic> Base>
void Shower<Base>::interrupt() {
    Base::interrupt();
    Scheduler::get().cancel(this, kShowerTimer);
}

template <std::derived_from<OperateLogic> Base>
void Shower<Base>::clearResults() {
    fadeAway(this->results_, pace_.clearSeconds);
}

template <std::derived_from<OperateLogic> Base>
void Shower<Base>::addNode(const Nodes& nodes) {
    for (Node* node : nodes) this->addResult(node);
}

// The template's bodies are in this file, so each base needs its instantiation here to link,
// matched by the `extern` line in the header.
template class Shower<OperateLogic>;
template class Shower<Logic_2>;

}  // namespace pearl
