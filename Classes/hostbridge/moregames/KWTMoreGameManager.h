#pragma once

#include <map>
#include <string>
#include <vector>

#include "Classes/hostbridge/Slot.h"

namespace pearl {

/// How the page comes in, in a code that only the host understands.
using MoreGameAnimationType = int;
inline constexpr MoreGameAnimationType kMoreGameAnimation = 2;

/// Hears of the more-games page, on the host's thread.
class KWTMoreGameDelegate {
public:
    virtual ~KWTMoreGameDelegate() = default;

    virtual void downloadImagesFinished() {}
    virtual void moreGameDidAppear() {}
    virtual void moreGameDidDisappear() {}
};

/// The host's page of other games, and the pictures that advertise it. A path is "" when the host has none.
class KWTMoreGameManager final {
public:
    static KWTMoreGameManager* getInstance();

    void show(MoreGameAnimationType type = kMoreGameAnimation,
              const std::map<std::string, std::string>* params = nullptr);
    /// Asks the host to load its list again.
    void refresh();
    std::vector<std::string> getIconsPath();
    std::string getFirstAppIconPath();
    std::string getDefaultAppIconPath();
    std::string getButtonImagePath();
    std::string getSmallButtonImagePath();

    Slot<> onImagesDownloaded;
    Slot<> onAppeared;
    Slot<> onDisappeared;
    /// Told after the slots.
    DelegateSlot<KWTMoreGameDelegate> delegate;
};

}  // namespace pearl
