/*
 * Works out how the design area fits the screen and places nodes and points accordingly.
 * setupVisibleRect() has to run first, because getDesignOffset(), on which the conversions rest,
 * comes from the two sizes stored there. The setPosition() and getPosition() family reads a
 * coordinate as a distance from the chosen border, while the Adapted family takes plain design
 * coordinates and only shifts them.
 */
#include "Classes/util/PZVisibleRect.h"

#include <algorithm>

#include "engine/platform/View.h"
#include "engine/scene/Director.h"

namespace pearl {

void PZVisibleRect::setupVisibleRect(float designWidth, float designHeight) {
    View* view = Director::get().getView();
    // Without a view, the sizes and the scale stay as they were.
    if (!view) return;
    const Size frame = view->getFrameSize();
    // In doubles, so that the fitted side comes out as exactly the design's.
    const double fit = std::min(double{frame.width} / designWidth, double{frame.height} / designHeight);
    // A design of 960 by 640 on a frame of 2048 by 1536 pixels fits by the width, at about 2.13
    // pixels to a unit. The real design size becomes 960 by 720, the scale 0.46875 and the offset
    // (0, 40).
    designSize_ = {designWidth, designHeight};
    realDesignScale_ = static_cast<float>(1 / fit);
    realDesignSize_ = {static_cast<float>(frame.width / fit), static_cast<float>(frame.height / fit)};
    view->setDesignResolution(realDesignSize_);
}

void PZVisibleRect::setPosition(Node* node, Vec2 point, BorderType h, BorderType v) {
    if (!node) return;
    const Rect range = getMoveRect(node);
    const auto along = [](float value, int border, float offset, int low, float lowest, int high, float highest) {
        // The centre wins when it is combined with an edge. An edge of the other axis, such as
        // kBorderTop for h, leaves the value as it is.
        if (border & kBorderCenter) return value + offset;
        if (border & low) return lowest + value;
        // The highest position already allows for the node's size and anchor: a centred node 100
        // wide on a screen of 960 can go up to 910, so a gap of 10 puts it at 900 and its edge at
        // 950.
        return border & high ? highest - value : value;
    };
    const Vec2 offset = getDesignOffset();
    node->setPosition({along(point.x, h, offset.x, kBorderLeft, range.x, kBorderRight, range.width),
                       along(point.y, v, offset.y, kBorderBottom, range.y, kBorderTop, range.height)});
}

void PZVisibleRect::setPosition(Node* node, float x, float y, BorderType h, BorderType v) {
    setPosition(node, {x, y}, h, v);
}

Vec2 PZVisibleRect::getPosition(float x, float y, BorderType h, BorderType v) {
    const auto along = [](float value, int border, float offset, int high, float extent) {
        if (border & kBorderCenter) return value + offset;
        // Left and bottom need no case, since the distance from there is the coordinate itself.
        // From the right, 30 on a width of 960 gives 930.
        return border & high ? extent - value : value;
    };
    const Size visible = Director::get().getVisibleSize();
    const Vec2 offset = getDesignOffset();
    return {along(x, h, offset.x, kBorderRight, visible.width), along(y, v, offset.y, kBorderTop, visible.height)};
}

void PZVisibleRect::getPosition(std::vector<Vec2>& points, BorderType h, BorderType v) {
    for (Vec2& point : points) point = getPosition(point.x, point.y, h, v);
}

Vec2 PZVisibleRect::getPositionAdapted(Vec2 point, BorderType h, BorderType v) {
    // The offset is the margin on one side, so a point moves by none, one or two of them. With a
    // design height of 640 and an offset of 40, a point at 600 stays there for the bottom, goes to
    // 640 for the centre and to 680 for the top, which is again 40 below the edge. Here an edge
    // wins over the centre.
    const float marginsLeft = h & kBorderLeft ? 0 : h & kBorderRight ? 2 : 1;
    const float marginsBelow = v & kBorderTop ? 2 : v & kBorderBottom ? 0 : 1;
    return point + getDesignOffset() * Vec2{marginsLeft, marginsBelow};
}

void PZVisibleRect::getPositionAdapted(std::vector<Vec2>& points, BorderType h, BorderType v) {
    for (Vec2& point : points) point = getPositionAdapted(point, h, v);
}

void PZVisibleRect::setPositionAdapted(Node* node, Vec2 point, BorderType h, BorderType v) {
    if (node) node->setPosition(getPositionAdapted(point, h, v));
}

void PZVisibleRect::setPositionAdapted(Node* node, float x, float y, BorderType h, BorderType v) {
    setPositionAdapted(node, {x, y}, h, v);
}

Rect PZVisibleRect::getRectAdapted(const Rect& rect, BorderType h, BorderType v) {
    // Only the origin moves; the size is the same in both coordinate systems.
    return Rect::from(getPositionAdapted(rect.origin(), h, v), rect.size());
}

Rect PZVisibleRect::getRectAdapted(float x, float y, float width, float height, BorderType h, BorderType v) {
    return getRectAdapted(Rect{x, y, width, height}, h, v);
}

void PZVisibleRect::getRectAdapted(std::vector<Rect>& rects, BorderType h, BorderType v) {
    for (Rect& rect : rects) rect = getRectAdapted(rect, h, v);
}

Vec2 PZVisibleRect::getCenterOfScene() {
    return Director::get().getVisibleSize().center();
}

Rect PZVisibleRect::getMoveRect(const Node* node) {
    const Size visible = Director::get().getVisibleSize();
    const Size size = node->getContentSize();
    const Vec2 lowest = size.at(node->getAnchor());
    // A node larger than the screen gets a highest position below its lowest: 1000 wide on 960,
    // anchored at its left, gives 0 and -40. The node's scale is not counted.
    return {lowest.x, lowest.y, visible.width - size.width + lowest.x, visible.height - size.height + lowest.y};
}

}  // namespace pearl
