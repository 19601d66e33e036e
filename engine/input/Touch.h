#pragma once

#include <functional>
#include <vector>

#include "engine/core/Geometry.h"
#include "engine/core/Object.h"

namespace pearl {

/// One finger, from landing to lifting, in world coordinates. It stays valid for whoever keeps a `Ref`.
class Touch final : public Object {
public:
    explicit Touch(Vec2 location) : start_(location), previous_(location), location_(location) {}

    Vec2 getLocation() const { return location_; }
    Vec2 getPreviousLocation() const { return previous_; }
    Vec2 getStartLocation() const { return start_; }
    Vec2 getDelta() const { return location_ - previous_; }

    void moveTo(Vec2 location) { previous_ = std::exchange(location_, location); }

private:
    Vec2 start_;
    Vec2 previous_;
    Vec2 location_;
};

/// Follows fingers one by one. The last three hear only of touches that `began` took by returning true.
struct TouchHandlers {
    /// A touch taken here is offered to nobody behind.
    bool swallows = true;
    /// No further finger is offered while one is held.
    bool oneAtATime = false;
    std::function<bool(Touch*)> began{};
    std::function<void(Touch*)> moved{};
    std::function<void(Touch*)> ended{};
    /// When empty, a cancelled touch goes to `ended`.
    std::function<void(Touch*)> cancelled{};
};

/// Follows all the fingers that nobody has swallowed: gets all that are down whenever any has moved.
/// A finger that has not moved in that frame has a delta of zero.
using GestureHandler = std::function<void(const std::vector<Touch*>&)>;

}  // namespace pearl
