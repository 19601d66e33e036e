#include "engine/core/Object.h"

#include <vector>

namespace pearl {
namespace {

/// The count of an object under destruction, so that a passing `Ref` to it cannot destroy it again.
constexpr int kDying = 1 << 30;

std::vector<Ref<Object>>& pooled() {
    static auto& objects = *new std::vector<Ref<Object>>;
    return objects;
}

}  // namespace

void Object::release() {
    if (--references_ > 0) return;
    references_ = kDying;
    watched_.reset();
    delete this;
}

std::weak_ptr<Object> Object::watch() {
    if (!watched_ && references_ < kDying) watched_.reset(this, [](Object*) {});
    return watched_;
}

void FramePool::add(Object* object) {
    pooled().emplace_back(object);
}

void FramePool::drain() {
    // A destructor may put more into the pool.
    while (!pooled().empty()) std::exchange(pooled(), {});
}

}  // namespace pearl
