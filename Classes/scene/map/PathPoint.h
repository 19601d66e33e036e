#pragma once

#include "engine/core/Geometry.h"

namespace pearl {

/// A point of the map's path. Two visits of one spot are the same point only if their flags agree too.
class PathPoint final {
public:
    PathPoint() = default;
    PathPoint(float x, float y, bool isDestination, bool isCross)
        : position_{x, y}, isDestination_(isDestination), isCross_(isCross) {}

    Vec2 getPosition() const { return position_; }
    void setPosition(Vec2 position) { position_ = position; }
    bool getIsDestination() const { return isDestination_; }
    void setIsDestination(bool isDestination) { isDestination_ = isDestination; }
    bool getIsCross() const { return isCross_; }
    void setIsCross(bool isCross) { isCross_ = isCross; }

    bool operator==(const PathPoint&) const = default;

private:
    Vec2 position_;
    bool isDestination_ = false;
    bool isCross_ = false;
};

}  // namespace pearl
