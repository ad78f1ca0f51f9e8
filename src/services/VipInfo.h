// The player's membership, asked for from wherever its mark or a renewal is tapped.
#pragma once

#include "routes/Vip.h"
#include "services/Waiting.h"

namespace quorvel {

// The reply to "user.vipInfo": the renewal offer, or a refusal.
struct VipInfoReply {
    bool refused = false;
    // Nothing when the reply's `data` offers none.
    std::optional<VipRenewData> renewal;

    bool operator==(const VipInfoReply&) const = default;
    // Nothing without a whole code.
    static std::optional<VipInfoReply> decodeReply(const Json& reply);
};

// Asks through the screen's request owner. An offer opens the renewal; a refusal opens the shop on its membership tab
// in the lobby, and nothing at a table.
bool askVipInfo(Services& services, Waiting& request, Node hold = {});

} // namespace quorvel
