// The daily points cap of a claim: the server answers code 1005 with the points still allowed today, and the player
// may take those and let the rest go by sending the same claim again with "&ignore=1". Shared by every claim that
// pays points (the top-up activity and the rebate).
#pragma once

#include "base/Json.h"
#include "base/Lifetime.h"
#include "base/Types.h"

namespace quorvel {

struct Services;

class PointsCap {
public:
    static constexpr int code = 1005;
    static bool isCapReply(const Json& reply) { return reply["code"].intOr(0) == code; }

    PointsCap(Services& services, Owner owner) : m_services(services), m_owner(std::move(owner)) {}

    // A claim as the player first sends it.
    void claimSent() { m_isLimit = false; }
    // The claim resent with the player's consent; `resend` sends it with "&ignore=1" last.
    bool isResent() const { return m_isLimit; }
    // A 1005 reply: the first asks the player, whose consent runs `resend`; the reply to the resent claim ends here,
    // so the window never shows twice for one claim.
    void reached(const Json& data, Callback resend);

private:
    Services& m_services;
    Owner m_owner;
    bool m_isLimit = false;
};

} // namespace quorvel
