/*
 * Works out overlaps and unions of rectangles, and builds, bounds and inverts affine transforms.
 * Rectangles are handled by their low and high corners, transforms by where they send the two
 * axes.
 */
#include "engine/core/Geometry.h"

#include <algorithm>

namespace pearl {

Rect Rect::intersection(const Rect& other) const {
    const Vec2 low{std::max(x, other.x), std::max(y, other.y)};
    const Vec2 high{std::min(right(), other.right()), std::min(top(), other.top())};
    // Touching edges count as apart: spans 0 to 2 and 2 to 5 give low 2 and high 2.
    if (high.x <= low.x || high.y <= low.y) return from(low, {});
    return from(low, {high.x - low.x, high.y - low.y});
}

// A rectangle of size zero still stretches the union to its origin.
Rect Rect::unitedWith(const Rect& other) const {
    const Vec2 low{std::min(x, other.x), std::min(y, other.y)};
    return from(low, {std::max(right(), other.right()) - low.x, std::max(top(), other.top()) - low.y});
}

AffineTransform AffineTransform::placing(Vec2 position, Vec2 rotation, Vec2 scale) {
    if (rotation == Vec2{}) return {scale.x, 0, 0, scale.y, position.x, position.y};

    const float turnOfX = toRadians(rotation.y);
    const float turnOfY = toRadians(rotation.x);
    const Vec2 xAxis = Vec2{std::cos(turnOfX), -std::sin(turnOfX)} * scale.x;
    const Vec2 yAxis = Vec2{std::sin(turnOfY), std::cos(turnOfY)} * scale.y;
    return {xAxis.x, xAxis.y, yAxis.x, yAxis.y, position.x, position.y};
}

Rect AffineTransform::boundsOf(const Rect& rect) const {
    const Vec2 corner = apply(rect.origin());
    const Vec2 across = Vec2{a, b} * rect.width;
    const Vec2 up = Vec2{c, d} * rect.height;
    // A clockwise quarter turn of a 4 by 2 rectangle has across (0, -4) and up (2, 0): the bounds
    // are 2 by 4 and start 4 lower.
    return {corner.x + std::min(across.x, 0.0f) + std::min(up.x, 0.0f),
            corner.y + std::min(across.y, 0.0f) + std::min(up.y, 0.0f), std::abs(across.x) + std::abs(up.x),
            std::abs(across.y) + std::abs(up.y)};
}

AffineTransform AffineTransform::inverse() const {
    constexpr float kFlat = 1e-12f;
    constexpr float kOutOfSight = -1e7f;

    const float determinant = a * d - b * c;
    // The negated test also catches a determinant that is NaN.
    if (!(std::abs(determinant) > kFlat)) return {0, 0, 0, 0, kOutOfSight, kOutOfSight};
    return {d / determinant,
            -b / determinant,
            -c / determinant,
            a / determinant,
            (c * ty - d * tx) / determinant,
            (b * tx - a * ty) / determinant};
}

}  // namespace pearl
