// The half of Dealer that seats people and bots, keeps their chips, and describes the table to them.
#include "server/dzpk/Dealer.h"

#include "server/Server.h"
#include "wire/DzpkCommands.h"

namespace quorvel::server::dzpk {

namespace CMD = quorvel::dzpk::CMD;

namespace {

// The refusals of a buy-in.
constexpr int buyInBelowMin = 1;
// The codes start at 1 because buyIn takes a result of 0, the value of the field when no refusal
// was set, as success.
constexpr int buyInAboveMax = 2;
constexpr int buyInMoneyShort = 3;
constexpr int buyInWhileSeated = 4;

// seatOf returns the `none` of Seats while the code here compares with noSeat, so the two must
// stay equal.
static_assert(Seats<seatCount>::none == noSeat);

} // namespace

Player* Dealer::dealtPlayer(int seat) const
{
    if (!m_hand || seat < 0 || seat >= seatCount || !m_hand->contestant(seat))
        return nullptr;
    // Null for a seat whose dealt player has gone, even if a newcomer sits there now. Without the
    // comparison the newcomer would be given the cards and the result of the one before him.
    return m_dealt[seat] == m_seats[seat] ? m_seats[seat] : nullptr;
}

const Contestant* Dealer::contestantOf(const Player& player) const
{
    const int seat = seatOf(&player);
    // The check against noSeat comes first for onlookers. A non-null result also means that a hand
    // is running, which callers use before they touch m_hand.
    return seat != noSeat && dealtPlayer(seat) == &player ? m_hand->contestant(seat) : nullptr;
}

// Seats a person who has already bought in. Each refusal goes to him alone, while success is
// broadcast.
void Dealer::sit(Player& player, int seat)
{
    pb::UserSitSuccessBroadPB sat;
    sat.set_seatid(seat);
    const auto refuse = [&](pb::USERSITRESULT result) {
        sat.set_sitresult(result);
        player.send(CMD::SUB_USER_SIT_BROAD_CMD, sat);
    };
    if (seatOf(&player) != noSeat)
        return refuse(pb::SIT_RESULT_ALREADY_SIT);
    if (seat < 0 || seat >= seatCount || m_seats[seat])
        return refuse(pb::SIT_RESULT_HAS_OTHER);
    // Sitting takes at least one big blind on the table. If chips and account together reach the
    // smallest buy-in, he is told to buy chips; otherwise he is told that he is bankrupt. With a
    // minimum of 1,000, no chips and 1,500 in the account is the first case, 600 the second.
    if (chipsOf(player) < 2 * room().base) {
        if (chipsOf(player) + player.money() >= buyInMin())
            return refuse(pb::SIT_RESULT_CHIP_INSUFFICIENT);
        refuse(pb::SIT_RESULT_MONEY_INSUFFICIENT);
        return player.send(CMD::SUB_BANKRUPT_CMD);
    }

    // The seat is taken before describe runs, because describe looks the seat up.
    m_seats[seat] = &player;
    sat.set_sitresult(pb::SIT_RESULT_SUCCESS);
    *sat.mutable_user() = describe(player);
    broadcast(CMD::SUB_USER_SIT_BROAD_CMD, sat);
    // Has no effect during a hand; the newcomer is then considered when the next one starts.
    startSoon(0ms);
}

// Moves money from the account to the table, for a player who is not seated. The reply is sent in
// either case and carries the resulting balances. The payment is the last test in the chain, so no
// money is moved when another rule refuses.
void Dealer::buyIn(Player& player, Chips amount, bool autoSupply)
{
    Stake& stake = m_stakes[player.uid];
    pb::CMD_S_ExchangeChipsPB reply;
    if (seatOf(&player) != noSeat)
        reply.set_exchangeresult(buyInWhileSeated);
    else if (amount < buyInMin())
        reply.set_exchangeresult(buyInBelowMin);
    else if (stake.chips + amount > buyInMax())
        reply.set_exchangeresult(buyInAboveMax);
    else if (!take(player, amount))
        reply.set_exchangeresult(buyInMoneyShort);

    if (reply.exchangeresult() == 0) {
        stake.chips += amount;
        // Automatic supply aims at the total after this purchase: 1,000 chips plus 2,000 bought
        // gives a target of 3,000. A refused purchase leaves the former setting alone.
        stake.topUpTo = autoSupply ? stake.chips : 0;
    }
    reply.set_chips(amount);
    reply.set_remainchips(stake.chips);
    reply.set_remainmoney(player.money());
    reply.set_isautosupplychip(stake.topUpTo > 0);
    player.send(CMD::SUB_S_EXCHANGE_CHIPS, reply);
}

// The chips behind go back to the account; what the player has bet stays in the pot.
void Dealer::standUp(Player& player, pb::STANDUPREASON reason)
{
    const int seat = seatOf(&player);
    if (seat == noSeat)
        return;
    // Folding comes first, while the player can still be found on his seat. It only schedules the
    // settlement, so the hand still exists for the next step.
    if (const Contestant* self = contestantOf(player); self && !self->folded)
        fold(seat);
    // Must happen before the seat is freed, as contestantOf finds nobody afterwards. Of 1,000
    // chips with 300 bet, 700 are kept for the account.
    if (const Contestant* self = contestantOf(player))
        m_stakes[player.uid].chips = self->stack;
    m_seats[seat] = nullptr;
    m_preActions.erase(seat);
    pay(player, chipsOf(player));
    // The chips are in the account now; an entry left behind would count them a second time.
    m_stakes.erase(player.uid);

    pb::UserStandUpBroadPB stood;
    stood.set_theseat(seat);
    stood.set_reason(reason);
    stood.set_money(player.money());
    broadcast(CMD::SUB_STANDUP_BROAD_CMD, stood);
}

void Dealer::seatBot(int seat)
{
    Player& bot = addBot(buyInMin() * 2, buyInMax() * 3);
    // Capped by the bot's money. With a minimum of 1,000 the stack is drawn between 1,000 and
    // 5,000, and a bot that has 2,000 and draws 4,000 sits down with 2,000.
    const Chips stack = std::min(bot.money(), random().between(buyInMin(), buyInMax() / 2));
    take(bot, stack);
    m_stakes[bot.uid].chips = stack;
    m_seats[seat] = &bot;
    broadcast(CMD::SUB_JOIN_BROAD_CMD, describe(bot));
}

// Between hands: the broke stand up, bots come and go, and automatic top-ups are made.
void Dealer::reseat()
{
    const Chips bigBlind = 2 * room().base;
    // A copy: those who leave free their seats meanwhile.
    const auto seated = m_seats;
    for (Player* player : seated) {
        if (!player)
            continue;
        if (player->isBot) {
            // A bot below ten big blinds counts as short of chips in this decision.
            if (botLeaves(chipsOf(*player) < bigBlind * 10, m_style.lively, random()))
                dismiss(*player);
            continue;
        }
        // Comes before the test for a big blind, so a player with automatic supply can keep his
        // seat after losing everything.
        topUp(*player, seatOf(player));
        if (chipsOf(*player) >= bigBlind)
            continue;
        // Has to be worked out before standUp, which pays the chips into the account and drops the
        // stake.
        const bool broke = chipsOf(*player) + player->money() < buyInMin();
        standUp(*player, broke ? pb::STANDUP_MONEY_INSUFFICIENT : pb::STANDUP_CHIP_INSUFFICIENT);
        if (broke)
            player->send(CMD::SUB_BANKRUPT_CMD);
    }

    for (const int seat : botSeats) {
        // Without the lively style, free seats are filled at once up to the limit: four bots on an
        // empty table take 1, 3, 5 and 7. With it each free seat is left to chance, so the table
        // may fill over several hands.
        if (m_seats.botCount() < m_style.bots && !m_seats[seat] && (!m_style.lively || random().chance(60)))
            seatBot(seat);
    }
    startSoon(0ms);
}

void Dealer::topUp(Player& player, int seat)
{
    const Stake stake = m_stakes[player.uid];
    // Tops up only as far as the account allows: a target of 2,000, 1,400 chips and 500 in the
    // account give 500. Without a target, or with more chips than the target, the result is zero
    // or negative and nothing happens.
    const Chips wanted = std::min(stake.topUpTo - stake.chips, player.money());
    if (wanted <= 0 || !take(player, wanted))
        return;
    m_stakes[player.uid].chips += wanted;
    pb::CMD_S_AutoExchangeChipsPB topped;
    topped.set_uid(player.uid);
    topped.set_seatid(seat);
    topped.set_chips(chipsOf(player));
    topped.set_remainchips(chipsOf(player));
    topped.set_remainmoney(player.money());
    broadcast(CMD::SUB_S_AUTO_EXCHANGE_CHIPS, topped);
}

pb::UserBasePB Dealer::describe(const Player& player) const
{
    pb::UserBasePB user;
    describeBase(user, player, seatOf(&player));
    user.set_chip(chipsOf(player));
    // Looks the stake up without creating an entry, since onlookers may have none.
    if (const auto stake = m_stakes.find(player.uid); stake != m_stakes.end())
        user.set_isautosupplychip(stake->second.topUpTo > 0);
    if (const Contestant* self = contestantOf(player)) {
        user.set_isplay(1);
        // Replaces the count set above: during a hand the client gets the chips including this
        // hand's bets, with the bets listed separately.
        user.set_chip(self->stack + self->totalBet);
        user.set_turnbet(self->streetBet);
        user.set_bettotal(self->totalBet);
        user.set_islose(self->folded);
        user.set_isallin(self->isAllIn());
    }
    return user;
}

pb::SelfOPeratePB Dealer::optionsFor(const Player& player) const
{
    pb::SelfOPeratePB own;
    own.set_seatid(seatOf(&player));
    own.set_userid(player.uid);
    const Contestant* self = contestantOf(player);
    // Someone outside the hand gets neutral values: nothing to call and a big blind as the least
    // raise.
    const Options options = self ? m_hand->optionsFor(seatOf(&player)) : Options{0, 2 * room().base, chipsOf(player)};
    own.set_turnlessbet(options.toCall);
    own.set_addlessbet(options.leastRaise);
    own.set_remainchip(options.stack);
    return own;
}

pb::UserLoginTableSuccessPB Dealer::snapshotFor(const Player& player, Arrival arrival) const
{
    pb::UserLoginTableSuccessPB table;
    table.set_tid(id());
    table.set_gameid(room().gameId);
    table.set_subgameid(room().subGameId);
    table.set_gamelevel(room().level);
    table.set_ischangetable(arrival == Arrival::ChangeOfTable);
    table.set_magicfee(room().propFee);
    table.set_base(room().base);
    table.set_limitmin(buyInMin());
    table.set_limitmax(buyInMax());
    table.set_bettimeout(int(m_style.turnTime.count()));
    table.set_tablestatus(m_status);
    table.set_bankseat(m_dealerSeat);
    // Stands for a table between hands; it is overwritten below when a hand runs.
    table.set_currentuser(noSeat);
    *table.mutable_myinfo() = describe(player);
    for (const Player* other : players()) {
        if (other != &player)
            *(seatOf(other) == noSeat ? table.add_standuplist() : table.add_userlist()) = describe(*other);
    }
    *table.mutable_preoperation() = optionsFor(player);
    if (!m_hand)
        return table;

    table.set_bettotal(m_hand->pot());
    table.set_round(int(m_hand->street()));
    table.set_currentuser(m_hand->turn());
    table.set_balancebet(m_hand->toMatch());
    const auto left = std::chrono::ceil<std::chrono::seconds>(m_turnEndsAt - clock().now()).count();
    // While cards are still being animated the turn ends later than a full turn from now, so 15 s
    // plus 1.8 s is shown as 15. A turn that is already past shows 0.
    table.set_lefttime(int(std::clamp<qint64>(left, 0, m_style.turnTime.count())));
    addCards(*table.mutable_centercarddata(), m_hand->board());
    if (const Contestant* self = contestantOf(player)) {
        addCards(*table.mutable_selfcards(), self->cards);
        table.set_selfcardtype(int(m_hand->rankAt(seatOf(&player)).category));
    }
    return table;
}

} // namespace quorvel::server::dzpk
