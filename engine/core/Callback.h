#pragma once

#include <functional>

namespace pearl {

/// Calls a copy of the callback, if there is one, so that it may replace or clear itself while it runs.
template <class Signature, class... Args>
void callIfSet(std::function<Signature> callback, Args&&... args) {
    if (callback) callback(std::forward<Args>(args)...);
}

}  // namespace pearl
