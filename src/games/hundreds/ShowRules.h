// How results are put on show: which picture, sound or font stands for what, and how long each flow of chips takes.
#pragma once

#include "games/hundreds/Records.h"

#include <random>

namespace quorvel::hundreds {

// The chip picture for an amount: 1 to 8, or 10 for the top chip.
int convertToJettonType(Chips amount);
// A landing place at whole offsets of up to 60 across and 40 up or down from an area's centre.
QPointF randPoint(QPointF centre, std::mt19937& random);

// The back when the hand is missing. Of several hands at one position, the last counts.
Card getCard(const std::vector<Hand>& hands, int position, int index);
// The picture of a hand type; the banker's hand has no result.
QString getStringCardType(int cardtype, std::optional<AreaResult> result);
// Empty for a code that is no hand type.
QString cardTypeSound(int cardtype);
Millis revealDelay(int position);

// Whether an area's outcome is good news for the own player.
constexpr bool favours(AreaResult result, bool isBanker)
{
    return (result == AreaResult::Beaten) == isBanker;
}

constexpr bool showsMultiple(const AreaOutcome& outcome, bool isBanker)
{
    return isBanker || outcome.result == AreaResult::Won || outcome.settle != 0;
}

// The most chips on one beaten area.
qint64 getChipsCount(const PerArea<qint64>& chips, const PerArea<AreaOutcome>& outcomes);
// The most chips that the banker pays to one area.
qint64 getChipsBankCount(const PerArea<qint64>& chips, const PerArea<AreaOutcome>& outcomes);
Millis takeWait(qint64 chipsTaken);
Millis payWait(qint64 chipsPaid);
// How long the n-th chip paid to an area waits, counting from 1.
Millis payDelay(int n);

} // namespace quorvel::hundreds
