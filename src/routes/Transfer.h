// The chip transfer between players.
#pragma once

#include "base/Types.h"
#include "routes/Route.h"

#include <QString>

#include <optional>

namespace quorvel {

struct TransCoinData {
    // The own chips, shown in the balance line.
    Chips gold = 0;
    // The other player, when the transfer is opened from that player's profile.
    std::optional<Uid> otherId;
    std::optional<QString> niceName;
};

namespace routes {
inline constexpr Route<TransCoinData> TransCoinLayer{"app.publicSrc.transCoin.TransCoinLayer"};
} // namespace routes

} // namespace quorvel
