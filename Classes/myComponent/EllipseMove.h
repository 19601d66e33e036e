#pragma once

#include "engine/action/Action.h"
#include "engine/core/Geometry.h"

namespace pearl {

/// An upright ellipse, in the coordinates of the moved node's parent.
struct _ccEllipseConfig {
    float xSemiAxis = 0;
    float ySemiAxis = 0;
    Vec2 center{};
};

/// Moves a node along an ellipse, and turns it so that its top points along the angle: its rotation is 90 - angle.
/// Angles are degrees, counter-clockwise from the right.
class EllipseMoveBy : public IntervalAction {
public:
    /// Null for a negative duration.
    static EllipseMoveBy* create(float duration, const _ccEllipseConfig& ellipse, float start, float delta);

    bool initWithDuration(float duration, const _ccEllipseConfig& ellipse, float start, float delta);
    void update(float progress) final;

private:
    _ccEllipseConfig ellipse_;
    float start_ = 0;
    float delta_ = 0;
};

/// The same, up to an end angle.
class EllipseMoveTo final : public EllipseMoveBy {
public:
    static EllipseMoveTo* create(float duration, const _ccEllipseConfig& ellipse, float start, float end);

    bool initWithDuration(float duration, const _ccEllipseConfig& ellipse, float start, float end);
};

}  // namespace pearl
