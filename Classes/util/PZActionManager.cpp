/*
 * Builds animations from fades and scalings for the caller to run. The scales are absolute, so a
 * node's own scale is replaced and not multiplied.
 */
#include "Classes/util/PZActionManager.h"

#include "engine/action/Actions.h"

namespace pearl {

Action* PZActionManager::getBreathingEffect(float outSeconds, float inSeconds) {
    return forever(sequence(fadeOut(outSeconds), fadeIn(inSeconds)));
}

Action* PZActionManager::getZoomInAndOut(float growSeconds, float shrinkSeconds) {
    return forever(sequence(scaleTo(growSeconds, 1.1f), scaleTo(shrinkSeconds, 0.9f)));
}

Action* PZActionManager::getHeartBeats() {
    return forever(sequence(eased(Ease::BackOut, scaleTo(0.2f, 1.1f)), eased(Ease::Out, scaleTo(0.5f, 0.9f))));
}

Action* PZActionManager::getJellyAction() {
    // The squash changes axis with each step and gets weaker, 0.9, 0.92, 0.96 and so on, in 0.58
    // seconds altogether.
    return sequence(scaleTo(0.13f, 1, 0.9f), scaleTo(0.11f, 0.92f, 1), scaleTo(0.10f, 1, 0.96f),
                    scaleTo(0.09f, 0.98f, 1), scaleTo(0.08f, 1, 0.99f), scaleTo(0.07f, 0.99f, 1));
}

}  // namespace pearl
