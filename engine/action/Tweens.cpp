// The actions that change a node over a stretch of time.

#include <algorithm>

#include "engine/action/Actions.h"
#include "engine/render/TextureCache.h"
#include "engine/scene/ProgressPicture.h"

namespace pearl {
namespace {

/// Asks `begin`, each time it starts, for the function that shows its progress.
class Tween final : public IntervalAction {
public:
    using Show = std::function<void(float progress)>;
    using Begin = std::function<Show(Node*)>;

    Tween(float seconds, Begin begin) : begin_(std::move(begin)) { initWithDuration(seconds); }

    void startWithTarget(Node* target) override {
        IntervalAction::startWithTarget(target);
        // Asked again at each start, so a repeated action sets out from where the node is by then,
        // not from where it was the first time.
        show_ = begin_(target);
    }

    void update(float progress) override {
        if (show_) show_(progress);
    }

private:
    Begin begin_;
    Show show_;
};

// Hides the node in the first half of each blink and shows it in the second, then puts back the
// visibility it found at the start.
class Blink final : public IntervalAction {
public:
    Blink(float seconds, int times) : times_(static_cast<float>(times)) { initWithDuration(seconds); }

    void startWithTarget(Node* target) override {
        IntervalAction::startWithTarget(target);
        wasVisible_ = target->isVisible();
    }

    // With 2 times, a progress of 0.1 gives 0.2 and hides, while 0.3 gives 0.6 and shows. Progress
    // 1 gives 0 and hides, but `advance` then calls `stop`, which restores the node.
    void update(float progress) override { getTarget()->setVisible(std::fmod(progress * times_, 1.0f) > 0.5f); }

    void stop() override {
        // A second `stop` finds no target, hence the test. The node must be restored before the
        // base class clears the target.
        if (isRunning()) getTarget()->setVisible(wasVisible_);
        IntervalAction::stop();
    }

private:
    float times_;
    bool wasVisible_ = true;
};

// Rounds to the nearest whole number and keeps it in range even if an ease takes the share outside
// 0 to 1: from 100 to 0 at a share of 1.2 would be -20, and becomes 0.
int mix(int from, int to, float share) {
    return std::clamp(static_cast<int>(std::lround(from + (to - from) * share)), 0, kOpaque);
}

// Each jump is a parabola that is 0 at both ends and reaches `height` halfway. With 2 jumps,
// progress 0.25 is phase 0.5, and 4 * 0.5 * 0.5 gives the full height. With 0 jumps it stays 0,
// which is how the plain moves share the code of the jumps.
Vec2 hop(float height, int jumps, float progress) {
    const float phase = std::fmod(progress * static_cast<float>(jumps), 1.0f);
    return {0, height * 4 * phase * (1 - phase)};
}

// Reads the scale to start from when called, so it must be called as the action starts and not
// when it is made.
Tween::Show scaling(Node* node, Vec2 goal) {
    return [=, from = node->getScale()](float progress) {
        const Vec2 scale = lerp(from, goal, progress);
        node->setScale(scale.x, scale.y);
    };
}

}  // namespace

IntervalAction* moveTo(float seconds, Vec2 position) {
    return jumpTo(seconds, position, 0, 0);
}

IntervalAction* moveBy(float seconds, Vec2 step) {
    return jumpBy(seconds, step, 0, 0);
}

IntervalAction* jumpTo(float seconds, Vec2 position, float height, int jumps) {
    return make<Tween>(seconds, [=](Node* node) {
        return [=, from = node->getPosition()](float progress) {
            node->setPosition(lerp(from, position, progress) + hop(height, jumps, progress));
        };
    });
}

IntervalAction* jumpBy(float seconds, Vec2 step, float height, int jumps) {
    return make<Tween>(seconds, [=](Node* node) {
        return [=, from = node->getPosition(), left = node->getPosition()](float progress) mutable {
            // `left` is where this action last put the node, so the difference is what others have
            // moved it since. With a step of 100 from 0, it sets 50 at half time; if something
            // pushes the node to 60, `from` becomes 10 and progress 0.6 gives 70.
            from += node->getPosition() - left;
            left = from + step * progress + hop(height, jumps, progress);
            node->setPosition(left);
        };
    });
}

IntervalAction* rotateTo(float seconds, float degrees) {
    return make<Tween>(seconds, [=](Node* node) {
        // The remainder lies between -180 and 180. From 350 to 10 degrees it is 20, so the turn
        // runs from -10, which looks the same as 350, up to exactly 10.
        const float turn = std::remainder(degrees - node->getRotation(), 360.0f);
        return [=](float progress) { node->setRotation(degrees - turn * (1 - progress)); };
    });
}

IntervalAction* rotateBy(float seconds, float degrees) {
    return make<Tween>(seconds, [=](Node* node) {
        return [=, from = node->getRotation()](float progress) { node->setRotation(from + degrees * progress); };
    });
}

IntervalAction* scaleTo(float seconds, float scale) {
    return scaleTo(seconds, scale, scale);
}

IntervalAction* scaleTo(float seconds, float scaleX, float scaleY) {
    return make<Tween>(seconds, [=](Node* node) { return scaling(node, {scaleX, scaleY}); });
}

IntervalAction* scaleBy(float seconds, float factor) {
    // The goal depends on the scale at the start, so repeats multiply: a factor of 2 run twice
    // from 1 ends at 4.
    return make<Tween>(seconds, [=](Node* node) { return scaling(node, node->getScale() * factor); });
}

IntervalAction* fadeTo(float seconds, int opacity) {
    return make<Tween>(seconds, [=](Node* node) {
        return [=, from = node->getOpacity()](float progress) { node->setOpacity(mix(from, opacity, progress)); };
    });
}

IntervalAction* fadeIn(float seconds) {
    return fadeTo(seconds, kOpaque);
}

IntervalAction* fadeOut(float seconds) {
    return fadeTo(seconds, 0);
}

IntervalAction* tintTo(float seconds, Color color) {
    return make<Tween>(seconds, [=](Node* node) {
        return [=, from = node->getColor()](float progress) {
            const auto channel = [&](std::uint8_t Color::*which) {
                return static_cast<std::uint8_t>(mix(from.*which, color.*which, progress));
            };
            node->setColor({channel(&Color::r), channel(&Color::g), channel(&Color::b)});
        };
    });
}

IntervalAction* blink(float seconds, int times) {
    return make<Blink>(seconds, times);
}

IntervalAction* flipThrough(std::vector<std::string> pictures, float secondsEach) {
    constexpr int kPicturesAhead = 4;
    const int count = static_cast<int>(pictures.size());
    return make<Tween>(secondsEach * static_cast<float>(count), [=](Node* node) -> Tween::Show {
        auto* sprite = dynamic_cast<Sprite*>(node);
        // On a node that is no sprite nothing is shown, yet the action still takes its full time,
        // so the steps after it keep their timing.
        if (!sprite || count == 0) return {};
        return [=, shown = -1](float progress) mutable {
            // With 4 pictures, progress 0.3 gives 1.2 and so number 1. Progress 1 gives 4, which
            // the clamp brings back to 3, the last.
            const int due = std::clamp(static_cast<int>(progress * static_cast<float>(count)), 0, count - 1);
            // Remembers the new number and leaves if it is the old one, so a picture is set once
            // and not in every frame. The -1 makes the first one count as a change.
            if (std::exchange(shown, due) == due) return;
            sprite->setPicture(pictures[due]);
            // The next few are decoded while this one shows, each on a thread of its own, so that decoding keeps up
            // even when a frame comes soon after the one before.
            for (int next = due + 1; next <= std::min(count - 1, due + kPicturesAhead); ++next) {
                TextureCache::get().load(pictures[next]);
            }
        };
    });
}

IntervalAction* progressTo(float seconds, float percent) {
    return make<Tween>(seconds, [=](Node* node) -> Tween::Show {
        auto* bar = dynamic_cast<ProgressPicture*>(node);
        if (!bar) return {};
        return [=, from = bar->getPercent()](float progress) { bar->setPercent(std::lerp(from, percent, progress)); };
    });
}

IntervalAction* delay(float seconds) {
    // An empty function makes `update` do nothing while the time runs on.
    return make<Tween>(seconds, [](Node*) { return Tween::Show(); });
}

IntervalAction* eased(Ease ease, IntervalAction* action) {
    action->setEase(ease);
    return action;
}

}  // namespace pearl
