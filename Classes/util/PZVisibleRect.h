#pragma once

#include <vector>

#include "engine/core/Geometry.h"

namespace pearl {

class Node;

/// What a coordinate is measured from. One is given for each axis.
enum BorderType { kBorderCenter = 1, kBorderLeft = 2, kBorderRight = 4, kBorderTop = 8, kBorderBottom = 16 };

constexpr BorderType operator|(BorderType a, BorderType b) {
    return static_cast<BorderType>(static_cast<int>(a) | static_cast<int>(b));
}

/// Fits the design area into the screen, whole and centred, and converts design coordinates to the fitted screen's.
class PZVisibleRect final {
public:
    PZVisibleRect() = delete;

    /// Also sets the view's design resolution.
    static void setupVisibleRect(float designWidth, float designHeight);

    /// At an edge, the coordinate is the gap between that edge of the screen and of the unscaled node.
    static void setPosition(Node* node, Vec2 point, BorderType h = kBorderCenter, BorderType v = kBorderCenter);
    static void setPosition(Node* node, float x, float y, BorderType h = kBorderCenter, BorderType v = kBorderCenter);
    /// At an edge, the coordinate is the distance from that edge of the screen.
    static Vec2 getPosition(float x, float y, BorderType h = kBorderCenter, BorderType v = kBorderCenter);
    static void getPosition(std::vector<Vec2>& points, BorderType h = kBorderCenter, BorderType v = kBorderCenter);

    /// A design point that keeps its place in the design area, or its distance from the chosen edge.
    static Vec2 getPositionAdapted(Vec2 point, BorderType h = kBorderCenter, BorderType v = kBorderCenter);
    static void getPositionAdapted(std::vector<Vec2>& points, BorderType h = kBorderCenter,
                                   BorderType v = kBorderCenter);
    static void setPositionAdapted(Node* node, Vec2 point, BorderType h = kBorderCenter, BorderType v = kBorderCenter);
    static void setPositionAdapted(Node* node, float x, float y, BorderType h = kBorderCenter,
                                   BorderType v = kBorderCenter);
    static Rect getRectAdapted(const Rect& rect, BorderType h = kBorderCenter, BorderType v = kBorderCenter);
    static Rect getRectAdapted(float x, float y, float width, float height, BorderType h = kBorderCenter,
                               BorderType v = kBorderCenter);
    static void getRectAdapted(std::vector<Rect>& rects, BorderType h = kBorderCenter, BorderType v = kBorderCenter);

    static Size getDesignSize() { return designSize_; }
    /// The design area, widened on one axis to the screen's shape.
    static Size getRealDesignSize() { return realDesignSize_; }
    /// Where the design area's lower left corner is on the screen.
    static Vec2 getDesignOffset() { return realDesignSize_.center() - designSize_.center(); }
    /// Design units to a pixel.
    static float getRealDesignScale() { return realDesignScale_; }
    /// In design coordinates, without the offset.
    static Vec2 getDesignCenter() { return designSize_.center(); }
    static Vec2 getCenterOfScene();
    /// The lowest position that keeps the node on screen; `width` and `height` hold the highest, not a size.
    static Rect getMoveRect(const Node* node);

private:
    static inline Size designSize_;
    static inline Size realDesignSize_;
    static inline float realDesignScale_ = 1;
};

}  // namespace pearl
