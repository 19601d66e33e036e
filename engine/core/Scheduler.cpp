/*
 * Runs the due tasks from `update`, once a frame. `entries_` owns the entries in the order of
 * their adding, and `byOwner_` finds them by the owner's address. Cancelling or replacing a task
 * only clears its entry's owner; `dropEnded` takes such entries out of both lists after all tasks
 * have run, so tasks may add and cancel freely.
 */
#include "engine/core/Scheduler.h"

#include <algorithm>

#include "engine/core/Clock.h"

namespace pearl {

struct Scheduler::Entry {
    Weak<Object> owner;
    /// Still names the entry's place in `byOwner_` once the owner has gone.
    const Object* address;
    std::string key;
    Task task;
    float interval;
    bool repeats;
    double untilDue;
    float sinceRun = 0;

    void end() { owner = nullptr; }
    bool hasEnded() const { return !owner; }

    void advance(float seconds) {
        // Keeps the owner alive until its task returns, even if the task drops the last other
        // reference.
        const Ref<Object> running = owner.get();
        if (!running || !running->isAwake()) return;
        sinceRun += seconds;
        untilDue -= seconds;
        if (untilDue > kTimeTolerance) return;
        // Carries lateness over to keep the rhythm: with an interval of 0.1 and frames of 0.06,
        // the second frame leaves -0.02, the task gets 0.12 and the next run is due in 0.08. Later
        // than a whole interval, it becomes 0, so missed runs are not made up for.
        untilDue = std::max(untilDue + interval, 0.0);
        // Ended before the call, so that within a one-time task its key already counts as free.
        if (!repeats) end();
        task(std::exchange(sinceRun, 0.0f));
    }
};

Scheduler& Scheduler::get() {
    static auto& instance = *new Scheduler;
    return instance;
}

void Scheduler::everyFrame(Object* owner, std::string_view key, Task task) {
    add(owner, key, 0, true, std::move(task));
}

void Scheduler::every(Object* owner, std::string_view key, float interval, Task task) {
    add(owner, key, interval, true, std::move(task));
}

void Scheduler::once(Object* owner, std::string_view key, float delay, Task task) {
    add(owner, key, delay, false, std::move(task));
}

void Scheduler::cancel(const Object* owner, std::string_view key) {
    if (Entry* entry = find(owner, key)) entry->end();
}

void Scheduler::cancelAll(const Object* owner) {
    for (auto [place, end] = byOwner_.equal_range(owner); place != end; ++place) place->second->end();
}

bool Scheduler::isScheduled(const Object* owner, std::string_view key) const {
    return find(owner, key) != nullptr;
}

void Scheduler::runOnMainThread(std::function<void()> work) {
    const std::lock_guard lock(handOverMutex_);
    if (work) handedOver_.push_back(std::move(work));
}

void Scheduler::update(float seconds) {
    // Counted before anything runs, so that entries added by handed-over work or by tasks wait for
    // the next frame. The loop goes by index because adding may reallocate the vector.
    const std::size_t count = entries_.size();
    runHandedOver();
    for (std::size_t i = 0; i < count; ++i) entries_[i]->advance(seconds);
    dropEnded();
}

void Scheduler::add(Object* owner, std::string_view key, float interval, bool repeats, Task task) {
    // Comes before the check, so an empty task still cancels the one under that key.
    cancel(owner, key);
    if (!owner || !task) return;
    entries_.push_back(
        std::make_shared<Entry>(Entry{owner, owner, std::string(key), std::move(task), interval, repeats, interval}));
    byOwner_.emplace(owner, entries_.back().get());
}

Scheduler::Entry* Scheduler::find(const Object* owner, std::string_view key) const {
    for (auto [place, end] = byOwner_.equal_range(owner); place != end; ++place) {
        // Ended entries stay listed until `dropEnded`, perhaps beside their replacement, or under
        // an address that a new object has since been given.
        if (place->second->key == key && !place->second->hasEnded()) return place->second;
    }
    return nullptr;
}

void Scheduler::runHandedOver() {
    std::unique_lock lock(handOverMutex_);
    // The work runs from a list of its own with the mutex free, so it may itself call
    // `runOnMainThread`; what it adds runs next frame.
    const auto due = std::exchange(handedOver_, {});
    lock.unlock();
    for (const auto& work : due) work();
}

void Scheduler::dropEnded() {
    // What a task holds may call the scheduler as it goes, so the tasks are destroyed once the lists are in order.
    std::vector<std::shared_ptr<Entry>> ended;
    std::erase_if(entries_, [&ended](const auto& entry) {
        if (entry->hasEnded()) ended.push_back(entry);
        return entry->hasEnded();
    });
    for (const auto& entry : ended) {
        auto place = byOwner_.equal_range(entry->address).first;
        while (place->second != entry.get()) ++place;
        byOwner_.erase(place);
    }
}

}  // namespace pearl
