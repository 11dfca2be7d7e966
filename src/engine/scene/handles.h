#pragma once

#include <cstddef>
#include <memory>

#include "engine/platform/error.h"

// How long a node lives. Its parent holds it; once removed it is kept until the end of the step, so
// `this` and every plain reference stay good for the rest of a call, whatever that call removes.
// Anything that outlives a call (a member, a callback run by another node) holds one of these.
namespace babbelwin {

// A counted handle: keeps its object alive.
template <class T>
using Ref = std::shared_ptr<T>;

// A weak handle to a node: null from the moment the node, or one above it, is removed.
template <class T>
class Weak {
public:
    Weak() = default;
    // NOLINTBEGIN(google-explicit-constructor): it stands in for a plain pointer.
    Weak(std::nullptr_t) {}
    Weak(T* node) : node_(node) {
        if (node != nullptr) life_ = node->weak_from_this();
    }
    Weak(T& node) : Weak(&node) {}
    Weak(const Ref<T>& node) : Weak(node.get()) {}
    // NOLINTEND(google-explicit-constructor)

    T* get() const { return life_.expired() || node_->isRemoved() ? nullptr : node_; }
    explicit operator bool() const { return get() != nullptr; }
    T* operator->() const { return &**this; }
    T& operator*() const {
        if (get() == nullptr) throw Error("a node was used after it had gone");
        return *node_;
    }

private:
    std::weak_ptr<const void> life_;
    T* node_ = nullptr;
};

}  // namespace babbelwin
