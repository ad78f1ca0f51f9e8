// Helpers on plain values that the builders of nodes share.
#pragma once

#include "base/Utf8.h"

#include <QStringList>

namespace quorvel {

// The ace and the two rank above the king.
constexpr int changeToA2(int rank)
{
    return rank <= 2 ? rank + 13 : rank;
}

inline QString SubString(const QString& text, int count)
{
    return limitNickLength(text, count);
}

// The pieces between the matches of a regular expression. Empty pieces stay, but for one at the very end.
QStringList StringToTable(const QString& text, const QString& separator);

} // namespace quorvel
