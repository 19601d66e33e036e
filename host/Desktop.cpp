#include "host/Desktop.h"

#include <SDL.h>
#include <dlfcn.h>

#include <algorithm>
#include <cmath>
#include <string_view>

namespace pearl {
namespace {

/// With no display SDL falls back to one of these without a word.
constexpr std::string_view kInvisibleDrivers[] = {"offscreen", "dummy", "evdev"};
/// A window's decorations cannot be measured before it is open.
constexpr int kTitleBarAllowance = 48;

void ignoreComplaint(const char*, int, const char*, int, const char*, ...) {}

/// Where there is no sound card, ALSA prints a screenful about it.
void hushSoundLibrary() {
    using Handler = void (*)(const char*, int, const char*, int, const char*, ...);
    if (void* setHandler = dlsym(RTLD_DEFAULT, "snd_lib_error_set_handler")) {
        reinterpret_cast<int (*)(Handler)>(setHandler)(ignoreComplaint);
    }
}

}  // namespace

Desktop::Desktop() {
    // A child's first click counts, also when it is the one that brings the window to the front.
    SDL_SetHint(SDL_HINT_MOUSE_FOCUS_CLICKTHROUGH, "1");
    // Through GLX, a missing driver is an X error that ends the process before the game can say why.
    SDL_SetHint(SDL_HINT_VIDEO_X11_FORCE_EGL, "1");
    hushSoundLibrary();
    SDL_InitSubSystem(SDL_INIT_VIDEO);
}

bool Desktop::hasDisplay() const {
    const char* driver = SDL_GetCurrentVideoDriver();
    return driver && std::ranges::count(kInvisibleDrivers, std::string_view(driver)) == 0;
}

Size Desktop::fitWindow(Size wanted) const {
    SDL_Rect usable;
    if (SDL_GetDisplayUsableBounds(0, &usable) != 0 || usable.h <= kTitleBarAllowance) return wanted;
    const float height = std::min(wanted.height, static_cast<float>(usable.h - kTitleBarAllowance));
    return {std::round(wanted.width * height / wanted.height), height};
}

}  // namespace pearl
