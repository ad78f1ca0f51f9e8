// The places at the Hundreds table: the six seats, the bank and the queue for it.
#include "server/hundreds/Dealer.h"
#include "wire/HundredsCommands.h"

namespace quorvel::server::hundreds {

using namespace Hundreds_pb;
namespace Cmd = quorvel::hundreds::CMD;

namespace {

enum BankReply { FromNextHand = 0, Queued = 1, SteppingDown = 2, Withdrawn = 3 };

void answer(const Player& player, BankReply code, int wait = 0)
{
    ServerUserSelectBankSuccPB reply;
    reply.set_code(code);
    reply.set_wait(wait);
    player.send(Cmd::SERVER_COMMAND_USER_SELECT_BANK_SUCC, reply);
}

} // namespace

// The bank is tested first and gives 0. Otherwise index 0 of m_seats is seat 1, and a player found
// nowhere gets -1.
int Dealer::seatOf(const Player& player) const
{
    if (&player == m_banker)
        return 0;
    const auto seat = std::ranges::find(m_seats, &player);
    return seat == m_seats.end() ? -1 : int(seat - m_seats.begin()) + 1;
}

std::vector<int> Dealer::freeSeats() const
{
    std::vector<int> seats;
    for (int seat = 1; seat <= terms::seatCount; ++seat) {
        if (!m_seats[seat - 1])
            seats.push_back(seat);
    }
    return seats;
}

void Dealer::sit(Player& player, int seat)
{
    // The range has to be checked before the seat is used as an index below.
    if (seat < 1 || seat > terms::seatCount || &player == m_banker)
        return refuse(player, USER_SIT_WEONG_SEATID);
    if (m_seats[seat - 1])
        return refuse(player, USER_SIT_SEAT_HAS_USER);
    // Stakes count towards the minimum, because a bet has already taken them out of the player's
    // money.
    if (player.money() + sum(m_book.stakesOf(player.uid)) < terms::leastToSit)
        return refuse(player, USER_SIT_LESS_MONEY, {terms::leastToSit});

    UserSitSuccessBroadPB seated;
    // Has to be read before the seats change. Moving from seat 2 to 5 reports a change, frees 2
    // and then takes 5, so nobody holds two seats.
    seated.set_ischange(seatOf(player) > 0);
    std::ranges::replace(m_seats, &player, nullptr);
    m_seats[seat - 1] = &player;
    *seated.mutable_user() = describe(&player);
    broadcast(Cmd::SERVER_COMMAND_BROAD_USER_SIT, seated);
}

void Dealer::stand(Player& player)
{
    // The banker (0) and those standing (-1) are passed over, so this may be called for anybody.
    const int seat = seatOf(player);
    if (seat < 1)
        return;
    m_seats[seat - 1] = nullptr;
    UserStandUpBroadPB stood;
    stood.set_theseat(seat);
    stood.set_uid(player.uid);
    broadcast(Cmd::SERVER_COMMAND_BROAD_USER_STAND, stood);
}

// payOut and onClose look bettors up by uid and expect to find them, and m_banker points at the
// player, so neither may go during a hand. That is why onLeave clears only the seat and the queue.
std::optional<Refusal> Dealer::leaveRefusal(const Player& player) const
{
    if (&player == m_banker)
        return Refusal{USER_LOGOUT_IS_BANKER};
    if (m_book.stakes().contains(player.uid))
        return Refusal{USER_LOGOUT_GAME_START};
    return std::nullopt;
}

void Dealer::onLeave(Player& player)
{
    stand(player);
    std::erase(m_queue, &player);
}

void Dealer::applyForBank(Player& player)
{
    // A banker who applies again takes back a resignation.
    if (&player == m_banker) {
        m_bankerResigned = false;
        return answer(player, FromNextHand);
    }
    if (std::ranges::count(m_queue, &player) == 0) {
        if (player.money() < terms::leastToBank)
            return refuse(player, SELECT_UP_BANK_LESS_MOENY, {terms::leastToBank});
        if (m_queue.size() >= terms::longestQueue)
            return refuse(player, UP_BANK_USER_GREATE_MAX);
        m_queue.push_back(&player);
    }
    // A banker who stays counts as one more ahead. Second in the queue behind such a banker gives
    // 1 + 1 = 2, while first in the queue under the system dealer or a resigned banker gives 0 and
    // is told to start from the next hand.
    const int ahead = int(std::ranges::find(m_queue, &player) - m_queue.begin()) + (m_banker && !m_bankerResigned);
    answer(player, ahead == 0 ? FromNextHand : Queued, ahead);
}

void Dealer::withdrawFromBank(Player& player)
{
    std::erase(m_queue, &player);
    // Only a mark. The banker plays on until changeBanker, and applying again clears it.
    m_bankerResigned |= &player == m_banker;
    answer(player, &player == m_banker ? SteppingDown : Withdrawn);
}

// Called while no stakes are open, so the bank never changes in the middle of a hand. If a banker
// retires and nobody suitable waits, the system dealer takes over; if it already banks, nothing is
// sent.
void Dealer::changeBanker()
{
    if (m_banker && !bankerRetires())
        return;
    Player* next = nextBanker();
    if (!next && !m_banker)
        return;

    // The exchange clears m_banker before describe runs, so the old banker is already shown as
    // standing and not in seat 0.
    UserDownBankPB down;
    *down.mutable_user() = describe(std::exchange(m_banker, nullptr));
    broadcast(Cmd::SERVER_COMMAND_BROAD_DOWN_BANK, down);

    // Must come before m_banker is set: seatOf would then give 0, stand would do nothing and the
    // old seat would stay taken.
    if (next)
        stand(*next);
    m_banker = next;
    m_handsAsBanker = 0;
    m_bankerResigned = false;
    UserUpBankPB up;
    *up.mutable_user() = describe(m_banker);
    broadcast(Cmd::SERVER_COMMAND_BROAD_UP_BANK, up);
}

// Tells a banker who has to go the reason.
bool Dealer::bankerRetires()
{
    // Those who resigned or went offline are given no reason. The refusals below only report one,
    // and the function still returns true.
    if (m_bankerResigned || !m_banker->isOnline())
        return true;
    if (m_banker->money() < terms::leastToBank)
        refuse(*m_banker, LESS_BANK_MONEY_DOWN_BANK, {terms::leastToBank});
    else if (m_handsAsBanker >= terms::mostHandsAsBanker)
        refuse(*m_banker, USER_CONTINUITY_BANKER_DOWN, {terms::mostHandsAsBanker});
    else
        return false;
    return true;
}

Player* Dealer::nextBanker()
{
    while (!m_queue.empty()) {
        Player* first = m_queue.front();
        m_queue.pop_front();
        // Checked again because money may have gone since the application. Whoever is looked at
        // leaves the queue, suitable or not, and those offline are dropped without a word.
        if (first->money() < terms::leastToBank)
            refuse(*first, SELECT_UP_BANK_LESS_MOENY, {terms::leastToBank});
        else if (first->isOnline())
            return first;
    }
    return nullptr;
}

} // namespace quorvel::server::hundreds
