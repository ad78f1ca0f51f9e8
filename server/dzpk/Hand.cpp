/*
 * Plays one no-limit hold'em hand as pure rules, without clock or messages. The constructor deals
 * every card and posts the blinds; then the caller asks `refuses` before each `play`, which moves
 * the chips and passes the turn on. A turn of noSeat means that the betting round is closed, and
 * the caller has to call openNextStreet. When that returns false, or the hand is over because one
 * player is left, `settle` works out the pots and payouts without changing the hand.
 */
#include "server/dzpk/Hand.h"

#include <numeric>

namespace quorvel::server::dzpk {

Hand::Hand(Chips smallBlind, const std::vector<Entrant>& entrants, int dealer, Deck deck)
    : m_smallBlind(smallBlind), m_dealer(dealer)
{
    for (const Entrant& entrant : entrants)
        m_contestants[entrant.seat].stack = entrant.stack;

    // Seats in dealing order: the one after the dealer first, the dealer last. With a dealer on 3
    // and seats 1, 3 and 7 it is 7, 1, 3.
    const std::vector<int> order = [&] {
        std::vector<int> seats;
        for (int seat = nextInHand(dealer), n = 0; n < int(m_contestants.size()); ++n, seat = nextInHand(seat))
            seats.push_back(seat);
        return seats;
    }();
    for (int card = 0; card < 2; ++card) {
        for (const int seat : order)
            m_contestants[seat].cards[card] = deck.draw();
    }
    // The whole board is drawn now and m_boardShown limits what is visible, so a later street only
    // raises that number and the deck need not be kept.
    for (Card& card : m_board)
        card = deck.draw();

    // Heads up, the dealer posts the small blind and speaks first before the flop.
    const bool headsUp = m_contestants.size() == 2;
    m_smallBlindSeat = headsUp ? dealer : nextInHand(dealer);
    m_bigBlindSeat = nextInHand(m_smallBlindSeat);
    // A stack smaller than the blind goes in whole, which puts the player all-in from the start.
    put(m_contestants[m_smallBlindSeat], std::min(m_smallBlind, m_contestants[m_smallBlindSeat].stack));
    put(m_contestants[m_bigBlindSeat], std::min(bigBlind(), m_contestants[m_bigBlindSeat].stack));
    // The full big blind has to be matched even if its poster could not cover it: with a blind of
    // 10 and 6 chips posted, the others still owe 10.
    m_toMatch = bigBlind();
    m_raiseSize = bigBlind();
    // Posting a blind does not count as having acted, so the big blind gets a turn even if
    // everybody just calls. If the blinds leave nobody with a decision, the hand starts with a
    // closed street.
    m_turn = streetIsClosed() ? noSeat : nextActor(m_bigBlindSeat);
}

Chips Hand::pot() const
{
    // Adds the bets of all streets and of everyone dealt in, including those who folded.
    return std::accumulate(m_contestants.begin(), m_contestants.end(), Chips(0),
                           [](Chips sum, const auto& entry) { return sum + entry.second.totalBet; });
}

const Contestant* Hand::contestant(int seat) const
{
    const auto found = m_contestants.find(seat);
    return found == m_contestants.end() ? nullptr : &found->second;
}

std::vector<int> Hand::seats() const
{
    std::vector<int> seats;
    for (const auto& [seat, contestant] : m_contestants)
        seats.push_back(seat);
    return seats;
}

std::vector<int> Hand::seatsInHand() const
{
    std::vector<int> seats;
    for (const auto& [seat, contestant] : m_contestants) {
        if (!contestant.folded)
            seats.push_back(seat);
    }
    return seats;
}

std::vector<Card> Hand::board() const
{
    return {m_board.begin(), m_board.begin() + m_boardShown};
}

// Ranks the hole cards with the visible board only, so the input grows from two cards before the
// flop to seven on the river.
HandRank Hand::rankAt(int seat) const
{
    std::vector<Card> cards = board();
    const Contestant& self = m_contestants.at(seat);
    cards.insert(cards.end(), self.cards.begin(), self.cards.end());
    return bestOf(cards);
}

Options Hand::optionsFor(int seat) const
{
    const Contestant* self = contestant(seat);
    if (!self)
        return {};
    // Also answers for players still waiting for their turn, so their clients can show the choices
    // ahead of time.
    if (m_turn != noSeat && owesAnAction(*self)) {
        const Chips owed = m_toMatch - self->streetBet;
        // The least raise counts the chips to add, call included. With 40 to match, 10 already bet
        // and a raise size of 20, the player owes 30 and must add at least 50, which brings him to
        // 60. The call is cut to the stack.
        return {std::min(owed, self->stack), owed + m_raiseSize, self->stack};
    }
    return {0, bigBlind(), self->stack};
}

bool Hand::refuses(int seat, Action action, Chips raise) const
{
    const Contestant* self = contestant(seat);
    if (m_over || m_turn != seat || !self)
        return true;
    switch (action) {
    case Action::Fold:
    case Action::AllIn:
        return false;
    case Action::Check:
        return self->streetBet != m_toMatch;
    case Action::Call:
        return self->streetBet == m_toMatch;
    case Action::Raise:
        // The amount is what the player adds, not the total he reaches. Putting in the whole stack
        // is refused as a raise because it has to come as AllIn, which has no minimum.
        return raise < optionsFor(seat).leastRaise || raise >= self->stack;
    }
    return true;
}

// Carries out a move without checking it, so `refuses` must have returned false for the same
// arguments.
Played Hand::play(int seat, Action action, Chips raise)
{
    Contestant& self = m_contestants.at(seat);
    const Chips before = self.streetBet;
    switch (action) {
    case Action::Fold:
        self.folded = true;
        break;
    case Action::Check:
        break;
    case Action::Call:
        put(self, std::min(m_toMatch - self.streetBet, self.stack));
        break;
    case Action::Raise:
        put(self, raise);
        break;
    case Action::AllIn:
        put(self, self.stack);
        break;
    }
    if (self.streetBet > m_toMatch) {
        // An all-in below the smallest raise does not change what the next raise must add.
        m_raiseSize = std::max(m_raiseSize, self.streetBet - m_toMatch);
        // From 20 to match and a raise size of 20, an all-in of 30 makes 30 the bet to match, and
        // the next raise must reach 50.
        m_toMatch = self.streetBet;
    }
    self.acted = true;

    Played played{action, self.streetBet - before};
    // A call or raise that empties the stack is reported as all-in, whatever the player asked for.
    if (action != Action::Fold && self.stack == 0)
        played.action = Action::AllIn;
    afterMove(seat);
    played.closesStreet = m_turn == noSeat;
    return played;
}

void Hand::fold(int seat)
{
    const auto found = m_contestants.find(seat);
    if (m_over || found == m_contestants.end() || found->second.folded)
        return;
    found->second.folded = true;
    // When another seat has the turn it must keep it; afterMove would pass the turn to the one
    // behind the folder and skip players in between. The turn is taken away only if the fold
    // leaves nothing to decide.
    if (m_turn == seat || m_turn == noSeat)
        afterMove(seat);
    else if (seatsInHand().size() <= 1 || streetIsClosed())
        m_turn = noSeat;
}

bool Hand::openNextStreet()
{
    // Called while someone still has the turn, this ends the hand instead of opening a street.
    if (m_over || m_turn != noSeat || seatsInHand().size() <= 1 || m_street == Street::River || runsOut()) {
        m_over = true;
        // Those left need five cards for the comparison; a hand won by folds leaves the board as
        // it was.
        if (seatsInHand().size() > 1)
            m_boardShown = 5;
        return false;
    }
    m_street = Street(int(m_street) + 1);
    m_boardShown = m_street == Street::Flop ? 3 : m_boardShown + 1;
    // Bets are matched per street, so these start afresh, while totalBet runs on for the pots.
    for (auto& [seat, contestant] : m_contestants) {
        contestant.streetBet = 0;
        contestant.acted = false;
    }
    m_toMatch = 0;
    m_raiseSize = bigBlind();
    m_turn = nextActor(m_dealer);
    return true;
}

bool Hand::runsOut() const
{
    // With at most one player able to bet there is nobody to bet against, so the remaining cards
    // need no betting rounds.
    return std::ranges::count_if(m_contestants, [](const auto& entry) { return entry.second.canAct(); }) <= 1;
}

Settlement Hand::settle() const
{
    Settlement settlement;
    std::map<int, Chips> totals;
    for (const auto& [seat, contestant] : m_contestants)
        totals[seat] = contestant.totalBet;

    // Whatever the largest bet has above the second is nobody's to win.
    std::vector<std::pair<Chips, int>> largest;
    for (const auto& [seat, total] : totals)
        largest.emplace_back(total, seat);
    std::ranges::sort(largest, std::greater());
    if (largest.size() > 1 && largest[0].first > largest[1].first) {
        settlement.returnedTo = largest[0].second;
        // With bets of 300 and 100, 200 go back to the first player and the pot is made of 100
        // from each.
        settlement.returned = largest[0].first - largest[1].first;
        totals[settlement.returnedTo] -= settlement.returned;
        settlement.payouts[settlement.returnedTo] += settlement.returned;
    }

    const std::vector<int> inHand = seatsInHand();
    settlement.showdown = inHand.size() > 1;
    std::vector<Chips> levels;
    for (const int seat : inHand)
        levels.push_back(totals[seat]);
    std::ranges::sort(levels);
    // Each distinct total among those still in marks the top of a pot. Totals of 50, 100 and 100
    // give the levels 50 and 100, hence a main pot and one side pot.
    levels.erase(std::unique(levels.begin(), levels.end()), levels.end());

    // The odd chips of a split go round from the seat after the dealer.
    std::vector<int> order;
    for (int seat = nextInHand(m_dealer), n = 0; n < int(m_contestants.size()); ++n, seat = nextInHand(seat))
        order.push_back(seat);

    Chips below = 0;
    for (size_t i = 0; i < levels.size(); ++i) {
        const bool last = i + 1 == levels.size();
        Pot pot;
        for (const auto& [seat, total] : totals) {
            // A seat's share of this pot is the slice of its bet between the previous level and
            // this one. With A in for 50, B in for 100 and C folded at 80, the first pot takes 50
            // from each, 150, and the second takes 50 from B and 30 from C, 80. The last pot also
            // takes what folded players bet above the top level, so no chips are left over.
            const Chips bet = (last ? total : std::min(total, levels[i])) - std::min(total, below);
            if (bet > 0) {
                pot.shares.push_back({seat, bet});
                pot.total += bet;
            }
        }
        below = levels[i];
        if (pot.total == 0)
            continue;

        std::vector<int> winners;
        std::optional<HandRank> best;
        for (const int seat : order) {
            // A player competes only for pots whose level he paid in full; folded bets stay in the
            // pot but cannot win it.
            if (m_contestants.at(seat).folded || totals[seat] < levels[i])
                continue;
            // Without a showdown one player is left, so an empty rank is enough and no cards are
            // compared.
            const HandRank rank = settlement.showdown ? rankAt(seat) : HandRank();
            if (!best || rank > *best) {
                best = rank;
                winners = {seat};
            } else if (rank == *best) {
                winners.push_back(seat);
            }
        }
        const Chips each = pot.total / Chips(winners.size());
        Chips odd = pot.total % Chips(winners.size());
        for (const int winner : winners) {
            // The first winners in table order get one odd chip each until they run out: 101 for
            // two gives 51 and 50, 100 for three gives 34, 33 and 33.
            const Chips won = each + (odd-- > 0 ? 1 : 0);
            auto share = std::ranges::find(pot.shares, winner, &PotShare::seat);
            // The last one left may have put nothing in, when all the others left before his first turn.
            if (share == pot.shares.end())
                share = pot.shares.insert(share, PotShare{.seat = winner});
            share->won = won;
            settlement.payouts[winner] += won;
        }
        settlement.pots.push_back(std::move(pot));
    }
    return settlement;
}

bool Hand::owesAnAction(const Contestant& contestant) const
{
    // A raise makes those who have already acted owe again, because their street bet is now below
    // the one to match.
    return contestant.canAct() && (!contestant.acted || contestant.streetBet < m_toMatch);
}

int Hand::nextActor(int after) const
{
    // Goes once round the table and tries the starting seat itself last; noSeat if nobody owes an
    // action.
    for (int step = 1; step <= seatCount; ++step) {
        const int seat = (after + step) % seatCount;
        if (const Contestant* next = contestant(seat); next && owesAnAction(*next))
            return seat;
    }
    return noSeat;
}

int Hand::nextInHand(int after) const
{
    for (int step = 1; step <= seatCount; ++step) {
        const int seat = (after + step + seatCount) % seatCount;
        if (m_contestants.contains(seat))
            return seat;
    }
    return noSeat;
}

// Moves chips from the stack into the bets. It does not check the amount, so callers keep it
// within the stack.
void Hand::put(Contestant& contestant, Chips amount)
{
    contestant.stack -= amount;
    contestant.streetBet += amount;
    contestant.totalBet += amount;
}

void Hand::afterMove(int seat)
{
    if (seatsInHand().size() <= 1) {
        m_over = true;
        m_turn = noSeat;
    } else {
        m_turn = streetIsClosed() ? noSeat : nextActor(seat);
    }
}

bool Hand::streetIsClosed() const
{
    std::vector<const Contestant*> actors;
    for (const auto& [seat, contestant] : m_contestants) {
        if (contestant.canAct())
            actors.push_back(&contestant);
    }
    // Everybody left is all-in or folded, so nobody can act.
    if (actors.empty())
        return true;
    // One who can still bet, against nobody who can answer, only has to match.
    if (actors.size() == 1 && actors[0]->streetBet >= m_toMatch)
        return true;
    // The street is done once each player able to act has done so and matched the bet.
    return std::ranges::none_of(actors, [this](const Contestant* actor) { return owesAnAction(*actor); });
}

} // namespace quorvel::server::dzpk
