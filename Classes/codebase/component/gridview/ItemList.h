#pragma once

#include <vector>

#include "engine/input/Touch.h"
#include "engine/scene/Layer.h"

namespace pearl {

class ItemAdapter;
class Listener;

using NodeList = std::vector<Ref<Node>>;

/// What the grid and the strips have in common: items that are laid out when next drawn, clipped to a view and tapped
/// or dragged by one finger. A list is positioned by its middle, and counts its items from 1.
class ItemList : public Layer {
public:
    /// The list keeps its adapter; the adapter's constructor calls this.
    void setAdapter(ItemAdapter* adapter);

    /// Null is ignored.
    void addItem(Node* item);
    void addItem(const NodeList& items);
    void removeItem(Node* item);
    NodeList getAllItems() const { return items_; }
    /// Null when there is no such item.
    Node* getItemNode(long index) const;

    /// A touch under way is dropped without a tap.
    void setTouchEnabled(bool enabled);
    bool isTouchEnabled() const { return listener_ != nullptr; }

    Size getViewSize() const { return viewSize_; }
    /// The part of the world in which the items show.
    Rect getViewRect() const;

    void onExit() override;

protected:
    /// The share of its speed that a glide keeps from frame to frame, and the step at which it is over.
    static constexpr float kGlideFriction = 0.9f;
    static constexpr float kGlideRest = 1;
    /// Frames add up inexactly: a scroll that is this near to its goal has arrived.
    static constexpr float kArrivalTolerance = 0.01f;

    ItemList();

    virtual Node* getItemParent() { return this; }
    virtual void layOut() = 0;
    /// A touch that has come down inside the view. The list has already looked for the pressed item.
    virtual bool touchBegin(Touch* touch) = 0;
    virtual void touchMove(Touch* touch) = 0;
    virtual void touchEnd(Touch* touch) = 0;
    virtual void touchCancel(Touch* touch) = 0;

    const NodeList& items() const { return items_; }
    ItemAdapter* getAdapter() const { return adapter_; }
    void setViewSize(Size size);
    void markLayoutDirty() { layoutDirty_ = true; }
    void layOutIfDirty();
    /// The speed that covers `distance` in `seconds`; no time at all means the next frame.
    static float speedFor(float distance, float seconds);

    /// The item that the touch will tap unless it travels; 0 when there is none.
    long getPressedIndex() const;
    /// Adds the touch's last move to its travel, and cancels the press when that is too far for a tap.
    void trackPress(const Touch* touch);
    /// Lets go of the pressed item, and returns its index.
    long releasePress();
    /// Also called when the item, the listener or the stage is taken away under the finger.
    virtual void cancelPress();

    void drawTree(const DrawState& state) override;

private:
    bool beginPress(Touch* touch);

    NodeList items_;
    Ref<ItemAdapter> adapter_;
    Ref<Listener> listener_;
    Ref<Node> pressed_;
    float travel_ = 0;
    Size viewSize_;
    bool layoutDirty_ = true;
};

}  // namespace pearl
