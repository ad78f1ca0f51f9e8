// The dialogs of the hold'em table.
#pragma once

#include "base/Types.h"
#include "routes/Route.h"
#include "wire/TexasHoldem.pb.h"

#include <optional>

namespace quorvel {

// The limits of a buy-in, and what runs once the server has accepted one.
struct BuyChipsData {
    Chips min = 0;
    Chips max = 0;
    Callback callback;
};

// The answer to a buy-in: accepted or not. Its amounts change nothing, since the table and the balance tell them.
struct BuyInAnswer {
    using Message = TexasHoldem_pb::CMD_S_ExchangeChipsPB;
    bool accepted = false;

    bool operator==(const BuyInAnswer&) const = default;
    static std::optional<BuyInAnswer> decode(const Message& reply) { return BuyInAnswer{reply.exchangeresult() == 0}; }
};

namespace routes {
inline constexpr Route<BuyChipsData> BuyChipsLayer{"app.publicSrc.views.BuyChipsLayer"};
} // namespace routes

} // namespace quorvel
