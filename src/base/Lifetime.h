// Ties callbacks to the object they belong to, so that none runs after that object has gone.
#pragma once

#include <concepts>
#include <memory>
#include <utility>

namespace quorvel {

class Owner;

template <class T>
concept HasOwner = requires(const T& object)
{
    object.owner();
};

// A weak token for a Lifetime. Anything with an `owner()` (a Lifetime, a node, a view) converts to one, by reference
// or by pointer, so registrations read `clock.after(this, 2s, ...)`. A default Owner is dead.
class Owner {
public:
    Owner() = default;
    template <HasOwner T>
    Owner(const T& object) : Owner(object.owner())
    {}
    template <HasOwner T>
    Owner(const T* object) : Owner(object->owner())
    {}

    bool alive() const;
    bool operator==(const Owner& other) const
    {
        return !m_span.owner_before(other.m_span) && !other.m_span.owner_before(m_span);
    }

    // The same callback, but one that does nothing once this owner has ended.
    template <class Function>
    auto guard(Function function) const
    {
        return [owner = *this, function = std::move(function)](auto&&... arguments) {
            if (owner.alive())
                function(std::forward<decltype(arguments)>(arguments)...);
        };
    }

private:
    friend class Lifetime;
    struct Span;
    std::weak_ptr<Span> m_span;
};

// A span of time that callbacks can belong to. Use it as a base class, or as a member for something shorter than the
// object (one hand, one request). It ends when destroyed, when told to, or when the parent it was given ends.
class Lifetime {
public:
    Lifetime();
    explicit Lifetime(Owner parent);
    Lifetime(const Lifetime&) = delete;
    Lifetime& operator=(const Lifetime&) = delete;

    Owner owner() const;
    void end();
    // Drops everything registered so far and starts afresh.
    void renew();

private:
    std::shared_ptr<Owner::Span> m_span;
};

} // namespace quorvel
