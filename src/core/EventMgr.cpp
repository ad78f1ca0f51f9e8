/*
 * Keeps two kinds of listener for an event name: a list of owned ones, newest first, and a single
 * ownerless one. Posting walks the copy that `listenersOf` returns and tests each entry before
 * calling it. Removing therefore sets a flag on the shared entry, which a post already under way
 * sees as well.
 */
#include "core/EventMgr.h"

#include <QDebug>

namespace quorvel {

void EventMgr::clear()
{
    for (const QByteArray& name : m_listeners.keys()) {
        for (const auto& entry : listenersOf(name))
            entry->cancelled = true;
    }
    m_listeners.clear();
}

void EventMgr::trace(const char* operation, const char* name)
{
    qInfo() << operation << name;
}

Registration EventMgr::add(const char* name, Entry entry)
{
    trace("addEventListener", name);
    Entries& owned = m_listeners[name].owned;
    // Entries that have ended are dropped here, when the event gains another owned listener.
    owned.removeIf([](const auto& other) { return !other->active(); });
    owned.prepend(std::make_shared<Entry>(std::move(entry)));
    return Registration(owned.front());
}

Registration EventMgr::addOwnerless(const char* name, std::any listener)
{
    trace("addEventListener", name);
    std::shared_ptr<Entry>& ownerless = m_listeners[name].ownerless;
    // Swapping the pointer alone would leave the earlier listener active for a post that already
    // holds it.
    Registration(ownerless).cancel();
    ownerless = std::make_shared<Entry>(Entry{{m_lifetime}, std::move(listener)});
    return Registration(ownerless);
}

EventMgr::Entries EventMgr::listenersOf(const char* name) const
{
    auto [entries, ownerless] = m_listeners.value(name);
    if (ownerless)
        entries.append(ownerless);
    return entries;
}

void EventMgr::remove(const char* name)
{
    trace("removeEventListener", name);
    const Listeners listeners = m_listeners.value(name);
    if (const Registration ownerless(listeners.ownerless); ownerless.active())
        return ownerless.cancel();
    for (const auto& entry : listeners.owned)
        entry->cancelled = true;
}

} // namespace quorvel
