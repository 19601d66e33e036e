#pragma once

#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Color.h"
#include "engine/core/Geometry.h"
#include "engine/core/Object.h"

namespace pearl {

class Action;

/// What a node inherits while it is drawn.
struct DrawState {
    AffineTransform transform{};
    float opacity = 1;
};

/// A place in the scene graph. Children are placed from the lower left corner of its content.
class Node : public Object {
public:
    static Node* create() { return make<Node>(); }
    static int getLiveCount();

    Node();
    ~Node() override;

    // Place

    Vec2 getPosition() const { return position_; }
    void setPosition(Vec2 position) { position_ = position; }
    Vec2 getScale() const { return scale_; }
    void setScale(float scale) { scale_ = {scale, scale}; }
    void setScale(float scaleX, float scaleY) { scale_ = {scaleX, scaleY}; }
    /// Clockwise degrees.
    float getRotation() const { return rotation_.x; }
    void setRotation(float degrees) { rotation_ = {degrees, degrees}; }
    /// Turns the two axes apart; equal angles are a plain rotation.
    void setRotationSkew(Vec2 degrees) { rotation_ = degrees; }
    Size getContentSize() const { return contentSize_; }
    void setContentSize(Size size) { contentSize_ = size; }
    /// The point, in shares of the content, that the node scales and turns about.
    Vec2 getAnchor() const { return anchor_; }
    void setAnchor(Vec2 anchor) { anchor_ = anchor; }
    /// Whether the position is that of the anchor or, as for layers and scenes, of the lower left corner.
    bool isPositionedByAnchor() const { return positionedByAnchor_; }
    void setPositionedByAnchor(bool byAnchor) { positionedByAnchor_ = byAnchor; }

    /// Applied after the node's own transform. A bone places its display with it.
    virtual void setAdditionalTransform(const AffineTransform& transform) { additionalTransform_ = transform; }
    virtual AffineTransform getNodeToParentTransform() const;
    virtual AffineTransform getNodeToWorldTransform() const;
    Vec2 toWorld(Vec2 local) const { return getNodeToWorldTransform().apply(local); }
    Vec2 toLocal(Vec2 world) const { return getNodeToWorldTransform().inverse().apply(world); }
    /// Where the anchor is in the world.
    Vec2 getWorldPosition() const { return toWorld(contentSize_.at(anchor_)); }
    /// The content in the node's own coordinates, and its upright bounds in the parent's and in the world's.
    Rect getContentRect() const { return Rect::from({}, contentSize_); }
    Rect getBoundingBox() const { return getNodeToParentTransform().boundsOf(getContentRect()); }
    Rect getWorldBounds() const { return getNodeToWorldTransform().boundsOf(getContentRect()); }
    /// The content size, neither scaled nor turned, measured from where the node's origin is in the world.
    Rect getUnscaledWorldRect() const { return Rect::from(toWorld({}), contentSize_); }

    // Look

    bool isVisible() const { return visible_; }
    bool isVisibleWithAncestors() const { return visible_ && (!parent_ || parent_->isVisibleWithAncestors()); }
    void setVisible(bool visible) { visible_ = visible; }
    void show() { visible_ = true; }
    void hide() { visible_ = false; }
    int getOpacity() const { return color_.a; }
    void setOpacity(int opacity);
    /// The tint. Its alpha is the opacity, which `setColor` leaves alone.
    Color getColor() const { return color_; }
    void setColor(Color color) { color_ = {color.r, color.g, color.b, color_.a}; }
    /// Whether the children fade with this node, as they do inside layouts.
    void setPassesOpacityOn(bool passes) { passesOpacityOn_ = passes; }

    // Tree

    const std::string& getName() const { return name_; }
    void setName(std::string name) { name_ = std::move(name); }
    int getTag() const { return tag_; }
    void setTag(int tag) { tag_ = tag; }
    /// Children of negative z are drawn before their parent, those of equal z in the order added.
    int getZOrder() const { return zOrder_; }
    void setZOrder(int z);
    /// Above 0, lifts the node's drawing over everything of a lower global order, wherever it is in the tree.
    int getGlobalZOrder() const { return globalZOrder_; }
    void setGlobalZOrder(int z) { globalZOrder_ = z; }

    /// Takes the child from any other parent. Null is ignored, so a picture that failed to load is simply left out.
    void addChild(Node* child);
    void addChild(Node* child, int z);
    void addChild(Node* child, int z, int tag);
    /// The node lives until the end of the frame at least.
    void removeFromParent();
    void removeAllChildren();
    Node* getParent() const { return parent_; }
    /// In drawing order. Copy the list before a loop that changes it.
    const std::vector<Ref<Node>>& getChildren() const { return children_; }
    Node* getChildByTag(int tag) const;
    Node* getChildByName(std::string_view name) const;
    /// The first node of that name, depth first from this one; null when there is none or it is no `T`.
    template <class T = Node>
    T* find(std::string_view name) {
        return dynamic_cast<T*>(findNode(name));
    }
    bool isDrawnBefore(const Node* other) const;

    // Stage

    bool isOnStage() const { return onStage_; }
    bool isAwake() const override { return onStage_; }
    /// An override calls these, which pass the news on to the children. Call `onEnter` and `onExit` by hand to let
    /// a node outside the tree run its actions.
    virtual void onEnter();
    virtual void onEnterTransitionFinished();
    virtual void onExit();

    // Time. Actions and schedules wait while the node is off stage, and end with it.

    void run(Action* action);
    void stopAllActions();
    void stopAction(int tag);
    bool isRunningAction(int tag) const;
    bool hasActions() const;

    void scheduleEveryFrame(std::string_view key, std::function<void(float)> task);
    void scheduleEvery(std::string_view key, float interval, std::function<void(float)> task);
    void scheduleOnce(std::string_view key, float delay, std::function<void(float)> task);
    void unschedule(std::string_view key);
    bool isScheduled(std::string_view key) const;

    // Drawing

    /// Draws the node and its children if it is visible. With no argument, as if it had no parent.
    void visit(const DrawState& parent = {});

protected:
    /// Draws the node itself between its children; `state` includes its own transform. Override it to lay out first,
    /// or to clip.
    virtual void drawTree(const DrawState& state);
    /// Draws the node itself.
    virtual void draw(const DrawState&) {}
    /// The tint with the inherited opacity.
    Color tintFor(const DrawState& state) const;

private:
    Node* findNode(std::string_view name);
    void insertChild(Ref<Node> child);
    void notifyChildren(const std::function<void(Node*)>& notify);
    void advanceActions(float seconds);
    void drawSelf(const DrawState& state);

    Vec2 position_;
    Vec2 scale_{1, 1};
    Vec2 rotation_;
    Vec2 anchor_;
    Size contentSize_;
    std::optional<AffineTransform> additionalTransform_;
    Color color_ = kWhite;
    bool positionedByAnchor_ = true;
    bool visible_ = true;
    bool passesOpacityOn_ = false;
    bool onStage_ = false;
    bool transitionFinished_ = false;
    int zOrder_ = 0;
    int globalZOrder_ = 0;
    int tag_ = -1;
    long long arrival_ = 0;
    std::string name_;
    Node* parent_ = nullptr;
    std::vector<Ref<Node>> children_;
    std::vector<Ref<Action>> actions_;
};

}  // namespace pearl
