// How the records of the routes read a reply's values that the client acts on.
#pragma once

#include "base/Json.h"

#include <algorithm>
#include <optional>

namespace quorvel {

// A whole number from `low` to `high`, as a number or as text; nothing for anything else. For the values that pick
// a picture, a level, a region, a face or a player, where a value out of range must never reach a lookup.
inline std::optional<int> intIn(const Json& value, int low, int high)
{
    const auto whole = value.integer();
    if (!whole || *whole < low || *whole > high)
        return std::nullopt;
    return static_cast<int>(*whole);
}

// A user id: a whole number above 0.
inline std::optional<qint64> uidOf(const Json& value)
{
    const auto whole = value.integer();
    if (!whole || *whole <= 0)
        return std::nullopt;
    return *whole;
}

// An amount that cannot be below nothing: a negative or unreadable one counts as 0.
inline qint64 amountOf(const Json& value)
{
    return std::max<qint64>(value.integerOr(0), 0);
}

// A text cut to at most `most` characters, never inside a character of two halves: for texts that go on screen.
inline QString textOf(const Json& value, qsizetype most)
{
    QString text = value.text();
    if (text.size() > most)
        text.truncate(text.at(most - 1).isHighSurrogate() ? most - 1 : most);
    return text;
}

} // namespace quorvel
