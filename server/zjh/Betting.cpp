/*
 * Runs one hand as a state machine around the seat whose turn it is. The caller asks the matching
 * refuses method first and then makes the move, since the moves themselves don't check again.
 * Stakes are added to the pot here, but purses are only read through the callback, so the caller
 * has to take the chips from the player. Moves that end a turn mark whoever is out and then call
 * passTurn, which picks the next seat or closes the hand with noSeat. After that, payouts divides
 * the pot.
 */
#include "server/zjh/Betting.h"

namespace quorvel::server::zjh {

namespace pb = PrivateConfig_pb;

Betting::Betting(Rules rules, const std::vector<int>& seats, int dealer, Deck deck, PurseOf purseOf)
    : m_rules(rules), m_purseOf(std::move(purseOf)), m_deck(std::move(deck))
{
    for (const int seat : seats) {
        m_contestants[seat].cards = {m_deck.draw(), m_deck.draw(), m_deck.draw()};
        pay(seat, m_rules.base);
    }
    if (m_rules.variant == Variant::Wild)
        m_wildCard = m_deck.draw();
    // The seat after the dealer opens, and it also marks where each round begins.
    m_turn = m_firstSeat = nextInHand(dealer);
}

const Contestant* Betting::contestant(int seat) const
{
    const auto found = m_contestants.find(seat);
    return found == m_contestants.end() ? nullptr : &found->second;
}

// In ascending order, because the contestants are kept in a map by seat.
std::vector<int> Betting::seatsInHand() const
{
    std::vector<int> seats;
    for (const auto& [seat, contestant] : m_contestants) {
        if (contestant.loss == Loss::None)
            seats.push_back(seat);
    }
    return seats;
}

// Anyone who has looked at their cards pays double: at base 1,000 and multiple 3, a blind player
// pays 3,000 and the others 6,000.
Chips Betting::costAt(int seat, int multiple) const
{
    return m_rules.base * multiple * (m_contestants.at(seat).sight == Sight::Blind ? 1 : 2);
}

std::optional<ErrorCode> Betting::refusesBet(int seat, Chips amount, int multiple) const
{
    if (!isInHand(seat))
        return pb::BET_USER_UNGAMING;
    if (seat != m_turn)
        return pb::BET_SEAT_UNYOU;

    const Chips purse = m_purseOf(seat);
    if (multiple == allInMultiple) {
        if (!allowsAllIn())
            return pb::BET_ERROR_PLAYER_COUNT_GREATER_2;
        // Auto-follow answers an all-in with what a call at that multiple would be.
        if (amount == purse || (facesAllIn() && amount == costAt(seat, multiple)))
            return std::nullopt;
        return pb::BET_ERROR_BET;
    }

    // A raise must be one of the listed multiples and above the current one; otherwise only the
    // current multiple is accepted, as a call. Once an all-in stands, this turns down everything
    // but another all-in.
    const bool raises = multiple > m_multiple && std::ranges::count(m_rules.addmultiple, multiple) > 0;
    if (!raises && multiple != m_multiple)
        return pb::BET_ERROR_ENTER_PARAMETER;
    // A call may fall short, a raise may not. With 6,000 due and a purse of 4,000, a call of 4,000
    // passes, and bet then turns it into a comparison with everyone.
    const Chips due = raises ? costAt(seat, multiple) : std::min(costAt(seat, multiple), purse);
    if (amount != due || amount > purse)
        return pb::BET_ERROR_BET;
    return std::nullopt;
}

// Doesn't ask whose turn it is, so a player may fold while another is to move.
std::optional<ErrorCode> Betting::refusesFold(int seat) const
{
    if (m_turn == noSeat)
        return pb::FLOD_GAMESTATUS_ERROR;
    if (!isInHand(seat))
        return pb::FLOD_USER_UNGAME;
    return std::nullopt;
}

std::optional<ErrorCode> Betting::refusesSee(int seat) const
{
    if (!isInHand(seat))
        return pb::SEE_USER_UNGAMING;
    if (m_contestants.at(seat).sight != Sight::Blind)
        return pb::SEE_USER_HAS_SEE;
    // With menpairound at 1, cards can be seen from round 2 on, by anyone in the hand and not just
    // the seat to move.
    if (m_turn == noSeat || m_round <= m_rules.menpairound)
        return pb::SEE_GAMESTATUS_ERROR;
    if (m_blindAllIn)
        return pb::SEE_USR_NO_ALLOW_SEE;
    return std::nullopt;
}

std::optional<ErrorCode> Betting::refusesCompare(int seat, int target) const
{
    if (!isInHand(seat))
        return pb::CMP_USER_UNGAMING;
    if (seat != m_turn)
        return pb::CMP_SEAT_UNYOU;
    // A seat without a contestant gets a different error from one that is dealt in but already
    // out.
    if (target == seat || !contestant(target))
        return pb::CMP_SEAT_ERROR;
    if (!isInHand(target))
        return pb::CMP_USER_HAS_OUT;
    if (m_round < m_rules.bipairound || facesAllIn())
        return pb::CMP_NO_COMPARE;
    if (m_purseOf(seat) < costAt(seat, m_multiple))
        return pb::BET_ERROR_BET;
    return std::nullopt;
}

std::optional<ErrorCode> Betting::refusesExchange(int seat, int position) const
{
    if (m_rules.variant != Variant::Exchange)
        return pb::CHANGE_NOT_CHANGE_MOD;
    if (seat != m_turn || !isInHand(seat))
        return pb::CHANGE_GAMESTATUS_ERROR;
    // An exchange needs cards that were seen and not yet exchanged, which allows one per hand.
    if (const Sight sight = m_contestants.at(seat).sight; sight != Sight::Seen)
        return sight == Sight::Blind ? pb::CHANGE_NOT_SEE_STATUS : pb::CHANGE_USER_MORETHAN_CHANGETIME;
    if (position < 0 || position >= static_cast<int>(Hand().size()))
        return pb::CHANGE_CARDS_POS_ERROR;
    if (m_purseOf(seat) < exchangeCost())
        return pb::CHANGE_USER_LESS_MONEY;
    return std::nullopt;
}

Play Betting::bet(int seat, int multiple)
{
    const Chips purse = m_purseOf(seat);
    // Answering an all-in ends in a comparison at once, for no more than the all-in's own stake.
    if (facesAllIn())
        return compareWithAll(seat, std::min(purse, m_allInStake));

    Chips stake = costAt(seat, multiple);
    // Only two are left when this is allowed, so the next seat is the opponent. With purses of
    // 50,000 and 30,000 the stake is 30,000; the caller must charge the returned stake, not the
    // amount that was asked for.
    if (multiple == allInMultiple) {
        // No more than the other can match, so there is never a side pot.
        stake = m_allInStake = std::min(purse, m_purseOf(nextInHand(seat)));
        m_blindAllIn = m_contestants.at(seat).sight == Sight::Blind;
    } else if (purse < stake) {
        return compareWithAll(seat, purse);
    }
    m_multiple = multiple;
    pay(seat, stake);
    passTurn();
    return {stake, {}};
}

void Betting::fold(int seat)
{
    m_contestants.at(seat).loss = Loss::Folded;
    // A fold out of turn leaves the turn where it is, unless it leaves one player, which ends the
    // hand.
    if (seat == m_turn || seatsInHand().size() == 1)
        passTurn();
}

void Betting::see(int seat)
{
    m_contestants.at(seat).sight = Sight::Seen;
}

Play Betting::compare(int seat, int target)
{
    // Equal hands count against the player who asked for the comparison.
    const bool won = valueAt(seat) > valueAt(target);
    const Play play{pay(seat, costAt(seat, m_multiple)), {{target, won}}};
    m_contestants.at(won ? target : seat).loss = Loss::Beaten;
    m_anyCompared = true;
    passTurn();
    return play;
}

// Leaves the turn where it is, so the player still has to move afterwards.
Card Betting::exchange(int seat, int position)
{
    Contestant& player = m_contestants.at(seat);
    player.sight = Sight::Exchanged;
    pay(seat, exchangeCost());
    return m_exchanged.emplace_back(std::exchange(player.cards.at(position), m_deck.draw()));
}

std::map<int, Chips> Betting::payouts() const
{
    std::vector<int> winners = seatsInHand();
    // Needs at least one seat in the hand, as there is no maximum of an empty list.
    const HandValue best = valueAt(std::ranges::max(winners, {}, [this](int seat) { return valueAt(seat); }));
    std::erase_if(winners, [&](int seat) { return valueAt(seat) < best; });

    const Chips count = std::ssize(winners);
    std::map<int, Chips> shares;
    for (const int seat : winners)
        shares[seat] = m_pot / count;
    // What the division leaves goes to the lowest winning seat: a pot of 10,000 among three gives
    // 3,334, 3,333 and 3,333.
    shares.begin()->second += m_pot % count;
    return shares;
}

bool Betting::isInHand(int seat) const
{
    return contestant(seat) && contestant(seat)->loss == Loss::None;
}

// Goes round the table from the seat after the given one. Somebody must still be in the hand, or
// the loop would not end.
int Betting::nextInHand(int seat) const
{
    do
        seat = (seat + 1) % seatCount;
    while (!isInHand(seat));
    return seat;
}

Chips Betting::pay(int seat, Chips stake)
{
    m_contestants.at(seat).betTotal += stake;
    m_pot += stake;
    return stake;
}

// The player wins the hand by beating everyone; anything less puts him out.
Play Betting::compareWithAll(int seat, Chips stake)
{
    Play play{pay(seat, stake), {}};
    for (const int other : seatsInHand()) {
        // A tie counts as not beaten, so one equal hand is enough to put the player out.
        if (other != seat)
            play.results.emplace_back(other, valueAt(seat) > valueAt(other));
    }
    if (std::ranges::all_of(play.results, &std::pair<int, bool>::second)) {
        for (const auto& [other, beaten] : play.results)
            m_contestants.at(other).loss = Loss::Beaten;
    } else {
        m_contestants.at(seat).loss = Loss::Beaten;
    }
    m_anyCompared = true;
    passTurn();
    return play;
}

void Betting::passTurn()
{
    if (seatsInHand().size() == 1) {
        m_turn = noSeat;
        return;
    }
    // Counts places from the opening seat. If seat 3 opened, seats 3, 4, 0, 1, 2 have places 0 to
    // 4, so going from seat 2 to seat 3 drops from 4 to 0 and ends the round. It works on seat
    // numbers alone and so still holds when the opener is out.
    const auto placeInRound = [this](int seat) { return (seat - m_firstSeat + seatCount) % seatCount; };
    const int next = nextInHand(m_turn);
    const bool wraps = placeInRound(next) < placeInRound(m_turn);
    // An all-in gets its answer even in the last round.
    m_ranAllRounds = wraps && m_round >= m_rules.maxround && !facesAllIn();
    if (wraps && m_round < m_rules.maxround)
        ++m_round;
    // After the last round the hand closes with several players left, and payouts compares their
    // cards.
    m_turn = m_ranAllRounds ? noSeat : next;
}

} // namespace quorvel::server::zjh
