/*
 * Deals cards from the front of a queue, and makes each new deck by a shuffle, with any laid cards
 * on top.
 */
#include "server/Deck.h"

namespace quorvel::server {

Card Deck::draw()
{
    if (m_cards.empty())
        return {};
    const Card card = m_cards.front();
    m_cards.pop_front();
    return card;
}

Deck Decks::next()
{
    auto shuffled = fullDeck();
    m_random.shuffle(shuffled);
    std::deque<Card> cards(shuffled.begin(), shuffled.end());
    if (!m_stacked.empty()) {
        const std::vector<Card>& top = m_stacked.front();
        // Taken out first, so that a laid card does not turn up again further down.
        for (const Card card : top)
            std::erase(cards, card);
        cards.insert(cards.begin(), top.begin(), top.end());
        m_stacked.pop_front();
    }
    return Deck(std::move(cards));
}

} // namespace quorvel::server
