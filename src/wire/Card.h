// A playing card as every game sends it: one byte, suit × 16 + rank, with 0 for a card that lies face down.
#pragma once

#include <QtGlobal>

#include <array>
#include <compare>

namespace quorvel {

class Card {
public:
    static constexpr int ace = 1;
    static constexpr int jack = 11;
    static constexpr int queen = 12;
    static constexpr int king = 13;
    static constexpr int suitCount = 4;
    static constexpr int deckSize = suitCount * king;

    // The back.
    constexpr Card() = default;
    // Any number that is not one of the 52 bytes gives the back.
    constexpr explicit Card(qint64 byte) : m_byte(isFace(byte) ? static_cast<quint8>(byte) : 0) {}
    static constexpr Card of(int suit, int rank) { return Card(suit * 16 + rank); }

    constexpr int byte() const { return m_byte; }
    constexpr bool isBack() const { return m_byte == 0; }
    // 1 (ace) to 13 (king); 0 for the back.
    constexpr int rank() const { return m_byte % 16; }
    // The rank with the ace counted above the king: 2 to 14.
    constexpr int highRank() const { return rank() == ace ? king + 1 : rank(); }
    // 0 diamonds, 1 clubs, 2 hearts, 3 spades.
    constexpr int suit() const { return m_byte / 16; }
    constexpr bool isRed() const { return suit() % 2 == 0; }
    // Every card of the wild card's rank is wild. A back names no wild card.
    constexpr bool isWildUnder(Card wildCard) const { return !isBack() && rank() == wildCard.rank(); }

    constexpr auto operator<=>(const Card&) const = default;

private:
    static constexpr bool isFace(qint64 byte)
    {
        return byte > 0 && byte / 16 < suitCount && byte % 16 >= ace && byte % 16 <= king;
    }

    quint8 m_byte = 0;
};

// Suit by suit, ace to king.
constexpr std::array<Card, Card::deckSize> fullDeck()
{
    std::array<Card, Card::deckSize> deck;
    for (int i = 0; i < Card::deckSize; ++i)
        deck[i] = Card::of(i / Card::king, i % Card::king + 1);
    return deck;
}

} // namespace quorvel
