// The profit rebate ladder.
#pragma once

#include "base/Types.h"
#include "routes/Route.h"

namespace quorvel {

struct RebateData {
    // Runs when the dialog closes.
    Callback refreshCb;
};

namespace routes {
inline constexpr Route<RebateData> RebateView{"app.publicSrc.reward.RebateView"};
} // namespace routes

} // namespace quorvel
