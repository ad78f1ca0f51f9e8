// The dialogs of the hold'em table.
#pragma once

#include "base/Types.h"
#include "base/WeakFace.h"
#include "routes/Route.h"
#include "wire/TexasHoldem.pb.h"

#include <optional>

namespace quorvel {

class Node;

// What the buy-in dialog asks of the table that opened it. The table keeps the buy-in on its way, and one that ended
// without its answer, past the dialog's close, so that reopening the dialog or sitting down again settles it first.
class BuyInDesk {
public:
    virtual ~BuyInDesk() = default;

    // Buys `amount` for the seat that the dialog was opened for, holding `sure` while it waits; the table closes the
    // dialog once it has the chips.
    virtual void buy(Chips amount, bool autoSupply, const Node& sure) = 0;
};

// The limits of a buy-in, and the table that buys it.
struct BuyChipsData {
    Chips min = 0;
    Chips max = 0;
    WeakFace<BuyInDesk> desk;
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
