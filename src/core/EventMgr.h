// The custom-event bus: services post, screens listen. core/Events.h lists the events.
#pragma once

#include "base/Registration.h"
#include "base/Types.h"

#include <QHash>
#include <QString>

#include <any>

namespace quorvel {

// An event's name and the type of what it carries, if anything.
template <class... Payload>
struct Event {
    using Listener = std::function<void(const Payload&...)>;

    const char* name;
};

// Whose a listener is. One that belongs to a node or a view hears only while that is part of the running scene.
struct EventOwner {
    template <std::convertible_to<Owner> T>
    EventOwner(const T& object) : owner(object)
    {
        // A node is a handle to copy; a view outlives its own ownership, so its address will do.
        if constexpr (requires { object->isOnStage(); })
            isPresent = [object] { return object->isOnStage(); };
        else if constexpr (requires { T(object).isOnStage(); })
            isPresent = [object] { return object.isOnStage(); };
        else if constexpr (requires { object.isOnStage(); })
            isPresent = [&object] { return object.isOnStage(); };
    }

    Owner owner;
    std::function<bool()> isPresent = [] { return true; };
};

// Posting is synchronous. Owned listeners hear first, the latest of them (the screen in front) before the others.
// A listener may add and remove listeners; one added during a post first hears the next.
class EventMgr {
public:
    template <class... Payload>
    Registration addEventListener(Event<Payload...> event, const EventOwner& owner,
                                  typename Event<Payload...>::Listener listener)
    {
        return add(event.name, {{owner.owner}, std::move(listener), owner.isPresent});
    }

    // Lasts as long as the bus, so it must capture no screen. Replaces the event's earlier listener of this kind.
    template <class... Payload>
    Registration addEventListener(Event<Payload...> event, typename Event<Payload...>::Listener listener)
    {
        return addOwnerless(event.name, std::move(listener));
    }

    template <class... Payload>
    void dispatchEvent(Event<Payload...> event, const std::type_identity_t<Payload>&... payload) const
    {
        trace("dispatchEvent", event.name);
        for (const auto& entry : listenersOf(event.name)) {
            const auto* listener = std::any_cast<typename Event<Payload...>::Listener>(&entry->listener);
            if (listener && entry->active() && entry->isPresent())
                (*listener)(payload...);
        }
    }

    // Removes the listener without an owner if there is one, and otherwise everybody's owned listeners. A screen has
    // no need of this: its listeners end with it.
    template <class... Payload>
    void removeEventListener(Event<Payload...> event)
    {
        remove(event.name);
    }

    void removeEventByListener(const Registration& listener) { listener.cancel(); }
    void clear();

private:
    struct Entry : Registration::Entry {
        std::any listener;
        std::function<bool()> isPresent = [] { return true; };
    };
    using Entries = QList<std::shared_ptr<Entry>>;

    struct Listeners {
        Entries owned;
        std::shared_ptr<Entry> ownerless;
    };

    static void trace(const char* operation, const char* name);
    Registration add(const char* name, Entry entry);
    Registration addOwnerless(const char* name, std::any listener);
    Entries listenersOf(const char* name) const;
    void remove(const char* name);

    QHash<QByteArray, Listeners> m_listeners;
    Lifetime m_lifetime;
};

} // namespace quorvel
