/*
 * Moves the target to a random offset from its starting place on each update, and puts it back
 * when stopped while running.
 */
#include "Classes/util/Shake.h"

#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/scene/Node.h"

namespace pearl {

Shake* Shake::create(float duration, float strengthX, float strengthY) {
    auto* shake = make<Shake>();
    return shake->initWithDuration(duration, strengthX, strengthY) ? shake : nullptr;
}

bool Shake::initWithDuration(float duration, float strengthX, float strengthY) {
    strength_ = {strengthX, strengthY};
    return IntervalAction::initWithDuration(duration);
}

Shake* Shake::reverse() const {
    verify(false, "reverse() not supported in Shake");
    return nullptr;
}

void Shake::startWithTarget(Node* target) {
    IntervalAction::startWithTarget(target);
    start_ = target->getPosition();
}

void Shake::update(float) {
    // Counted from start_, not from the current place, so jolts never add up: start 100 and
    // strength 10 stay within 90 to 110. Moves made by others meanwhile are overwritten.
    getTarget()->setPosition(start_ + strength_ * Vec2{Random::between(-1, 1), Random::between(-1, 1)});
}

void Shake::stop() {
    // start_ means nothing until startWithTarget() has run.
    if (isRunning()) getTarget()->setPosition(start_);
    IntervalAction::stop();
}

}  // namespace pearl
