// The receipt for a timer or a listener, for the callers that must cancel one before its owner ends.
#pragma once

#include "base/Lifetime.h"

namespace quorvel {

// Dropping a Registration cancels nothing.
class Registration {
public:
    struct Entry {
        Owner owner;
        bool cancelled = false;

        bool active() const { return !cancelled && owner.alive(); }
    };

    Registration() = default;
    explicit Registration(std::weak_ptr<Entry> entry) : m_entry(std::move(entry)) {}

    bool active() const
    {
        const auto entry = m_entry.lock();
        return entry && entry->active();
    }

    // Whether its registry still holds the entry, live or not: a registry that has gone holds nothing.
    bool exists() const { return !m_entry.expired(); }

    // Whether this is the receipt of that entry.
    bool isOf(const Entry& entry) const { return m_entry.lock().get() == &entry; }

    void cancel() const
    {
        if (const auto entry = m_entry.lock())
            entry->cancelled = true;
    }

private:
    std::weak_ptr<Entry> m_entry;
};

} // namespace quorvel
