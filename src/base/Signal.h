// A list of owned listeners, called in the order in which they were added.
#pragma once

#include "base/Registration.h"

#include <functional>
#include <vector>

namespace quorvel {

// A listener may add or cancel listeners, or destroy the signal. One added during a call is first called by the next.
template <class... Arguments>
class Signal {
public:
    using Listener = std::function<void(Arguments...)>;

    Registration listen(Owner owner, Listener listener)
    {
        std::erase_if(m_entries, [](const auto& entry) { return !entry->active(); });
        m_entries.push_back(std::make_shared<Entry>(Entry{{std::move(owner)}, std::move(listener)}));
        return Registration(m_entries.back());
    }

    void notify(Arguments... arguments) const
    {
        for (const auto entries = m_entries; const auto& entry : entries) {
            if (entry->active())
                entry->listener(arguments...);
        }
    }

private:
    struct Entry : Registration::Entry {
        Listener listener;
    };

    std::vector<std::shared_ptr<Entry>> m_entries;
};

} // namespace quorvel
