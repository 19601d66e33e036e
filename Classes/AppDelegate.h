#pragma once

#include "engine/platform/Application.h"

namespace pearl {

/// The game's front door: it sets the game up, opens the splash, and stops the frames while in the background.
class AppDelegate final : public Application {
public:
    FramebufferFormat getFramebufferFormat() const override;
    bool onLaunch() override;
    void onEnterBackground() override;
    void onEnterForeground() override;
};

/// What the host calls first. Makes the application object, which lives as long as the process.
void startUp();

}  // namespace pearl
