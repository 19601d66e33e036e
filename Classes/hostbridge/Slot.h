#pragma once

#include <functional>
#include <mutex>

#include "engine/core/Callback.h"

namespace pearl {

/// A callback for the host's events. Any thread may set, empty or call it, also while it runs.
template <class... Args>
class Slot final {
public:
    using Function = std::function<void(Args...)>;

    Slot& operator=(Function function) {
        const std::lock_guard lock(mutex_);
        function_.swap(function);
        return *this;
    }

    explicit operator bool() const { return get() != nullptr; }
    /// Does nothing while empty.
    void operator()(Args... args) const { callIfSet(get(), args...); }

private:
    Function get() const {
        const std::lock_guard lock(mutex_);
        return function_;
    }

    mutable std::mutex mutex_;
    Function function_;
};

/// A delegate for the host's events. Replacing it waits for a call under way on another thread, after which the old
/// one may be destroyed.
template <class Delegate>
class DelegateSlot final {
public:
    void set(Delegate* delegate) {
        const std::lock_guard lock(mutex_);
        delegate_ = delegate;
    }

    Delegate* get() const {
        const std::lock_guard lock(mutex_);
        return delegate_;
    }

    /// Does nothing without a delegate.
    template <class Method, class... Args>
    void tell(Method method, const Args&... args) const {
        const std::lock_guard lock(mutex_);
        if (delegate_) (delegate_->*method)(args...);
    }

private:
    mutable std::recursive_mutex mutex_;
    Delegate* delegate_ = nullptr;
};

}  // namespace pearl
