#pragma once

#include <functional>

#include "Classes/codebase/component/gridview/ItemList.h"

namespace pearl {

/// A horizontal strip without ends: an item that leaves on one side comes back on the other. Items are its children,
/// one to a cell, and should be anchored at their middle.
class CircularScrollView : public ItemList {
public:
    using ItemClick = std::function<void(CircularScrollView*, long index)>;

    static CircularScrollView* create(Size size);
    virtual bool initWithSize(Size size);

    using ItemList::setViewSize;
    /// A cell is as wide as the widest item and this.
    void setSpace(float space);
    /// Whether the strip glides on after a release, as it does at first.
    void setEnableThrow(bool on) { glides_ = on; }
    /// Whether it comes to rest with an item at `x`, counted from its left edge.
    void setEnableAdjust(bool on, float x);
    void setTouchEnable(bool enabled) { setTouchEnabled(enabled); }
    void setItemClickBack(ItemClick callback) { onItemClick_ = std::move(callback); }
    /// Called after every movement of the items.
    void setScrollCallback(std::function<void()> callback) { onScroll_ = std::move(callback); }

    /// Brings the item to the `x` of `setEnableAdjust`, or as far as the ring goes. The items may be new this frame.
    void scrollToItem(long index, float duration);
    void scrollToFirst(float duration) { scrollToItem(1, duration); }
    void scrollToLast(float duration) { scrollToItem(std::ssize(items()), duration); }

protected:
    bool touchBegin(Touch* touch) override;
    void touchMove(Touch* touch) override;
    void touchEnd(Touch* touch) override;
    void touchCancel(Touch*) override { cancelPress(); }
    virtual void handleMoveLogic(Touch* touch);
    virtual void handleReleaseLogic(Touch*) {}

private:
    void layOut() override;
    float wrapped(float x) const;
    void moveItems(float distance);
    void glide();
    void startSnap();
    void snap();
    void stepTowards(Node* target, float reach);

    float space_ = 0;
    float cellWidth_ = 0;
    float ringWidth_ = 0;
    float leftBound_ = 0;
    float rightBound_ = 0;
    bool glides_ = true;
    bool snaps_ = false;
    float snapX_ = 0;
    bool leftView_ = true;
    float velocity_ = 0;
    ItemClick onItemClick_;
    std::function<void()> onScroll_;
};

}  // namespace pearl
