// The player's own balance, heard just before a change that moves chips and asked again after it, so that a change
// whose answer never came is known by what the balance did.
#pragma once

#include "core/Events.h"
#include "services/Functions.h"
#include "services/Services.h"
#include "services/Waiting.h"

#include <functional>
#include <optional>

namespace quorvel {

// The wire keeps order: the balance asked before the change is answered before it, and the one asked after it is
// answered after the change was carried out, if it ever was. The balance the player last saw may be older than either.
class BalanceAround {
public:
    BalanceAround(Services& services, Owner owner)
    {
        services.events.addEventListener(Events::userinfo, std::move(owner), [this](const UserInfo& user) {
            if (std::exchange(m_beforeAsked, false)) {
                m_before = user.money;
                return;
            }
            if (const auto heard = std::exchange(m_afterAsked, {}); heard && m_before)
                heard(*m_before, user.money);
        });
    }
    BalanceAround(const BalanceAround&) = delete;
    BalanceAround& operator=(const BalanceAround&) = delete;

    // Asks for the balance as it stands before the change that is sent next.
    void before(Waiting& request)
    {
        m_before.reset();
        m_afterAsked = {};
        m_beforeAsked = request.tell(CMD::SERVER_USERINFO, Functions::moneyQuery());
    }

    // Asks for it again and calls `heard` with both once the answer has come; nothing when the one before is unknown.
    void after(Waiting& request, std::function<void(Chips before, Chips after)> heard)
    {
        m_afterAsked = std::move(heard);
        if (!request.tell(CMD::SERVER_USERINFO, Functions::moneyQuery()))
            m_afterAsked = {};
    }

private:
    std::optional<Chips> m_before;
    bool m_beforeAsked = false;
    std::function<void(Chips before, Chips after)> m_afterAsked;
};

} // namespace quorvel
