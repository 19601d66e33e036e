#include "engine/core/Ease.h"

namespace pearl {
namespace {

/// Makes a curve overshoot by a tenth of its way.
constexpr float kOvershoot = 1.70158f;
/// Does the same for each half of a curve.
constexpr float kHalfOvershoot = kOvershoot * 1.525f;

float gather(float time, float overshoot) {
    return time * time * ((overshoot + 1) * time - overshoot);
}

float accelerate(float time) {
    return time * time;
}

template <class Curve>
float backwards(Curve curve, float time) {
    return 1 - curve(1 - time);
}

template <class Curve>
float bothWays(Curve curve, float time) {
    return time < 0.5f ? curve(2 * time) / 2 : (1 + backwards(curve, 2 * time - 1)) / 2;
}

/// A fall and three hops, each a quarter as high as the one before.
float bounce(float time) {
    constexpr float kFallsInAll = 2.75f;
    float falls = time * kFallsInAll;
    if (falls < 1) return accelerate(falls);
    falls -= 1;
    float hop = 1;
    for (; falls > hop && hop > 0.25f; hop /= 2) falls -= hop;
    return 1 - falls * (hop - falls);
}

}  // namespace

float applyEase(Ease ease, float time) {
    const auto back = [](float share) { return gather(share, kOvershoot); };
    switch (ease) {
        case Ease::Linear: return time;
        case Ease::In: return accelerate(time);
        case Ease::Out: return backwards(accelerate, time);
        case Ease::InOut: return bothWays(accelerate, time);
        case Ease::BackIn: return back(time);
        case Ease::BackOut: return backwards(back, time);
        case Ease::BackInOut: return bothWays([](float share) { return gather(share, kHalfOvershoot); }, time);
        case Ease::BounceOut: return bounce(time);
        case Ease::Step: return time < 1 ? 0 : 1;
    }
    return time;
}

}  // namespace pearl
