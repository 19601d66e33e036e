#pragma once

#include <concepts>
#include <memory>
#include <utility>

namespace pearl {

/// A counted object of the main thread. Hold it with a `Ref`, watch it with a `Weak`, make it with `make`.
class Object {
public:
    Object() = default;
    Object(const Object&) = delete;
    Object& operator=(const Object&) = delete;
    virtual ~Object() = default;

    /// While this is false the object's schedules wait.
    virtual bool isAwake() const { return true; }

    int getReferenceCount() const { return references_; }

private:
    template <class T>
    friend class Ref;
    template <class T>
    friend class Weak;

    void retain() { ++references_; }
    void release();
    std::weak_ptr<Object> watch();

    int references_ = 0;
    std::shared_ptr<Object> watched_;
};

/// Keeps an object alive, and otherwise behaves as a pointer to it. `T` may be incomplete where a `Ref` is declared.
template <class T>
class Ref {
public:
    Ref() = default;
    Ref(std::nullptr_t) {}
    Ref(T* object) : Ref(object, object) {}
    Ref(const Ref& other) : Ref(other.object_, other.counted_) {}
    Ref(Ref&& other) noexcept { swap(other); }
    ~Ref() {
        if (counted_) counted_->release();
    }

    Ref& operator=(Ref other) noexcept {
        swap(other);
        return *this;
    }

    T* get() const { return object_; }
    T* operator->() const { return object_; }
    operator T*() const { return object_; }

private:
    Ref(T* object, Object* counted) : object_(object), counted_(counted) {
        if (counted_) counted_->retain();
    }

    void swap(Ref& other) noexcept {
        std::swap(object_, other.object_);
        std::swap(counted_, other.counted_);
    }

    T* object_ = nullptr;
    Object* counted_ = nullptr;
};

/// A pointer that turns null when its object goes. For back references, and for callbacks that may outlive it.
template <class T>
class Weak {
public:
    Weak() = default;
    Weak(std::nullptr_t) {}
    Weak(T* object) : object_(object) {
        if (object) life_ = static_cast<Object*>(object)->watch();
    }

    T* get() const { return life_.expired() ? nullptr : object_; }
    T* operator->() const { return get(); }
    operator T*() const { return get(); }

private:
    T* object_ = nullptr;
    std::weak_ptr<Object> life_;
};

/// Holds new objects until the end of the frame, so that nobody else need hold those used only briefly.
class FramePool final {
public:
    static void add(Object* object);
    static void drain();
};

/// A new object, which goes at the end of the frame unless a parent or a `Ref` has taken it.
template <class T, class... Args>
T* make(Args&&... args) {
    auto* object = new T(std::forward<Args>(args)...);
    FramePool::add(object);
    return object;
}

/// `make`, then `init(args...)`; null when that fails. The body of most `create` functions.
template <class T, class... Args>
T* makeAndInit(Args&&... args) {
    auto* object = make<T>();
    return object->init(std::forward<Args>(args)...) ? object : nullptr;
}

}  // namespace pearl
