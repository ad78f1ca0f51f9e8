// The share cards' decisions as plain values: the hand picture of a hand-type code, and the texts of the rank card.
#pragma once

#include <QString>

namespace quorvel {

// "Hall/Share/" on the cards, "Share/" on the table's prompt.
QString handPicture(const QString& folder, int cardtype);

// "500+" past the 500th place, else the number; in English followed by "th", whatever the number.
QString placeText(int rank, const QString& suffix);

// The text key of the rank card's line, by the ranking (`Ftype`, 1 weekly profit) and the scope (1 the friends).
QString rankLineKey(int Ftype, int FriendType);

} // namespace quorvel
