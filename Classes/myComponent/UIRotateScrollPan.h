#pragma once

#include <functional>
#include <string>
#include <vector>

#include "engine/scene/Sprite.h"

namespace pearl {

class Touch;

/// A wheel of items round the node's origin. Spun by a finger, it coasts and clicks into place with one item at the
/// marker. With more items than places it is endless: hidden items take the places of those that have gone by.
class UIRotateScrollPan final : public Node {
public:
    /// Gets the new selection, counted from 0. The first item is selected at the start, unannounced.
    using RotateCallback = std::function<void(UIRotateScrollPan* sender, int position)>;

    /// `format` names the picture of each number from `from` to `to`; those that cannot be loaded are left out.
    /// `step` is the degrees between neighbours. Null only when it is not positive.
    static UIRotateScrollPan* create(const std::string& format, float radius, float step, int from, int to);
    static UIRotateScrollPan* create(const std::vector<Ref<Node>>& items, float radius, float step);

    bool initWithFileNames(const std::string& format, float radius, float step, int from, int to);
    bool initWithItems(const std::vector<Ref<Node>>& items, float radius, float step);

    void setRotateEventCallBack(RotateCallback callback) { onRotate_ = std::move(callback); }
    /// Where the selected item stands, counter-clockwise from the right.
    void setMarkerDegree(float degrees) { marker_ = degrees; }
    /// A picture under the wheel. A later call changes the picture, but not its position.
    void setBg(const std::string& file, Vec2 position);
    /// Coasts as if let go at that finger speed, in the direction of the last drag.
    void autoRotateWithSpeed(float speed);

    int getSelected() const { return selected_; }
    /// The node that turns. Its children are the items, each tagged with its position.
    Node* getWheel() const { return wheel_; }

private:
    struct Item {
        Ref<Node> node;
        /// Counter-clockwise degrees on the wheel.
        int angle = 0;
    };

    bool touchBegan(Touch* touch);
    void touchMoved(Touch* touch);
    void touchEnded(Touch* touch);

    void update(float seconds);
    void coast(float seconds);
    void turnBy(float distance);
    void snap();
    void place(Item& item, int slot) const;
    void refillPlaces();
    void updateSelection();

    Ref<Node> wheel_;
    Ref<Sprite> background_;
    std::vector<Item> items_;
    RotateCallback onRotate_;
    float radius_ = 0;
    float step_ = 0;
    float marker_ = 0;
    int selected_ = 0;

    Vec2 lastTouchPoint_;
    bool clockwise_ = false;
    bool touching_ = false;
    float touchTime_ = 0;
    bool coasting_ = false;
    float coastTime_ = 0;
    float releaseSpeed_ = 0;
};

}  // namespace pearl
