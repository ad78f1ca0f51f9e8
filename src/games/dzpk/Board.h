// The community cards of the hold'em table, dealt street by street from the dealer into their five slots, and the
// plate in the centre that names a winner's hand while his best five are marked.
#pragma once

#include "games/dzpk/Records.h"
#include "table/CardSprite.h"

namespace quorvel {
struct Services;
}

namespace quorvel::dzpk {

class Board : public Lifetime {
public:
    // The cards lie on the desk, the centre plate among the seats.
    Board(Services& services, const Node& desk, const Node& roles);

    int count() const { return int(m_cards.size()); }

    // As a snapshot finds them, face up.
    void layJoined(const std::vector<Card>& cards);
    // A street's cards, `cards` being the whole board so far: 1 the flop, 2 the turn, 3 the river. `then` when laid.
    void layStreet(int round, const std::vector<Card>& cards, Callback then);
    // Whatever of the board the table does not show yet, as the streets would have laid it.
    void layMissing(const std::vector<Card>& cards, Callback then);
    // The cards among the best five bright, the others grey, and the hand named in the centre.
    void markBest(const std::vector<Card>& best, int cardType) const;
    void clear();

private:
    // Three backs fly to the first slot, spread and turn over.
    void layFlop(const std::vector<Card>& cards, Callback then);
    void layCard(int slot, Card card, Callback then);
    // One card after the other, from that slot to the end of the board.
    void layFrom(const std::vector<Card>& cards, int slot, Callback then);
    CardSprite createCard(Card card) const;

    Services& m_services;
    Node m_desk;
    std::vector<CardSprite> m_cards;
    Node m_centreCardType;
};

} // namespace quorvel::dzpk
