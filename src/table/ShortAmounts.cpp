#include "table/ShortAmounts.h"

#include <QString>

#include <algorithm>
#include <array>

namespace quorvel {

namespace {

// The digits of a short amount: the three lowest digits of the whole units and one cut decimal.
template <size_t N>
QString shortDigits(Chips amount, const std::array<std::pair<Chips, char>, N>& units)
{
    const auto unit = std::ranges::find_if(units, [amount](const auto& unit) { return amount >= unit.first; });
    if (unit == units.end())
        return amount > 0 ? QString::number(amount) : QString();
    const Chips whole = amount / unit->first % 1000;
    QString text = whole > 0 ? QString::number(whole) : QString();
    if (amount % unit->first != 0)
        text += '.' + QString::number(amount % unit->first / (unit->first / 10));
    return text + unit->second;
}

} // namespace

QString getFen(Chips amount)
{
    return shortDigits<3>(amount, {{{1'000'000'000, 'B'}, {1'000'000, 'M'}, {1'000, 'K'}}});
}

QString getWin(Chips amount)
{
    return shortDigits<2>(amount, {{{1'000'000, 'm'}, {1'000, 'k'}}});
}

} // namespace quorvel
