// Arithmetic on amounts that came from outside: it stops at the limits instead of overflowing.
#pragma once

#include "base/Types.h"

#include <limits>

namespace quorvel {

constexpr Chips saturatedProduct(Chips left, Chips right)
{
    Chips product = 0;
    if (!__builtin_mul_overflow(left, right, &product))
        return product;
    // Zero never overflows, so the signs settle the direction: the largest amount times -2 gives
    // the minimum.
    return (left < 0) == (right < 0) ? std::numeric_limits<Chips>::max() : std::numeric_limits<Chips>::min();
}

constexpr Chips saturatedSum(Chips left, Chips right)
{
    Chips sum = 0;
    if (!__builtin_add_overflow(left, right, &sum))
        return sum;
    // A sum overflows only when both sides have the same sign, so `left` alone tells which limit
    // was passed.
    return left > 0 ? std::numeric_limits<Chips>::max() : std::numeric_limits<Chips>::min();
}

constexpr Chips saturatedDifference(Chips left, Chips right)
{
    Chips difference = 0;
    if (!__builtin_sub_overflow(left, right, &difference))
        return difference;
    // `right` decides, since `left` may be 0: 0 minus the minimum overflows upwards.
    return right < 0 ? std::numeric_limits<Chips>::max() : std::numeric_limits<Chips>::min();
}

} // namespace quorvel
