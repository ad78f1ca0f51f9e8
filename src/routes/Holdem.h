// The dialogs of the hold'em table.
#pragma once

#include "base/Types.h"
#include "routes/Route.h"

namespace quorvel {

// The limits of a buy-in, and what runs once the server has accepted one.
struct BuyChipsData {
    Chips min = 0;
    Chips max = 0;
    Callback callback;
};

namespace routes {
inline constexpr Route<BuyChipsData> BuyChipsLayer{"app.publicSrc.views.BuyChipsLayer"};
} // namespace routes

} // namespace quorvel
