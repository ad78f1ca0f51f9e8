// The limits and times of the Hundreds table. The client's rules page states the same figures.
#pragma once

#include "base/Types.h"

namespace quorvel::server::hundreds::terms {

inline constexpr int gameId = 4001;
inline constexpr int seatCount = 6;

inline constexpr Chips leastToBet = 1'000;
// A bettor must hold this many times their stakes.
inline constexpr Chips backing = 3;
inline constexpr Chips plotLimit = 20'000'000;
inline constexpr Chips leastToSit = 100'000;

inline constexpr Chips leastToBank = 500'000;
inline constexpr int mostHandsAsBanker = 10;
inline constexpr size_t longestQueue = 10;
inline constexpr Chips systemDealerChips = 500'000'000;

inline constexpr Chips firstPool = 2'000'000;
// The house adds this share of every bet to the pool.
inline constexpr Chips poolPercent = 1;
inline constexpr Chips leastBigWin = 1'000'000;

// To each of the others at the table.
inline constexpr Chips redPacket = 1'000;
inline constexpr Chips leastForRedPacket = 100'000;

inline constexpr std::chrono::seconds readyTime = 6s;
inline constexpr std::chrono::seconds bettingTime = 15s;
// As long as the client takes to show these.
inline constexpr Millis dealTime = 3s;
inline constexpr Millis bannerTime = 1500ms;
inline constexpr Millis settlementTime = 18s;
inline constexpr Millis winnerShowTime = 3500ms;

} // namespace quorvel::server::hundreds::terms
