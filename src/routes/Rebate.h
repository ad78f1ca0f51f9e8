// The profit rebate ladder.
#pragma once

#include "base/Json.h"
#include "base/Types.h"
#include "routes/Route.h"

namespace quorvel {

struct RebateData {
    // Runs when the dialog closes.
    Callback refreshCb;
};

// The reply to "rebate.checkAward": whether a rebate waits to be claimed, which the table's dot shows.
struct RebateDot {
    bool award = false;

    bool operator==(const RebateDot&) const = default;
    static std::optional<RebateDot> decode(const Json& data) { return RebateDot{data["award"].isSet()}; }
};

namespace routes {
inline constexpr Route<RebateData> RebateView{"app.publicSrc.reward.RebateView"};
} // namespace routes

} // namespace quorvel
