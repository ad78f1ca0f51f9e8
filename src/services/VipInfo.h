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
    // An offer opens the renewal; a refusal opens the shop on its membership tab in the lobby, and nothing at a table.
    void show(Services& services) const;
};

// The player's SVIP state, from "svip.getUserLevel": `data.svipinfo`.
struct SvipState {
    static constexpr int topLevel = 100;

    int status = 0;
    int level = 0;
    int friendLimit = 0;
    // The lowest SVIP level that may transfer chips.
    int transferLevel = 0;

    bool operator==(const SvipState&) const = default;
    // Nothing without the state; a field that does not read, or is out of range, counts as 0.
    static std::optional<SvipState> decode(const Json& data);
    // Into the player's record, and tells the marks.
    void apply(Services& services) const;
};

// Asks for it through the screen's request owner, and applies it.
bool askSvipState(Services& services, Waiting& request);

// Asks through the screen's request owner. An offer opens the renewal; a refusal opens the shop on its membership tab
// in the lobby, and nothing at a table.
bool askVipInfo(Services& services, Waiting& request, Node hold = {});

} // namespace quorvel
