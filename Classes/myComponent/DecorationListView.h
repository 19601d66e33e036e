#pragma once

#include "Classes/myComponent/CircularScrollView.h"

namespace pearl {

class Sprite;

/// A strip whose items can be pulled out upwards: a copy of the sprite then follows the finger, as a child of the
/// strip's grandparent.
class DecorationListView final : public CircularScrollView {
public:
    /// Gets the item's index and where in the world its copy is.
    using PullCallback = std::function<void(long index, Vec2 position)>;

    static DecorationListView* create(Size size);

    void setItemMoveCallback(PullCallback callback) { onItemMove_ = std::move(callback); }
    /// Called when the copy is let go; not when the pull is dropped because its item or the strip's touches have gone.
    void setItemEndCallback(PullCallback callback) { onItemEnd_ = std::move(callback); }

private:
    bool touchBegin(Touch* touch) override;
    void touchMove(Touch* touch) override;
    void touchEnd(Touch* touch) override;
    void touchCancel(Touch* touch) override { touchEnd(touch); }
    void cancelPress() override;

    void placeCopy(Vec2 location);
    void removeCopy();

    bool pulling_ = false;
    Ref<Sprite> copy_;
    Vec2 copyLocation_;
    PullCallback onItemMove_;
    PullCallback onItemEnd_;
};

}  // namespace pearl
