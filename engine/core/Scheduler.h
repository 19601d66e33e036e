#pragma once

#include <functional>
#include <memory>
#include <mutex>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "engine/core/Object.h"

namespace pearl {

/// Calls tasks as frames go by. A task has an owner and a key: it waits while its owner is not awake, ends with its
/// owner, and is replaced by a later task of the same owner and key. One added by a task starts in the next frame.
class Scheduler final {
public:
    /// Gets the seconds since it last ran.
    using Task = std::function<void(float)>;

    static Scheduler& get();

    void everyFrame(Object* owner, std::string_view key, Task task);
    /// First runs after one interval, and at most once a frame.
    void every(Object* owner, std::string_view key, float interval, Task task);
    void once(Object* owner, std::string_view key, float delay, Task task);

    void cancel(const Object* owner, std::string_view key);
    void cancelAll(const Object* owner);
    bool isScheduled(const Object* owner, std::string_view key) const;

    /// Runs `work` at the start of the next frame. The one function here that any thread may call.
    void runOnMainThread(std::function<void()> work);

    void update(float seconds);

private:
    struct Entry;

    void add(Object* owner, std::string_view key, float interval, bool repeats, Task task);
    Entry* find(const Object* owner, std::string_view key) const;
    void runHandedOver();
    void dropEnded();

    std::vector<std::shared_ptr<Entry>> entries_;
    std::unordered_multimap<const Object*, Entry*> byOwner_;
    std::mutex handOverMutex_;
    std::vector<std::function<void()>> handedOver_;
};

}  // namespace pearl
