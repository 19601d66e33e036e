/*
 * Listens for key events and passes a released back key to registered objects in reverse order of
 * registration. With A, B and C added, C is asked first, and the first to return true ends the
 * round. The list holds strong references, so an object stays alive until removeDelegate drops it.
 */
#include "Classes/shell/KeypadDispatchCenter.h"

#include <algorithm>

#include "engine/core/Log.h"
#include "engine/input/Events.h"

namespace pearl {

KeypadDispatchCenter* KeypadDispatchCenter::getInstance() {
    // The Ref is never deleted, so the instance outlives the destruction of statics at exit.
    static const auto& instance = *new Ref<KeypadDispatchCenter>(new KeypadDispatchCenter);
    return instance;
}

KeypadDispatchCenter::KeypadDispatchCenter() {
    Log::debug("%s", __func__);
    Events::get().onKey(this, {.pressed = [](int key) { Log::debug("%s %d onKeyPressed", "pressed", key); },
                               .released =
                                   [this](int key) {
                                       Log::debug("%s %d onKeyReleased", "released", key);
                                       if (key == kBackKey) keyBackClicked();
                                   }});
}

void KeypadDispatchCenter::addDelegate(Object* delegate) {
    if (delegate) delegates_.emplace_back(delegate);
}

void KeypadDispatchCenter::removeDelegate(Object* delegate) {
    // Removes every entry for the object, even if it was added twice.
    std::erase(delegates_, delegate);
}

void KeypadDispatchCenter::keyBackClicked() {
    // A copy, because an answer may take layers off the stage.
    for (Object* object : std::vector(delegates_.rbegin(), delegates_.rend())) {
        auto* delegate = dynamic_cast<KeypadDelegate*>(object);
        // An earlier answer may have removed this object; the copy keeps it alive, but the count
        // of 0 skips it.
        if (delegate && std::ranges::count(delegates_, object, &Ref<Object>::get) > 0 && delegate->onBackKeyDown())
            return;
    }
}

}  // namespace pearl
