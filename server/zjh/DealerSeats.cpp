// The half of Dealer that seats people and bots, and describes the table to them.
#include "server/zjh/Dealer.h"

#include "wire/ZjhCommands.h"

namespace quorvel::server::zjh {

namespace CMD = quorvel::zjh::CMD;

namespace {

// In bases.
constexpr Chips leastBotStack = 10;
constexpr Chips usualBotStack = 80;
constexpr Chips largestBotStack = 1500;

// seatOf() and freeSeat() return the value Seats has for nothing found, and the code compares it
// with noSeat.
static_assert(Seats<seatCount>::none == noSeat);

} // namespace

Player& Dealer::seatBot(int seat)
{
    m_seats[seat] = &addBot(room().base * usualBotStack, room().base * largestBotStack);
    return *m_seats[seat];
}

void Dealer::sit(Player& player)
{
    if (seatOf(&player) != noSeat)
        return refuse(player, pb::SIT_USER_SELF_IS_SITTING);
    if (!canAnte(player))
        return player.send(CMD::ZJH_SUB_SERVER_BANKRUPT_MONEY_LESS);

    // A newcomer takes a free seat directly only if nobody waits, so he cannot overtake the queue.
    if (freeSeat() != noSeat && m_queue.empty()) {
        m_seats[freeSeat()] = &player;
        pb::UserSitSuccessBroadPB seated;
        *seated.mutable_user() = describe(player);
        broadcast(CMD::ZJH_SUB_USER_SIT_BROAD_CMD, seated);
        return startSoon();
    }
    // Asking again keeps the place. Places count the people ahead, so the first in line is told 0.
    if (std::ranges::count(m_queue, &player) == 0)
        m_queue.push_back(&player);
    pb::UserSitBackPB place;
    place.set_queuenum(int(std::ranges::find(m_queue, &player) - m_queue.begin()));
    player.send(CMD::ZJH_SUB_USER_SIT_BACK_CMD, place);
}

void Dealer::standUp(Player& player)
{
    pb::UserStandUpBroadPB stood;
    // Noted before vacate(), which clears the seat.
    stood.set_theseat(seatOf(&player));
    if (stood.theseat() == noSeat)
        return refuse(player, pb::STAND_USER_SELF_IS_STAND);
    vacate(player);
    broadcast(CMD::ZJH_SUB_STANDUP_BROAD_CMD, stood);
}

// Takes a player out of the queue and off his seat. The order matters: fold, settle if he is still
// in, withdraw from the hand, and clear the seat last, because fold() and settle() still reach the
// player through it.
void Dealer::vacate(Player& player)
{
    std::erase(m_queue, &player);
    const int seat = seatOf(&player);
    if (seat == noSeat)
        return;
    if (m_hand && !m_hand->refusesFold(seat))
        fold(seat);
    // A hand that is decided must pay him before he goes.
    if (m_hand && std::ranges::count(m_hand->seatsInHand(), seat) > 0)
        settle();
    // settle() drops the hand, so it has to be checked again here.
    if (m_hand)
        m_hand->withdraw(seat);
    m_seats[seat] = nullptr;
}

// Runs between hands. Those who cannot stay go first, the queue is served next and bots fill what
// is left, so a new bot does not take a seat from someone waiting.
void Dealer::reseat()
{
    // A copy: those who leave free their seats meanwhile.
    const auto seated = m_seats;
    for (Player* player : seated) {
        if (player && player->isBot) {
            // With a base of 1,000, a bot counts as short of money below 10,000.
            if (botLeaves(player->money() < room().base * leastBotStack, m_style.lively, random()))
                dismiss(*player);
        } else if (player && !canAnte(*player)) {
            standUp(*player);
            player->send(CMD::ZJH_SUB_BANKRUPT_CMD);
        }
    }
    seatTheQueue();

    const auto botCount = [this] { return std::ranges::count_if(players(), &Player::isBot); };
    // Up to the style's number, bots are added without a roll. Beyond it a lively table adds each
    // further one with a 25% chance, and stops at the first miss or when full.
    while (freeSeat() != noSeat && (botCount() < m_style.bots || (m_style.lively && random().chance(25))))
        broadcast(CMD::ZJH_SUB_JOIN_BROAD_CMD, describe(seatBot(freeSeat())));
    startSoon();
}

void Dealer::seatTheQueue()
{
    if (m_queue.empty())
        return;
    // One bot a hand makes room.
    if (freeSeat() == noSeat) {
        // Every seat is taken here, so find_if meets no null pointer.
        if (const auto bot = std::ranges::find_if(m_seats, &Player::isBot); bot != m_seats.end())
            dismiss(**bot);
    }
    pb::TickORSitBroadPB given;
    // The seat is given before describe() runs, so that the description carries it.
    for (; freeSeat() != noSeat && !m_queue.empty(); m_queue.pop_front()) {
        m_seats[freeSeat()] = m_queue.front();
        *given.add_situserlist() = describe(*m_queue.front());
    }
    for (int ahead = 0; const Player* waiting : m_queue) {
        pb::WaitSitPB& place = *given.add_waitlist();
        place.set_uid(waiting->uid);
        place.set_wait(ahead++);
    }
    broadcast(CMD::ZJH_SUB_TICK_OR_SIT_BROAD_CMD, given);
}

pb::UserBasePB Dealer::describe(const Player& player) const
{
    pb::UserBasePB user;
    describeBase(user, player, seatOf(&player));
    // Someone who watches or was not dealt in has no contestant, and these fields stay unset.
    if (const Contestant* contestant = m_hand ? m_hand->contestant(user.seatid()) : nullptr) {
        user.set_isplay(1);
        user.set_issee(int(contestant->sight));
        user.set_bettotal(contestant->betTotal);
        user.set_islose(int(contestant->loss));
    }
    return user;
}

pb::UserLoginTableSuccessPB Dealer::snapshotFor(const Player& player, Arrival arrival) const
{
    const Rules& rules = m_style.rules;
    const int seat = seatOf(&player);
    pb::UserLoginTableSuccessPB table;
    table.set_tid(id());
    table.set_gameid(room().gameId);
    table.set_subgameid(room().subGameId);
    table.set_ischangetable(arrival == Arrival::ChangeOfTable);
    table.set_magicfee(room().propFee);
    table.set_base(rules.base);
    table.set_changecost(rules.changecost);
    table.set_maxround(rules.maxround);
    table.set_menpairound(rules.menpairound);
    table.set_bipairound(rules.bipairound);
    table.mutable_addmultiple()->Add(rules.addmultiple.begin(), rules.addmultiple.end());
    table.set_seatid(seat);
    // The dealer may have left his seat since; the client is then told that there is none.
    table.set_bankseat(m_dealerSeat != noSeat && m_seats[m_dealerSeat] ? m_dealerSeat : noSeat);
    *table.mutable_myinfo() = describe(player);
    for (const Player* other : players()) {
        if (other != &player)
            *(seatOf(other) == noSeat ? table.add_standuplist() : table.add_userlist()) = describe(*other);
    }
    table.set_tablestatus(m_hand ? pb::ZJH_STATUS_BET : pb::ZJH_STATUS_READY);
    table.set_nextseat(m_hand ? m_hand->turn() : noSeat);
    // 0 is a card position, so -1 stands for no advice.
    table.set_remandcard(-1);
    if (!m_hand)
        return table;

    table.set_bettotal(m_hand->pot());
    table.set_round(m_hand->round());
    table.set_times(m_hand->multiple());
    // Rounded up, so 14.2 s left is sent as 15. Animation still to come counts too: at the start
    // of a 2.6 s deal, 17.6 s are left and 18 is sent.
    table.set_lefttime(int(std::chrono::ceil<std::chrono::seconds>(m_turnEndsAt - clock().now()).count()));
    table.set_allcustodyenable(m_allInOffered);
    // Until the timer has shown the card to the table, 0 is sent in its place.
    table.set_jokercard(m_wildCardDue.active() ? 0 : m_hand->wildCard().byte());
    addCards(*table.mutable_changecardlist(), m_hand->exchangedCards());
    // A player gets only his own cards, and only once he has looked, so coming back to the table
    // does not reveal a blind hand.
    if (const Contestant* self = m_hand->contestant(seat); self && self->sight != Sight::Blind) {
        addCards(*table.mutable_cardlist(), self->cards);
        table.set_cardtype(m_hand->valueAt(seat).type);
        table.set_remandcard(weakestCard(self->cards));
    }
    return table;
}

} // namespace quorvel::server::zjh
