#pragma once

#include "engine/core/Ease.h"
#include "engine/core/Object.h"

namespace pearl {

class Node;

/// Something that happens to a node over time. It runs on one node at a time, and may be started again.
class Action : public Object {
public:
    virtual void startWithTarget(Node* target) { target_ = target; }
    /// Called when it is done, and when it is cut short.
    virtual void stop() { target_ = nullptr; }

    /// Lets time pass, and stops when done. Returns the seconds that were left over, 0 if it still runs.
    virtual float advance(float seconds) = 0;
    virtual float getDuration() const = 0;

    bool isRunning() const { return target_ != nullptr; }
    Node* getTarget() const { return target_; }
    int getTag() const { return tag_; }
    void setTag(int tag) { tag_ = tag; }

private:
    Node* target_ = nullptr;
    int tag_ = -1;
};

/// An action of a fixed duration: derive from it and write `update`.
class IntervalAction : public Action {
public:
    /// False for a negative duration. One of 0 jumps to its end at the next frame.
    bool initWithDuration(float seconds);
    void setEase(Ease ease) { ease_ = ease; }

    void startWithTarget(Node* target) override;
    float advance(float seconds) final;
    float getDuration() const final { return duration_; }

    /// Shows the state at `progress`, which ends at exactly 1.
    virtual void update(float progress) = 0;

private:
    float duration_ = 0;
    double elapsed_ = 0;
    Ease ease_ = Ease::Linear;
};

}  // namespace pearl
