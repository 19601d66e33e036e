#pragma once

#include <functional>
#include <optional>

#include "Classes/codebase/component/gridview/ItemList.h"

namespace pearl {

/// A list in rows or columns that scrolls along one axis, glides on, and springs back from beyond its ends.
class GridView : public ItemList {
public:
    enum class Direction { Horizontal = 0, Vertical = 1 };
    enum class ScrollState { DragBegan = 0, AutoBegan = 1, AutoMoved = 2, DragMoved = 3, AutoEnded = 4, Released = 5 };

    struct Margins {
        float top = 0, left = 0, right = 0, bottom = 0;
    };

    using ItemClick = std::function<void(GridView*, long index)>;
    using ScrollCallback = std::function<void(ScrollState, float offset)>;

    static GridView* create(Size size);
    virtual bool initWithSize(Size size);

    /// `count` items, one at least, stand side by side across the direction of scrolling. At first vertical, with 1.
    void setDirection(Direction direction, int count);
    void setVSpace(float space);
    void setHSpace(float space);
    void setMargins(Margins margins);
    /// Whether a release goes on to a whole number of view lengths from where the touch began.
    void setPageSnapping(bool on) { pageSnapping_ = on; }
    void setOnItemClick(ItemClick callback) { onItemClick_ = std::move(callback); }
    void setScrollCallback(ScrollCallback callback) { onScroll_ = std::move(callback); }

    void addGridChild(Node* item) { addItem(item); }
    void addGridChildren(const NodeList& children) { addItem(children); }
    /// Lays out anew, and lets the adapter refresh the items.
    void refresh();

    /// 0 at the start; towards the end it grows in a vertical list and falls in a horizontal one.
    float getContentOffset() const;
    void setContentOffset(float offset);
    /// These start a few frames later. With `jumpFirst` the list is first put at the opposite end.
    void scrollToLeftAndTop(float duration, bool jumpFirst);
    void scrollToRightAndBottom(float duration, bool jumpFirst);

protected:
    bool touchBegin(Touch* touch) override;
    void touchMove(Touch* touch) override;
    void touchEnd(Touch* touch) override;
    void touchCancel(Touch* touch) override;
    virtual void handleMoveLogic(Touch* touch);
    virtual void handleReleaseLogic(Touch* touch);

private:
    struct AutoScroll {
        float goal;
        float speed;
    };

    struct Request {
        bool toEnd;
        float duration;
        bool jumpFirst;
    };

    Node* getItemParent() override { return container_; }
    void layOut() override;
    void placeItems(const std::vector<float>& lineThicknesses);

    bool isVertical() const { return direction_ == Direction::Vertical; }
    float along(Vec2 v) const { return isVertical() ? v.y : v.x; }
    float getEndOffset() const;
    float withinLimits(float offset) const;
    bool isBeyondLimits() const { return withinLimits(getContentOffset()) != getContentOffset(); }
    float getDistanceToPage() const;
    void moveContent(float distance) { setContentOffset(getContentOffset() + distance); }
    void report(ScrollState state);

    void update(float seconds);
    void glide();
    void springBack();
    void startAutoScroll(float goal, float duration);
    void stepAutoScroll(float seconds);
    void serve(Request request);

    Ref<Layer> container_;
    Direction direction_ = Direction::Vertical;
    int count_ = 1;
    Margins margins_;
    Vec2 space_;
    bool pageSnapping_ = false;
    ItemClick onItemClick_;
    ScrollCallback onScroll_;

    bool dragging_ = false;
    float offsetAtTouch_ = 0;
    float velocity_ = 0;
    std::optional<AutoScroll> autoScroll_;
    bool autoScrollAnnounced_ = false;
    std::optional<Request> request_;
    int requestCounter_ = 0;
};

}  // namespace pearl
