// A narrow interface of an object that may end first: what one screen may ask of another that opened it.
#pragma once

#include "base/Lifetime.h"

#include <concepts>

namespace quorvel {

// Holds the interface and the owner of the object behind it, so that the caller needs no cast and asks nothing once
// that object has gone. An empty face, or one whose object has ended, is null.
template <class Interface>
class WeakFace {
public:
    WeakFace() = default;
    template <class Object>
    requires std::derived_from<Object, Interface> && HasOwner<Object> WeakFace(Object* object)
        : m_interface(object), m_owner(object ? Owner(object) : Owner())
    {}

    Interface* get() const { return m_owner.alive() ? m_interface : nullptr; }
    Interface* operator->() const { return get(); }
    explicit operator bool() const { return get() != nullptr; }

private:
    Interface* m_interface = nullptr;
    Owner m_owner;
};

} // namespace quorvel
