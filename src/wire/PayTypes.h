// The pay types: the `paytype` of an order request and the keys of the coin goods in the shop's list.
#pragma once

namespace quorvel::paytype {

inline constexpr int apple = 1;
inline constexpr int google = 2;
// Carrier SMS, by operator.
inline constexpr int ais = 9;
inline constexpr int trueSms = 10;
inline constexpr int dtac = 11;
// Cash cards, by publisher.
inline constexpr int twelveCall = 12;
inline constexpr int trueMoney = 13;
inline constexpr int blueCoins = 14;
inline constexpr int linePay = 15;

constexpr bool isStore(int type)
{
    return type == apple || type == google;
}

constexpr bool isSms(int type)
{
    return type >= ais && type <= dtac;
}

constexpr bool isCashCard(int type)
{
    return type >= twelveCall && type <= blueCoins;
}

// Every pay type that an order may name.
constexpr bool isKnown(int type)
{
    return isStore(type) || (type >= ais && type <= linePay);
}

} // namespace quorvel::paytype
