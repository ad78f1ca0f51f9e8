// Shuffled cards for each hand, or the cards that a test has laid ready.
#pragma once

#include "server/Random.h"
#include "wire/Card.h"

#include <deque>
#include <vector>

namespace quorvel::server {

class Deck {
public:
    Deck() = default;
    explicit Deck(std::deque<Card> cards) : m_cards(std::move(cards)) {}

    // The back when none is left.
    Card draw();
    size_t size() const { return m_cards.size(); }

private:
    std::deque<Card> m_cards;
};

class Decks {
public:
    explicit Decks(quint64 seed) : m_random(seed) {}

    Deck next();
    // The next deck that is not yet spoken for begins with these cards; the rest of it is shuffled.
    void stack(std::vector<Card> top) { m_stacked.push_back(std::move(top)); }

private:
    Random m_random;
    std::deque<std::vector<Card>> m_stacked;
};

// Appends the cards' bytes to a list of a message.
void addCards(auto& list, const auto& cards)
{
    for (const Card card : cards)
        list.Add(card.byte());
}

} // namespace quorvel::server
