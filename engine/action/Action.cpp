/*
 * Weighs elapsed time against a fixed duration, feeding `update` eased shares until the end and
 * then exactly 1.
 */
#include "engine/action/Action.h"

#include <algorithm>

#include "engine/core/Clock.h"

namespace pearl {

bool IntervalAction::initWithDuration(float seconds) {
    duration_ = std::max(0.0f, seconds);
    return seconds >= 0;
}

void IntervalAction::startWithTarget(Node* target) {
    Action::startWithTarget(target);
    elapsed_ = 0;
}

float IntervalAction::advance(float seconds) {
    elapsed_ += seconds;
    const double beyondEnd = elapsed_ - duration_;
    // A duration of 0 never gets in here, so the division has no zero to fear.
    if (beyondEnd < -kTimeTolerance) {
        update(applyEase(ease_, static_cast<float>(elapsed_ / duration_)));
        return 0;
    }
    update(1);
    if (isRunning()) stop();
    return static_cast<float>(std::max(beyondEnd, 0.0));
}

}  // namespace pearl
