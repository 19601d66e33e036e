#pragma once

#include <vector>

#include "engine/core/Object.h"

namespace pearl {

/// Something that may have a use for the back key.
class KeypadDelegate {
public:
    /// True when the key is used up.
    virtual bool onBackKeyDown() { return false; }

protected:
    ~KeypadDelegate() = default;
};

/// Offers the back key to the layers on stage, newest first, until one uses it up.
class KeypadDispatchCenter final : public Object {
public:
    static KeypadDispatchCenter* getInstance();

    /// Keeps the object until it is removed. One that is no `KeypadDelegate` is passed over.
    void addDelegate(Object* delegate);
    void removeDelegate(Object* delegate);

    void keyBackClicked();
    void keyMenuClicked() {}

private:
    KeypadDispatchCenter();

    std::vector<Ref<Object>> delegates_;
};

}  // namespace pearl
