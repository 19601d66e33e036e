#pragma once

#include "engine/action/Action.h"
#include "engine/core/Geometry.h"

namespace pearl {

/// Jolts a node about its place, at most by the strength along each axis, and leaves it where it was.
class Shake final : public IntervalAction {
public:
    /// Null for a negative duration.
    static Shake* create(float duration, float strength) { return create(duration, strength, strength); }
    static Shake* create(float duration, float strengthX, float strengthY);
    bool initWithDuration(float duration, float strengthX, float strengthY);

    Shake* clone() const { return create(getDuration(), strength_.x, strength_.y); }
    /// Not supported: a failed assertion, and null.
    Shake* reverse() const;

    void startWithTarget(Node* target) override;
    void update(float progress) override;
    void stop() override;

private:
    Vec2 start_;
    Vec2 strength_;
};

}  // namespace pearl
