// The actions that take no time, and those that arrange other actions.

#include <algorithm>
#include <limits>

#include "engine/action/Actions.h"
#include "engine/scene/Node.h"

namespace pearl {
namespace {

// Runs its function in the first `advance` and hands all the time back, so a sequence goes on to
// its next step within the same frame.
class Instant final : public Action {
public:
    explicit Instant(std::function<void(Node*)> function) : function_(std::move(function)) {}

    float advance(float seconds) override {
        Node* target = getTarget();
        // Stopping clears the target, hence the copy above. It comes before the call so that, if
        // the function starts this action again, the new run is not stopped here.
        stop();
        function_(target);
        return seconds;
    }

    float getDuration() const override { return 0; }

private:
    std::function<void(Node*)> function_;
};

/// An action made of others, any of which may stop it or start it afresh.
class Group : public Action {
public:
    explicit Group(const std::vector<Action*>& members) {
        std::ranges::copy_if(members, std::back_inserter(members_), [](Action* member) { return member != nullptr; });
    }

    void stop() override {
        // Counted before the members are stopped, so that an `advanceMember` still in progress
        // further up the call stack notices.
        ++stops_;
        for (Action* member : members_) {
            if (member->isRunning()) member->stop();
        }
        Action::stop();
    }

protected:
    /// Lets `seconds` pass for a member and leaves in it what is left over. False when that has cut the group short.
    bool advanceMember(Action* member, float& seconds) {
        // The member may run a function that stops this group and even starts it again.
        // `isRunning` would then be true as before, so the count of stops is compared instead.
        const int stops = stops_;
        seconds = member->advance(seconds);
        return stops == stops_;
    }

    std::vector<Ref<Action>> members_;

private:
    int stops_ = 0;
};

// Plays its members one by one, for a number of rounds. What one step leaves over goes to the
// next: with steps of 0.5 and 0.2 seconds, a first frame of 0.6 ends the one and puts the other at
// 0.1.
class Sequence final : public Group {
public:
    static constexpr float kEndless = std::numeric_limits<float>::infinity();

    Sequence(const std::vector<Action*>& steps, float rounds) : Group(steps), rounds_(rounds) {
        for (const Action* step : members_) roundDuration_ += step->getDuration();
    }

    void startWithTarget(Node* target) override {
        Group::startWithTarget(target);
        roundsLeft_ = rounds_;
        current_ = 0;
    }

    float advance(float seconds) override {
        while (roundsLeft_ > 0) {
            for (; current_ < members_.size(); ++current_) {
                Action* step = members_[current_];
                // Started only now, so that the step reads the node as the steps before it left
                // it.
                if (!step->isRunning()) step->startWithTarget(getTarget());
                if (!advanceMember(step, seconds) || step->isRunning()) return 0;
            }
            current_ = 0;
            --roundsLeft_;
            // An endless round that takes no time would never leave this loop, so it gets one
            // round per frame.
            if (rounds_ == kEndless && roundDuration_ == 0) return 0;
        }
        stop();
        return seconds;
    }

    // The test for a round above 0 also keeps 0 times infinity, which is not a number, out of the
    // result.
    float getDuration() const override { return roundDuration_ > 0 && rounds_ > 0 ? roundDuration_ * rounds_ : 0; }

private:
    float rounds_;
    float roundsLeft_ = 0;
    float roundDuration_ = 0;
    std::size_t current_ = 0;
};

class Together final : public Group {
public:
    using Group::Group;

    void startWithTarget(Node* target) override {
        Group::startWithTarget(target);
        for (Action* part : members_) part->startWithTarget(target);
    }

    float advance(float seconds) override {
        // Ends up as what the longest part left over. Parts of 0.2 and 0.5 seconds in a frame of
        // 0.6 leave 0.4 and 0.1, so 0.1 is returned. A part that ended in an earlier frame counts
        // as leaving the whole frame.
        float leftByAll = seconds;
        for (Action* part : members_) {
            float left = seconds;
            if (part->isRunning() && !advanceMember(part, left)) return 0;
            leftByAll = std::min(leftByAll, left);
        }
        if (std::ranges::none_of(members_, [](const Action* part) { return part->isRunning(); })) stop();
        return leftByAll;
    }

    float getDuration() const override {
        float longest = 0;
        for (const Action* part : members_) longest = std::max(longest, part->getDuration());
        return longest;
    }
};

}  // namespace

Action* call(std::function<void()> function) {
    return make<Instant>([function = std::move(function)](Node*) {
        if (function) function();
    });
}

Action* hideSelf() {
    return make<Instant>(&Node::hide);
}

Action* removeSelf() {
    return make<Instant>(&Node::removeFromParent);
}

Action* sequence(const std::vector<Action*>& steps) {
    return make<Sequence>(steps, 1.0f);
}

Action* together(const std::vector<Action*>& parts) {
    return make<Together>(parts);
}

Action* repeat(int times, Action* action) {
    // With `times` at 0 or below, the action is never started and the whole frame is left over.
    return make<Sequence>(std::vector{action}, static_cast<float>(times));
}

Action* forever(Action* action) {
    return make<Sequence>(std::vector{action}, Sequence::kEndless);
}

Action* tagged(int tag, Action* action) {
    action->setTag(tag);
    return action;
}

}  // namespace pearl
