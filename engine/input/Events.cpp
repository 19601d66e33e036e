/*
 * Routes fingers, keys and custom events to the handlers subscribed to them. `fingerDown` offers a
 * finger to the touch listeners in turn and records the takers as its holders; `fingerMoved` only
 * stores a place, which `deliverMoves` or `fingerUp` passes to the holders and then to the gesture
 * listeners; `lift` ends the touch. Handlers may change listeners and fingers at any moment, so
 * loops run over copies and look fingers up again after a call. A listener without an owner has
 * ended, and stays listed until the next `deliverMoves`.
 */
#include "engine/input/Events.h"

#include <algorithm>

#include "engine/scene/Node.h"

namespace pearl {

template <class Handler>
struct Events::Subscription final : Listener {
    explicit Subscription(Handler given) : handler(std::move(given)) {}

    Handler handler;
};

struct Events::NamedHandler {
    std::string name;
    std::function<void(const CustomEvent&)> function;
};

struct Events::TouchListener final : Listener {
    TouchListener(TouchHandlers given, std::optional<int> fixed) : handlers(std::move(given)), priority(fixed) {}

    // Null for a listener with a priority, whose owner need not be a node. The cast relies on the
    // `Node*` overload of `onTouch` being the only one that leaves the priority empty.
    Node* node() const { return priority ? nullptr : static_cast<Node*>(getOwner()); }
    bool isPresent() const { return getOwner() && (priority || node()->isOnStage()); }

    // An empty optional sorts before any value, so the order is nodes first, then priorities such
    // as -1 and 5. Of two nodes, the one drawn later lies in front and is asked first. Both nodes
    // must still exist.
    bool isAskedBefore(const TouchListener* other) const {
        if (priority || other->priority) return priority < other->priority;
        return other->node()->isDrawnBefore(node());
    }

    void tell(const std::function<void(Touch*)>& handler, Touch* touch) const {
        // The handler may drop the last other reference to the owner, so it is held until the
        // handler returns.
        const Ref<Object> owner = getOwner();
        if (owner && handler) handler(touch);
    }

    TouchHandlers handlers;
    /// None for a listener that is asked in its node's turn.
    std::optional<int> priority;
};

namespace {

/// Visits those that are enabled when their turn comes. The list is a copy, so that a visit may change the real one.
template <class L, class Visit>
void forEachEnabled(std::vector<Ref<L>> listeners, Visit visit) {
    for (L* listener : listeners) {
        // Held during the visit, which also lets visits begin with `getOwner()->isAwake()` without
        // a null check.
        const Ref<Object> owner = listener->getOwner();
        if (owner && listener->isEnabled()) visit(*listener);
    }
}

/// The pool destroys them later, because what their handlers hold may subscribe or post as it goes.
template <class L>
void dropEndedFrom(std::vector<Ref<L>>& listeners) {
    std::erase_if(listeners, [](L* listener) {
        if (!listener->getOwner()) FramePool::add(listener);
        return !listener->getOwner();
    });
}

}  // namespace

Events& Events::get() {
    static auto& instance = *new Events;
    return instance;
}

template <class L>
Listener* Events::subscribe(std::vector<Ref<L>>& list, Object* owner, L* listener) {
    // A null owner makes a listener that has ended from the start: nothing calls it, and
    // `dropEnded` removes it.
    listener->owner_ = owner;
    list.emplace_back(listener);
    return listener;
}

Listener* Events::onTouch(Node* node, TouchHandlers handlers) {
    return subscribe(touchListeners_, node, make<TouchListener>(std::move(handlers), std::nullopt));
}

Listener* Events::onTouch(Object* owner, int priority, TouchHandlers handlers) {
    return subscribe(touchListeners_, owner, make<TouchListener>(std::move(handlers), priority));
}

Listener* Events::onGesture(Object* owner, GestureHandler handler) {
    return subscribe(gestureListeners_, owner, make<Subscription<GestureHandler>>(std::move(handler)));
}

Listener* Events::onKey(Object* owner, KeyHandlers handlers) {
    return subscribe(keyListeners_, owner, make<Subscription<KeyHandlers>>(std::move(handlers)));
}

Listener* Events::onEvent(Object* owner, const std::string& name, std::function<void(const CustomEvent&)> handler) {
    return subscribe(eventListeners_, owner, make<Subscription<NamedHandler>>(NamedHandler{name, std::move(handler)}));
}

void Events::offEvent(const Object* owner, const std::string& name) {
    for (const auto& listener : eventListeners_) {
        // Only clears the owner and leaves the list alone, so a handler may call this in the
        // middle of a `post`.
        if (listener->getOwner() == owner && listener->handler.name == name) listener->remove();
    }
}

void Events::post(const std::string& name, std::any payload) {
    const CustomEvent event{std::move(payload)};
    // A listener added by a handler misses this event, and so does one removed before its turn.
    forEachEnabled(eventListeners_, [&](auto& listener) {
        if (listener.handler.name == name && listener.handler.function) listener.handler.function(event);
    });
}

void Events::fingerDown(long finger, Vec2 location) {
    // Should the number still be down, its old touch is cancelled first; `emplace` would otherwise
    // keep the old entry. This happens even while blocked.
    lift(finger, true);
    if (blocked_) return;

    const Ref<Touch> touch = make<Touch>(location);
    fingers_.emplace(finger, Finger{touch});
    forEachEnabled(touchListenersInTurn(), [&](TouchListener& listener) {
        const TouchHandlers& handlers = listener.handlers;
        // Checked before each offer and again after `began`, because a handler may call
        // `cancelTouches` and so take the finger out of the map.
        const auto isOnOffer = [&] { return fingers_.contains(finger) && !fingers_.at(finger).swallowed; };
        if (!isOnOffer() || !listener.isPresent() || (handlers.oneAtATime && isHolding(&listener))) return;
        if (!handlers.began || !handlers.began(touch) || !isOnOffer()) return;
        fingers_.at(finger).holders.emplace_back(&listener);
        // Without swallowing, the offers go on and a finger may gain several holders: if the first
        // taker does not swallow and the second does, both hold it and a third is not asked.
        fingers_.at(finger).swallowed = handlers.swallows;
    });
}

void Events::fingerMoved(long finger, Vec2 location) {
    // Keeps only the latest place, so several reports in one frame make one move. A finger that is
    // not down is ignored.
    if (const auto place = fingers_.find(finger); place != fingers_.end()) place->second.movedTo = location;
}

void Events::fingerUp(long finger) {
    // The saved move goes out first, so that holders have seen the last place before they hear the
    // end.
    if (deliverMove(finger)) deliverGesture({finger});
    lift(finger, false);
}

// Ends because `lift` takes the finger out of the map before it calls a handler. Starting from
// `begin()` each time allows for handlers that lift others.
void Events::cancelTouches() {
    while (!fingers_.empty()) lift(fingers_.begin()->first, true);
}

void Events::keyDown(int key) {
    deliverKey(key, &KeyHandlers::pressed);
}

void Events::keyUp(int key) {
    deliverKey(key, &KeyHandlers::released);
}

void Events::deliverMoves() {
    dropEnded();
    // The numbers are copied because handlers may change the map; `deliverMove` gives false for a
    // finger that has gone meanwhile. All moves are made before the one gesture call, so two
    // fingers moving together arrive together.
    std::vector<long> down;
    for (const auto& [finger, state] : fingers_) down.push_back(finger);
    std::vector<long> moved;
    std::ranges::copy_if(down, std::back_inserter(moved), [this](long finger) { return deliverMove(finger); });
    deliverGesture(moved);
}

std::vector<Ref<Events::TouchListener>> Events::touchListenersInTurn() {
    std::vector<Ref<TouchListener>> present;
    // Must come before the sort, which asks the nodes for their drawing order and needs them
    // alive. The stable sort keeps equals in the order in which they subscribed.
    std::ranges::copy_if(touchListeners_, std::back_inserter(present), [](TouchListener* l) { return l->isPresent(); });
    std::ranges::stable_sort(present, [](TouchListener* a, TouchListener* b) { return a->isAskedBefore(b); });
    return present;
}

bool Events::isHolding(const TouchListener* listener) const {
    return std::ranges::any_of(fingers_, [listener](const auto& finger) {
        return std::ranges::count(finger.second.holders, listener, &Ref<TouchListener>::get) > 0;
    });
}

void Events::dropEnded() {
    dropEndedFrom(touchListeners_);
    dropEndedFrom(gestureListeners_);
    dropEndedFrom(keyListeners_);
    dropEndedFrom(eventListeners_);
}

bool Events::deliverMove(long finger) {
    const auto place = fingers_.find(finger);
    if (place == fingers_.end()) return false;
    // Taken out as it is read, so no move is delivered twice. A finger reported where it already
    // was does not count as moved.
    const std::optional<Vec2> location = std::exchange(place->second.movedTo, std::nullopt);
    if (!location || location == place->second.touch->getLocation()) return false;

    // A copy, since a handler may lift the finger and destroy the entry with its holders. The
    // check in the loop then spares the remaining holders a move after the end.
    const Finger moved = place->second;
    moved.touch->moveTo(*location);
    for (const TouchListener* holder : moved.holders) {
        if (fingers_.contains(finger) && holder->isPresent()) holder->tell(holder->handlers.moved, moved.touch);
    }
    return true;
}

void Events::deliverGesture(const std::vector<long>& moved) {
    const auto hasMoved = [&moved](long finger) { return std::ranges::count(moved, finger) > 0; };
    const auto isFreeAndMoved = [&](const auto& finger) { return !finger.second.swallowed && hasMoved(finger.first); };
    if (gestureListeners_.empty() || std::ranges::none_of(fingers_, isFreeAndMoved)) return;

    std::vector<Touch*> touches;
    for (const auto& [finger, state] : fingers_) {
        if (state.swallowed) continue;
        // Moving to the same place sets the previous location to the current one; otherwise the
        // delta of an earlier frame would be seen again.
        if (!hasMoved(finger)) state.touch->moveTo(state.touch->getLocation());
        // The pool keeps the touch alive behind the plain pointers, even if a handler lifts the
        // finger.
        FramePool::add(state.touch);
        touches.push_back(state.touch);
    }
    forEachEnabled(gestureListeners_, [&touches](auto& listener) {
        if (listener.getOwner()->isAwake() && listener.handler) listener.handler(touches);
    });
}

void Events::lift(long finger, bool cancelled) {
    // Out of the map before any handler runs, so a handler that cancels touches cannot end this
    // one twice. The extracted node keeps the touch and its holders alive.
    const auto lifted = fingers_.extract(finger);
    if (!lifted) return;
    for (const TouchListener* holder : lifted.mapped().holders) {
        const TouchHandlers& handlers = holder->handlers;
        // A cancelled touch goes to `ended` only if there is no `cancelled`. A holder whose node
        // has left the stage hears `cancelled` even when the finger was really lifted, and nothing
        // if that is empty.
        const bool ends = holder->isPresent() && !(cancelled && handlers.cancelled);
        holder->tell(ends ? handlers.ended : handlers.cancelled, lifted.mapped().touch);
    }
}

// The member pointer picks `pressed` or `released`, so that both follow the same rules for
// blocking and sleeping owners.
void Events::deliverKey(int key, std::function<void(int)> KeyHandlers::*handler) {
    if (blocked_) return;
    forEachEnabled(keyListeners_, [&](auto& listener) {
        if (listener.getOwner()->isAwake() && listener.handler.*handler) (listener.handler.*handler)(key);
    });
}

}  // namespace pearl
