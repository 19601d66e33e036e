#pragma once

#include <functional>
#include <map>
#include <mutex>
#include <string>
#include <vector>

#include "engine/audio/AudioPlayer.h"
#include "engine/core/Log.h"
#include "engine/render/Image.h"
#include "engine/scene/Scene.h"
#include "tests/support/Sandbox.h"

namespace pearl {

inline constexpr Size kPhone{640, 960};
inline constexpr Size kTablet{720, 960};
inline constexpr Size kTallPhone{640, 1387};
inline constexpr Size kScreens[] = {kPhone, kTablet, kTallPhone};

/// Steps the real engine on a virtual clock, with real GL but no display, and records what it plays and logs.
/// Frames are not drawn until somebody looks. Locations are in world coordinates.
class Driver : public Sandbox {
public:
    static constexpr float kFrame = 1.0f / 60;

    Driver();
    ~Driver();

    /// Gives the director a view of that many pixels, a design unit to each.
    void openWindow(Size size = kPhone);
    /// The same, and runs an empty scene.
    Scene* openStage(Size size = kPhone);

    void runFrames(int count = 1);
    void runFor(float seconds);
    /// False when `done` has not come true within the limit.
    [[nodiscard]] bool runUntil(const std::function<bool()>& done, float limit = 20);
    /// From now on `runner` runs each frame, in the place of an unseen frame of the director's. One that draws each
    /// frame to the screen says so, and a snapshot then adds no drawing between frames.
    void setFrameRunner(std::function<void()> runner, bool drawsFrames = false) {
        frameRunner_ = std::move(runner);
        framesDrawn_ = drawsFrames;
    }

    /// Each of these is followed by a frame.
    void press(Vec2 location, long finger = 0);
    void release(long finger = 0);
    void pressBack();
    /// Moves a finger that is down, in a straight line and by a step each frame.
    void slideTo(Vec2 location, float seconds = 0.3f, long finger = 0);

    /// Where that finger is, or was last.
    Vec2 getFinger(long finger = 0) const { return fingers_.at(finger); }

    void tap(Vec2 location);
    /// Taps the middle of the node's content.
    void tap(const Node* node);
    void hold(Vec2 location, float seconds);
    void drag(Vec2 from, Vec2 to, float seconds = 0.3f);

    /// Draws the screen as it is now.
    Image readScreen();
    Color readPixel(Vec2 location);
    /// Saves the screen as "WxH-NUMBER-NAME.png" in the folder that PEARL_SNAPSHOTS names; without it, only draws
    /// unless each frame is drawn.
    void snapshot(const std::string& name);

    const std::vector<AudioPlayer::Started>& getSounds() const { return sounds_; }
    /// How many of the sounds started have `part` in their path.
    int countSounds(std::string_view part) const;
    void forgetSounds() { sounds_.clear(); }

    bool hasLogged(std::string_view part) const;
    void forgetLog();
    /// The errors logged since the last call, and GL's if it has one.
    std::vector<std::string> takeErrors();

private:
    class VirtualClock;

    std::unique_ptr<VirtualClock> clock_;
    std::function<void()> frameRunner_;
    bool framesDrawn_ = false;
    std::map<long, Vec2> fingers_;
    int snapshots_ = 0;
    std::vector<AudioPlayer::Started> sounds_;
    mutable std::mutex logMutex_;
    std::vector<std::string> logged_;
    std::vector<std::string> errors_;
};

/// The pixel at a location measured from the image's lower left corner; transparent outside it.
Color pixelAt(const Image& image, Vec2 location);

}  // namespace pearl
