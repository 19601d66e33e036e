/*
 * Keeps the tree of nodes: children sorted by z, stage state passed down, actions advanced by one
 * schedule per node, and drawing from the root with transform and opacity handed on in
 * `DrawState`. Callbacks may change the tree or the actions, so the loops that call them go over
 * copies or by index and check that an item still belongs here.
 */
#include "engine/scene/Node.h"

#include <algorithm>

#include "engine/action/Action.h"
#include "engine/core/Scheduler.h"
#include "engine/render/Renderer.h"

namespace pearl {
namespace {

/// The schedule that advances a node's actions.
constexpr std::string_view kActionsKey = "<actions>";

int liveNodes = 0;
// Only counts up, so of two nodes with the same z the one inserted later has the higher number.
long long arrivals = 0;

}  // namespace

int Node::getLiveCount() {
    return liveNodes;
}

Node::Node() : arrival_(++arrivals) {
    ++liveNodes;
}

Node::~Node() {
    --liveNodes;
    // A child that is referenced elsewhere outlives its parent and must not point back to it.
    for (Node* child : children_) child->parent_ = nullptr;
    stopAllActions();
}

AffineTransform Node::getNodeToParentTransform() const {
    const Vec2 pivot = contentSize_.at(anchor_);
    // For a node of 100 by 50 anchored at its middle, the pivot is (50, 25). At position (10, 20)
    // its middle lies there, or, when not positioned by anchor, its unscaled and unturned corner
    // does.
    const Vec2 place = positionedByAnchor_ ? position_ : position_ + pivot;
    const AffineTransform own =
        AffineTransform::placing(place, rotation_, scale_) * AffineTransform{.tx = -pivot.x, .ty = -pivot.y};
    return additionalTransform_ ? *additionalTransform_ * own : own;
}

AffineTransform Node::getNodeToWorldTransform() const {
    return parent_ ? parent_->getNodeToWorldTransform() * getNodeToParentTransform() : getNodeToParentTransform();
}

void Node::setOpacity(int opacity) {
    color_.a = static_cast<std::uint8_t>(std::clamp(opacity, 0, kOpaque));
}

void Node::setZOrder(int z) {
    if (std::exchange(zOrder_, z) == z || !parent_) return;
    // Keeps the node alive between leaving the list and going back in. It gets a new arrival, so
    // it lands after siblings of the same z.
    Ref<Node> self = this;
    std::erase(parent_->children_, self);
    parent_->insertChild(std::move(self));
}

void Node::addChild(Node* child) {
    if (child) addChild(child, child->zOrder_);
}

void Node::addChild(Node* child, int z) {
    if (child) addChild(child, z, child->tag_);
}

void Node::addChild(Node* child, int z, int tag) {
    if (!child) return;
    child->removeFromParent();
    child->zOrder_ = z;
    child->tag_ = tag;
    insertChild(child);

    // A child that joins late catches up on what its parent has already been told.
    if (onStage_ && !child->onStage_) child->onEnter();
    if (transitionFinished_ && child->onStage_ && !child->transitionFinished_) child->onEnterTransitionFinished();
}

void Node::removeFromParent() {
    if (!parent_) return;
    // The parent's list may hold the last reference; the pool keeps the node alive until it is
    // drained.
    FramePool::add(this);
    if (onStage_) onExit();
    // `onExit` may have removed the node already, so the parent is looked at again.
    if (parent_) std::erase(std::exchange(parent_, nullptr)->children_, this);
}

void Node::removeAllChildren() {
    notifyChildren(&Node::removeFromParent);
}

Node* Node::getChildByTag(int tag) const {
    const auto place = std::ranges::find_if(children_, [tag](const Node* child) { return child->tag_ == tag; });
    return place == children_.end() ? nullptr : place->get();
}

Node* Node::getChildByName(std::string_view name) const {
    const auto place = std::ranges::find_if(children_, [name](const Node* child) { return child->name_ == name; });
    return place == children_.end() ? nullptr : place->get();
}

bool Node::isDrawnBefore(const Node* other) const {
    // The turns taken from the root down. The last is the node's own: after its children of negative z.
    const auto turnsTo = [](const Node* node) {
        // Pairs are compared from the root down. A child's turns go on where its parent's have {0,
        // 0}: z -1 sorts before that, and z 0 after it, because arrivals start at 1.
        std::vector<std::pair<int, long long>> turns{{0, 0}};
        for (; node; node = node->parent_) turns.emplace_back(node->zOrder_, node->arrival_);
        std::ranges::reverse(turns);
        return turns;
    };
    if (globalZOrder_ != other->globalZOrder_) return globalZOrder_ < other->globalZOrder_;
    return turnsTo(this) < turnsTo(other);
}

void Node::onEnter() {
    onStage_ = true;
    notifyChildren([this](Node* child) {
        // An earlier child's `onEnter` may have taken this node off stage again.
        if (onStage_ && !child->onStage_) child->onEnter();
    });
}

void Node::onEnterTransitionFinished() {
    transitionFinished_ = onStage_;
    notifyChildren([](Node* child) {
        if (child->onStage_ && !child->transitionFinished_) child->onEnterTransitionFinished();
    });
}

void Node::onExit() {
    onStage_ = transitionFinished_ = false;
    notifyChildren([](Node* child) {
        if (child->onStage_) child->onExit();
    });
}

void Node::run(Action* action) {
    if (!action) return;
    const Ref<Action> started = action;
    // An action runs on one node at a time, so it is stopped wherever it runs, then dropped from
    // this list lest it stand there twice.
    if (action->isRunning()) action->stop();
    std::erase(actions_, started);
    actions_.push_back(started);
    action->startWithTarget(this);
    if (!isScheduled(kActionsKey)) scheduleEveryFrame(kActionsKey, [this](float seconds) { advanceActions(seconds); });
}

void Node::stopAllActions() {
    // The list is emptied first, so an action that is started while these stop is kept.
    for (Action* action : std::exchange(actions_, {})) {
        if (action->getTarget() == this) action->stop();
    }
}

void Node::stopAction(int tag) {
    for (Action* action : std::vector(actions_)) {
        if (action->getTarget() == this && action->getTag() == tag) action->stop();
    }
}

bool Node::isRunningAction(int tag) const {
    return std::ranges::any_of(
        actions_, [this, tag](const Action* action) { return action->getTarget() == this && action->getTag() == tag; });
}

bool Node::hasActions() const {
    // A finished action, or one that has moved to another node, stays listed until the next
    // `advanceActions`; its target tells whether it still counts.
    return std::ranges::any_of(actions_, [this](const Action* action) { return action->getTarget() == this; });
}

void Node::scheduleEveryFrame(std::string_view key, std::function<void(float)> task) {
    Scheduler::get().everyFrame(this, key, std::move(task));
}

void Node::scheduleEvery(std::string_view key, float interval, std::function<void(float)> task) {
    Scheduler::get().every(this, key, interval, std::move(task));
}

void Node::scheduleOnce(std::string_view key, float delay, std::function<void(float)> task) {
    Scheduler::get().once(this, key, delay, std::move(task));
}

void Node::unschedule(std::string_view key) {
    Scheduler::get().cancel(this, key);
}

bool Node::isScheduled(std::string_view key) const {
    return Scheduler::get().isScheduled(this, key);
}

void Node::visit(const DrawState& parent) {
    if (visible_) drawTree({parent.transform * getNodeToParentTransform(), parent.opacity});
}

void Node::drawTree(const DrawState& state) {
    DrawState inherited = state;
    if (passesOpacityOn_) inherited.opacity *= static_cast<float>(color_.a) / kOpaque;

    // By index, because a node that lays out as it is drawn may change the list.
    std::size_t next = 0;
    for (; next < children_.size() && children_[next]->zOrder_ < 0; ++next) children_[next]->visit(inherited);
    // Gets `state`, not `inherited`, because `tintFor` multiplies by the node's own alpha itself.
    // With alpha 128 and a state opacity of 0.5 the node's tint has alpha 64, and its children
    // inherit about 0.25.
    drawSelf(state);
    for (; next < children_.size(); ++next) children_[next]->visit(inherited);
}

Color Node::tintFor(const DrawState& state) const {
    return {color_.r, color_.g, color_.b, static_cast<std::uint8_t>(std::lround(color_.a * state.opacity))};
}

Node* Node::findNode(std::string_view name) {
    if (name_ == name) return this;
    for (Node* child : children_) {
        if (Node* found = child->findNode(name)) return found;
    }
    return nullptr;
}

void Node::insertChild(Ref<Node> child) {
    child->parent_ = this;
    child->arrival_ = ++arrivals;
    // The upper bound puts the child after those of equal z, which keeps the list in order of z,
    // then arrival.
    const auto place = std::ranges::upper_bound(children_, child->zOrder_, {}, [](Node* n) { return n->zOrder_; });
    children_.insert(place, std::move(child));
}

void Node::notifyChildren(const std::function<void(Node*)>& notify) {
    for (Node* child : std::vector(children_)) {
        if (child->parent_ == this) notify(child);
    }
}

void Node::advanceActions(float seconds) {
    // An action started while these advance waits for the next frame.
    const std::vector<Ref<Action>> due = actions_;
    for (Action* action : due) {
        if (onStage_ && action->getTarget() == this) action->advance(seconds);
    }
    std::erase_if(actions_, [this](const Action* action) { return action->getTarget() != this; });
    if (actions_.empty()) unschedule(kActionsKey);
}

void Node::drawSelf(const DrawState& state) {
    if (globalZOrder_ <= 0) return draw(state);
    // The drawing happens later, so the node is held by reference and the state by copy. Its
    // children are still visited in their usual turn.
    Renderer::get().drawLast(globalZOrder_, [self = Ref<Node>(this), state] { self->draw(state); });
}

}  // namespace pearl
