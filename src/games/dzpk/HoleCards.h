// The two cards of each seat at the hold'em table: dealt from the dealer, face up on the own seat and backs elsewhere,
// thrown in on a fold, turned over at the showdown and marked bright or grey by the winner's best five.
#pragma once

#include "games/dzpk/Seats.h"
#include "table/CardSprite.h"

namespace quorvel::dzpk {

class HoleCards : public Lifetime {
public:
    // The backs lie on the desk's card layer, the own cards and the shown hands among the seats.
    HoleCards(Services& services, const Seats& seats, const Node& cards, const Node& roles);

    int countAt(int view) const { return int(m_cards[view].size()); }
    const std::vector<CardSprite>& at(int view) const { return m_cards[view]; }

    // As a snapshot finds them: the own cards face up, and backs for the others while they bet.
    void layJoined(const OwnCards& own);
    // After the table has turned: backs for whoever is still in a running hand, unless the deal is yet to come.
    void relay();
    // A hand has started and its cards are not yet on their way.
    void expectDeal() { m_dealPending = true; }
    // Every player dealt in gets a first card before anyone gets a second; `then` when the last one has landed.
    // `flights` holds the wait, so that a reset ends it.
    void deal(const OwnCards& own, const Node& flights, Callback then);
    // The own folded cards stay, greyed; the others' go back to the dealer.
    void throwIn(int view);
    // Each hand still in that is not the own turns face up at its seat's place on the felt; `then` once, when the
    // first has turned.
    void reveal(const GameResult& result, Callback then);
    // The winner's cards among his best five bright and the others grey; every other hand still in unmarked.
    void markBest(const GameResult& result, std::optional<Seat> winner, const std::vector<Card>& best) const;
    void clearAt(int view);
    void clearAll();
    // Before a hand or a snapshot.
    void reset()
    {
        clearAll();
        m_dealPending = false;
    }

private:
    CardSprite createCard(Card card) const;
    void addBackCards(int view);
    void keep(int view, const CardSprite& card);

    Services& m_services;
    const Seats& m_seats;
    Node m_cardLayer;
    Node m_roleLayer;
    std::array<std::vector<CardSprite>, TableCfg::viewCount + 1> m_cards;
    bool m_dealPending = false;
};

} // namespace quorvel::dzpk
