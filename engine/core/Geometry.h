#pragma once

#include <cmath>
#include <numbers>

namespace pearl {

constexpr float toRadians(float degrees) {
    return degrees * std::numbers::pi_v<float> / 180;
}

constexpr float toDegrees(float radians) {
    return radians * 180 / std::numbers::pi_v<float>;
}

/// A point or a step. The origin is bottom left and y points up.
struct Vec2 {
    float x = 0;
    float y = 0;

    float length() const { return std::hypot(x, y); }
    float distanceTo(Vec2 other) const { return (other - *this).length(); }
    /// Counter-clockwise from the right, -180 to 180.
    float degrees() const { return toDegrees(std::atan2(y, x)); }

    constexpr bool operator==(const Vec2&) const = default;
    constexpr Vec2 operator-() const { return {-x, -y}; }
    constexpr Vec2 operator+(Vec2 other) const { return {x + other.x, y + other.y}; }
    constexpr Vec2 operator-(Vec2 other) const { return {x - other.x, y - other.y}; }
    constexpr Vec2 operator*(Vec2 other) const { return {x * other.x, y * other.y}; }
    constexpr Vec2 operator*(float factor) const { return {x * factor, y * factor}; }
    constexpr Vec2 operator/(float divisor) const { return {x / divisor, y / divisor}; }
    constexpr Vec2& operator+=(Vec2 other) { return *this = *this + other; }
    constexpr Vec2& operator-=(Vec2 other) { return *this = *this - other; }
};

/// The anchor in the middle.
inline constexpr Vec2 kMiddle{0.5f, 0.5f};

constexpr Vec2 lerp(Vec2 from, Vec2 to, float share) {
    return from * (1 - share) + to * share;
}

struct Size {
    float width = 0;
    float height = 0;

    /// The point at that share of the width and of the height.
    constexpr Vec2 at(Vec2 share) const { return {width * share.x, height * share.y}; }
    constexpr Vec2 center() const { return at(kMiddle); }

    constexpr bool operator==(const Size&) const = default;
    constexpr Size operator*(float factor) const { return {width * factor, height * factor}; }
};

struct Rect {
    float x = 0;
    float y = 0;
    float width = 0;
    float height = 0;

    static constexpr Rect from(Vec2 origin, Size size) { return {origin.x, origin.y, size.width, size.height}; }
    static constexpr Rect around(Vec2 center, Size size) { return from(center - size.center(), size); }

    constexpr Vec2 origin() const { return {x, y}; }
    constexpr Size size() const { return {width, height}; }
    constexpr Vec2 center() const { return origin() + size().center(); }
    constexpr float right() const { return x + width; }
    constexpr float top() const { return y + height; }

    /// Edges included.
    constexpr bool contains(Vec2 p) const { return p.x >= x && p.x <= right() && p.y >= y && p.y <= top(); }
    /// Edges included.
    constexpr bool covers(const Rect& inner) const {
        return x <= inner.x && y <= inner.y && right() >= inner.right() && top() >= inner.top();
    }
    /// Whether the two share more than an edge.
    constexpr bool meets(const Rect& other) const {
        return x < other.right() && other.x < right() && y < other.top() && other.y < top();
    }
    /// Of size zero when the two do not meet.
    Rect intersection(const Rect& other) const;
    Rect unitedWith(const Rect& other) const;

    constexpr bool operator==(const Rect&) const = default;
};

/// Maps (x, y) to (a x + c y + tx, b x + d y + ty).
struct AffineTransform {
    float a = 1, b = 0, c = 0, d = 1, tx = 0, ty = 0;

    /// Scales, turns the y and the x axis by `rotation.x` and `rotation.y` clockwise degrees, then moves.
    static AffineTransform placing(Vec2 position, Vec2 rotation, Vec2 scale);

    constexpr Vec2 apply(Vec2 p) const { return {a * p.x + c * p.y + tx, b * p.x + d * p.y + ty}; }
    constexpr bool operator==(const AffineTransform&) const = default;
    /// Whether it keeps edges upright: it moves, scales and mirrors, but does not turn or slant.
    constexpr bool isUpright() const { return b == 0 && c == 0; }
    /// The upright bounds of the mapped rectangle.
    Rect boundsOf(const Rect& rect) const;
    /// A transform that flattens everything has none; its inverse maps every point far out of sight.
    AffineTransform inverse() const;

    /// First `inner`, then this one.
    constexpr AffineTransform operator*(const AffineTransform& inner) const {
        const Vec2 origin = apply({inner.tx, inner.ty});
        return {a * inner.a + c * inner.b,
                b * inner.a + d * inner.b,
                a * inner.c + c * inner.d,
                b * inner.c + d * inner.d,
                origin.x,
                origin.y};
    }
};

}  // namespace pearl
