/*
 * Turns an action's progress into an angle, and the angle into a position on an ellipse and a
 * rotation. The variant with an end angle only converts it to a difference.
 */
#include "Classes/myComponent/EllipseMove.h"

#include "engine/scene/Node.h"

namespace pearl {

EllipseMoveBy* EllipseMoveBy::create(float duration, const _ccEllipseConfig& ellipse, float start, float delta) {
    auto* action = make<EllipseMoveBy>();
    return action->initWithDuration(duration, ellipse, start, delta) ? action : nullptr;
}

bool EllipseMoveBy::initWithDuration(float duration, const _ccEllipseConfig& ellipse, float start, float delta) {
    ellipse_ = ellipse;
    start_ = start;
    delta_ = delta;
    return IntervalAction::initWithDuration(duration);
}

void EllipseMoveBy::update(float progress) {
    // With a start of 0 and a delta of 180, half the progress gives 90 degrees: the node is at the
    // top of the ellipse, with rotation 0.
    const float degrees = start_ + delta_ * progress;
    const Vec2 direction{std::cos(toRadians(degrees)), std::sin(toRadians(degrees))};
    getTarget()->setPosition(ellipse_.center + direction * Vec2{ellipse_.xSemiAxis, ellipse_.ySemiAxis});
    getTarget()->setRotation(90 - degrees);
}

EllipseMoveTo* EllipseMoveTo::create(float duration, const _ccEllipseConfig& ellipse, float start, float end) {
    auto* action = make<EllipseMoveTo>();
    return action->initWithDuration(duration, ellipse, start, end) ? action : nullptr;
}

bool EllipseMoveTo::initWithDuration(float duration, const _ccEllipseConfig& ellipse, float start, float end) {
    // The difference is not shortened: from 350 to 10 it is -340, the long way round clockwise.
    return EllipseMoveBy::initWithDuration(duration, ellipse, start, end - start);
}

}  // namespace pearl
