#pragma once

#include <any>
#include <functional>
#include <map>
#include <optional>
#include <string>
#include <vector>

#include "engine/input/Touch.h"

namespace pearl {

class Node;

/// The code of the back key, which is Escape on a keyboard. Other keys have other, unnamed codes.
inline constexpr int kBackKey = 6;

struct KeyHandlers {
    std::function<void(int key)> pressed{};
    std::function<void(int key)> released{};
};

/// A named event of the game's own. Its payload is valid only while it is being delivered.
struct CustomEvent {
    std::any payload;

    /// The payload if it was posted as a `T*`, else null.
    template <class T>
    T* get() const {
        T* const* pointer = std::any_cast<T*>(&payload);
        return pointer ? *pointer : nullptr;
    }
};

/// A subscription. It ends by itself with its owner; keep a `Ref` only to switch it off or end it sooner.
class Listener : public Object {
public:
    /// A disabled listener is offered nothing new, but hears the end of the touches that it holds.
    void setEnabled(bool enabled) { enabled_ = enabled; }
    bool isEnabled() const { return enabled_; }
    void remove() { owner_ = nullptr; }
    Object* getOwner() const { return owner_; }

private:
    friend class Events;

    Weak<Object> owner_;
    bool enabled_ = true;
};

/// Delivers touches, keys and custom events. A handler may add and remove any listener, and any node.
class Events final {
public:
    static Events& get();

    /// Asked in the node's turn, front to back, while the node is on stage, hidden or not. If the node leaves
    /// the stage under a finger, it hears no more of that touch than its own `cancelled` at the end.
    Listener* onTouch(Node* node, TouchHandlers handlers);
    /// Asked after all nodes, lower priorities first, on stage or not.
    Listener* onTouch(Object* owner, int priority, TouchHandlers handlers);
    /// These two are asked while their owner is awake.
    Listener* onGesture(Object* owner, GestureHandler handler);
    Listener* onKey(Object* owner, KeyHandlers handlers);
    Listener* onEvent(Object* owner, const std::string& name, std::function<void(const CustomEvent&)> handler);
    /// Ends the owner's subscriptions to that event.
    void offEvent(const Object* owner, const std::string& name);

    /// Calls the listeners of `name` at once, in the order in which they subscribed.
    void post(const std::string& name, std::any payload = {});

    /// What the window reports, in world coordinates. Moves are saved up for `deliverMoves`.
    void fingerDown(long finger, Vec2 location);
    void fingerMoved(long finger, Vec2 location);
    void fingerUp(long finger);
    void cancelTouches();
    void keyDown(int key);
    void keyUp(int key);

    /// The director calls these: once a frame, and around a transition, when no new touch or key is delivered.
    void deliverMoves();
    void setBlocked(bool blocked) { blocked_ = blocked; }

private:
    template <class Handler>
    struct Subscription;
    struct TouchListener;
    struct NamedHandler;

    struct Finger {
        Ref<Touch> touch;
        std::optional<Vec2> movedTo{};
        std::vector<Ref<TouchListener>> holders{};
        bool swallowed = false;
    };

    template <class L>
    Listener* subscribe(std::vector<Ref<L>>& list, Object* owner, L* listener);
    std::vector<Ref<TouchListener>> touchListenersInTurn();
    bool isHolding(const TouchListener* listener) const;
    void dropEnded();
    bool deliverMove(long finger);
    void deliverGesture(const std::vector<long>& moved);
    void lift(long finger, bool cancelled);
    void deliverKey(int key, std::function<void(int)> KeyHandlers::*handler);

    std::vector<Ref<TouchListener>> touchListeners_;
    std::vector<Ref<Subscription<GestureHandler>>> gestureListeners_;
    std::vector<Ref<Subscription<KeyHandlers>>> keyListeners_;
    std::vector<Ref<Subscription<NamedHandler>>> eventListeners_;
    std::map<long, Finger> fingers_;
    bool blocked_ = false;
};

}  // namespace pearl
