/*
 * Stateless helpers that turn amounts, card types and settlement results into picture names, sound
 * names, points and waiting times. randPoint() advances the generator it is given. getChipsCount()
 * and getChipsBankCount() find the fullest area, and takeWait() and payWait() turn a chip count
 * into a wait.
 */
#include "games/hundreds/ShowRules.h"

namespace quorvel::hundreds {

namespace {

constexpr std::array typeSounds{"gaopai", "duizi", "shunzi", "jinhua", "shunjin", "baozi"};
constexpr int typeCount = typeSounds.size();
constexpr int threeAces = 11;
constexpr Millis payStagger = 30ms;

} // namespace

int convertToJettonType(Chips amount)
{
    // Limits are inclusive and must stay ascending, since the first match wins: 100 gives 1, 101
    // gives 2. Amounts above the last limit fall through to 1.
    constexpr std::pair<Chips, int> upTo[]{{100, 1},    {500, 2},     {1'000, 3},     {5'000, 4},     {10'000, 5},
                                           {50'000, 6}, {200'000, 7}, {1'000'000, 8}, {5'000'000, 10}};
    for (const auto& [limit, type] : upTo) {
        if (amount <= limit)
            return type;
    }
    return 1;
}

QPointF randPoint(QPointF centre, std::mt19937& random)
{
    const int across = std::uniform_int_distribution(-60, 60)(random);
    const int up = std::uniform_int_distribution(-40, 40)(random);
    return centre + QPointF(across, up);
}

Card getCard(const std::vector<Hand>& hands, int position, int index)
{
    const auto hand = std::ranges::find(hands.rbegin(), hands.rend(), position, &Hand::pos);
    return hand == hands.rend() ? Card() : hand->cards.at(index);
}

QString getStringCardType(int cardtype, std::optional<AreaResult> result)
{
    // Three runs of six pictures: 1 to 6 for an area not beaten, 7 to 12 for a beaten one, 13 to
    // 18 for the banker. A beaten type 4 gives 6 + 2 + 1 = 9.
    const int set = !result ? 2 : *result == AreaResult::Beaten ? 1 : 0;
    return QString("game/Game_bairen_type%1.png").arg(set * typeCount + std::clamp(cardtype, 0, threeAces) / 2 + 1);
}

QString cardTypeSound(int cardtype)
{
    // Valid codes are the even ones from 0 to 10, plus 11, which halves to 5 and shares the last
    // sound with 10.
    if (cardtype < 0 || cardtype > threeAces || (cardtype % 2 != 0 && cardtype != threeAces))
        return {};
    return QString("bairen/sound_") + typeSounds[cardtype / 2];
}

Millis revealDelay(int position)
{
    return TableCfg::GameEndSeeCardTime::fristCrad + position * TableCfg::GameEndSeeCardTime::intervalTime;
}

qint64 getChipsCount(const PerArea<qint64>& chips, const PerArea<AreaOutcome>& outcomes)
{
    qint64 most = 0;
    for (const Area area : Area::all()) {
        if (outcomes[area].result == AreaResult::Beaten)
            most = std::max(most, chips[area]);
    }
    return most;
}

qint64 getChipsBankCount(const PerArea<qint64>& chips, const PerArea<AreaOutcome>& outcomes)
{
    qint64 most = 0;
    for (const Area area : Area::all()) {
        if (outcomes[area].result == AreaResult::Won)
            most = std::max(most, chips[area] * outcomes[area].odd);
    }
    return most;
}

Millis takeWait(qint64 chipsTaken)
{
    return chipsTaken > 0 ? 1000ms : 500ms;
}

Millis payWait(qint64 chipsPaid)
{
    // Sixteen chips take 1500 + 16 * 30 = 1980 ms; a seventeenth would pass two seconds and gets
    // the flat 2500.
    constexpr qint64 mostWithinTwoSeconds = 16;
    return chipsPaid > mostWithinTwoSeconds ? 2500ms : 1500ms + int(chipsPaid) * payStagger;
}

Millis payDelay(int n)
{
    // The cap takes hold at n = 34, where 1020 ms becomes 1000.
    return std::min<Millis>(n * payStagger, 1s);
}

} // namespace quorvel::hundreds
