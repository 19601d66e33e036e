#pragma once

namespace pearl {

class Action;

/// Small ready-made animations. All but the jelly go on for ever.
class PZActionManager final {
public:
    PZActionManager() = delete;

    static Action* getBreathingEffect(float seconds) { return getBreathingEffect(seconds, seconds); }
    static Action* getBreathingEffect(float outSeconds, float inSeconds);
    static Action* getZoomInAndOut(float seconds) { return getZoomInAndOut(seconds, seconds); }
    static Action* getZoomInAndOut(float growSeconds, float shrinkSeconds);
    static Action* getHeartBeats();
    /// A squash and stretch that dies away.
    static Action* getJellyAction();
};

}  // namespace pearl
