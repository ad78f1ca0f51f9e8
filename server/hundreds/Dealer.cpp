/*
 * Runs hand after hand as a ring of timed phases: getReady, deal, openBets, settle and back to
 * getReady, each naming its successor through enter. While betting is open, bet moves chips from
 * players into m_book; settle then has the Showdown work out the results, payOut turns them into
 * balances and empties the book, and each player is sent the outcome. Packets lead to the same
 * public methods that the bots call. The prize pool lives in the Game passed in, not in the table,
 * so it is compared and announced every second during betting.
 */
#include "server/hundreds/Dealer.h"

#include "server/Server.h"
#include "wire/HundredsCommands.h"
#include "wire/PrivateConfig.pb.h"

namespace quorvel::server::hundreds {

using namespace Hundreds_pb;
namespace Cmd = quorvel::hundreds::CMD;

namespace {

constexpr size_t trendLength = 20;
constexpr int systemDealerType = 2;
enum Outcome { BankerTakesAll = 0, BankerPaysAll = 1, Mixed = 2 };

} // namespace

Dealer::Dealer(const TableSetup& setup, Game& game) : Table(setup), m_game(game), m_crowd(*this, game.crowdSize)
{
    // The bots come in the constructor's body, when all members exist, since addBot and sit
    // already use the table. They are there before the first hand begins.
    m_crowd.gather();
    getReady();
}

void Dealer::onJoin(Player& player, Arrival arrival)
{
    sendJoinReply(player, arrival);

    UserJoinTableSuccessPB snapshot;
    snapshot.set_tid(id());
    snapshot.set_seatid(seatOf(player));
    snapshot.set_tablestatus(m_phase);
    snapshot.set_lefttime(secondsLeft());
    *snapshot.add_userlist() = describe(m_banker);
    // The banker, or the system dealer, already heads the list and must not appear twice. With a
    // null m_banker nobody is skipped.
    for (const Player* other : players()) {
        if (other != m_banker)
            *snapshot.add_userlist() = describe(other);
    }
    for (int plot = 0; plot < plotCount; ++plot) {
        BetPlotPB& stake = *snapshot.add_betplot();
        stake.set_plot(plot);
        stake.set_money(m_book.totals()[plot]);
        stake.mutable_chip()->Add(m_book.chipsOn(plot).begin(), m_book.chipsOn(plot).end());
    }
    snapshot.set_colorplot(m_game.pool.total);
    snapshot.set_standcount(int(standing().size()));
    *snapshot.mutable_cards() = hands();
    *snapshot.mutable_userself() = describe(&player);
    *snapshot.mutable_selectbet() = buttonsOf(player);
    player.send(Cmd::SERVER_COMMAND_USER_JOIN_SUCC, snapshot);
}

// Returns true for a packet dealt with here, even if it could not be read or the request was
// refused. False leaves the packet to the caller.
bool Dealer::onPacket(Player& player, const Packet& packet)
{
    const Command cmd = packet.cmd();
    if (cmd == Cmd::CLIENT_COMMAND_USER_BET) {
        if (const auto request = packet.read<UserBetPB>())
            bet(player, request->plot(), request->betnum());
    } else if (cmd == Cmd::CLIENT_COMMAND_USER_SIT_DOWD) {
        if (const auto request = packet.read<UserSitPB>())
            sit(player, request->seatid());
    } else if (cmd == Cmd::CLIENT_COMMAND_USER_STAND_UP) {
        stand(player);
    } else if (cmd == Cmd::CLIENT_COMMAND_SELECT_BANK) {
        // Flag 0 applies for the bank and any other value withdraws.
        if (const auto request = packet.read<UserSelectBankPB>())
            request->flag() == 0 ? applyForBank(player) : withdrawFromBank(player);
    } else if (cmd == Cmd::CLIENT_COMMAND_BANK_LIST) {
        sendBankList(player);
    } else if (cmd == Cmd::CLIENT_COMMAND_UNSEAT_LIST) {
        if (const auto request = packet.read<ClientGetUnSeatListPB>())
            sendStandingList(player, request->page(), request->count());
    } else if (cmd == Cmd::CLIENT_COMMAND_LUDAN_LIST) {
        sendTrend(player);
    } else if (cmd == Cmd::CLIENT_COMMAND_COLOR_INFO) {
        sendPool(player);
    } else if (cmd == Cmd::CLIENT_COMMAND_MONEY_CHANGE) {
        announceMoney(player);
    } else if (cmd == Cmd::CLIENT_COMMAND_USER_CHAT) {
        // An unreadable chat counts as kind 0. Kinds other than red packets and props return false
        // and are left to the caller.
        const auto chat = packet.read<PrivateConfig_pb::UserChatPB>();
        const auto kind = ChatKind(chat ? chat->chattype() : 0);
        if (kind == ChatKind::RedPacket)
            giveRedPacket(player);
        // Props are not shown at this table, so none is charged for.
        return kind == ChatKind::RedPacket || kind == ChatKind::Prop;
    } else {
        return false;
    }
    return true;
}

// Gives back the stakes of a hand that was not settled. payOut empties the book, so stakes already
// settled are not returned again. The lookup relies on leaveRefusal, which keeps players with
// stakes at the table.
void Dealer::onClose()
{
    for (const auto& [uid, stakes] : m_book.stakes())
        pay(*findPlayer(uid), sum(stakes));
}

// What a player may spend without endangering the hand. The banker must be able to pay all stakes
// at the highest multiple. A bettor's stake has already left their money, so only the rest of its
// backing is held back: if the backing were 5, stakes of 1,000 would pledge another 4,000.
Chips Dealer::spareChips(const Player& player) const
{
    const Chips pledged = &player == m_banker ? sum(m_book.totals()) * highestMultiple
                                              : sum(m_book.stakesOf(player.uid)) * (terms::backing - 1);
    return player.money() - pledged;
}

// Renewing m_phaseTimers ends what the previous phase had scheduled, so a phase must set its own
// timers after calling this. The step to the next phase belongs to the dealer itself and is not
// cut off by that renewal.
void Dealer::enter(HUNDS_TABLE_STATUS phase, Millis length, void (Dealer::*next)())
{
    m_phase = phase;
    m_phaseEnd = clock().now() + length;
    m_phaseTimers.renew();
    clock().after(this, length, [this, next] { (this->*next)(); });
}

void Dealer::announce(std::chrono::seconds lefttime) const
{
    GameStatusPB status;
    status.set_status(m_phase);
    status.set_lefttime(int(lefttime.count()));
    status.set_colorplot(m_game.pool.total);
    broadcast(Cmd::SERVER_COMMAND_BROAD_GAME_OVER, status);
}

// Somebody who joins during a settlement counts down to the next deal.
int Dealer::secondsLeft() const
{
    // With 4.7 seconds to go, floor gives 4. Outside a settlement the cap hides the banner time
    // that openBets puts before the betting, so somebody joining then starts from the full betting
    // time and no more.
    const auto left = std::chrono::floor<std::chrono::seconds>(m_phaseEnd - clock().now());
    return int(
        (m_phase == GAME_STATE_SETTLE_ROUND ? left + terms::readyTime : std::min(left, terms::bettingTime)).count());
}

void Dealer::getReady()
{
    // Without a showdown, hands() is empty, so nobody who joins before the deal sees the last
    // hand's cards.
    m_showdown.reset();
    enter(GAME_STATE_READY_ROUND, terms::readyTime, &Dealer::deal);
    announce(terms::readyTime);
    changeBanker();
    // Comes after enter, which would otherwise cancel these deeds, and after changeBanker, because
    // betweenHands spares whoever banks now.
    m_crowd.betweenHands(m_phaseTimers);
}

void Dealer::deal()
{
    // A second chance for the bank to change hands: applications and resignations made while
    // getting ready count before the cards are dealt.
    changeBanker();
    m_showdown.emplace(newDeck());
    enter(GAME_STATE_START_ROUND, terms::dealTime, &Dealer::openBets);

    StartGameBroadPB start;
    *start.mutable_cardlist() = hands();
    start.set_colorplot(m_game.pool.total);
    // One message serves all players. Only the buttons differ, since they depend on what each can
    // afford.
    for (const Player* player : players()) {
        *start.mutable_selectbet() = buttonsOf(*player);
        player->send(Cmd::SERVER_COMMAND_BROAD_START_GAME, start);
    }
}

void Dealer::openBets()
{
    enter(GAME_STATE_CHIPIN_ROUND, terms::bannerTime + terms::bettingTime, &Dealer::settle);
    // Clients are told the betting time alone, although the phase also lasts through the banner.
    announce(terms::bettingTime);
    // The announcement above has just carried this total, so the first tick stays silent unless
    // the pool has changed since.
    m_announcedPool = m_game.pool.total;
    clock().every(m_phaseTimers, 1s, [this] { announcePool(); });
    m_crowd.bet(m_phaseTimers);
}

void Dealer::announcePool()
{
    // The exchange stores the current total and yields the one last sent, so several changes
    // within a second make one broadcast.
    if (std::exchange(m_announcedPool, m_game.pool.total) == m_game.pool.total)
        return;
    GameColorChangeBroadPB change;
    change.set_color(m_game.pool.total);
    broadcast(Cmd::SERVER_COMMAND_BROAD_COLOR_CHANGE, change);
}

// The checks come before any change, so a refused bet leaves money, book and pool as they were.
void Dealer::bet(Player& player, int plot, Chips amount)
{
    if (m_phase != GAME_STATE_CHIPIN_ROUND)
        return refuse(player, USER_BET_NOT_CHIPIN_STATUS);
    if (&player == m_banker)
        return refuse(player, USER_BET_IS_BANK);
    if (const auto refusal = m_book.refusal(player, plot, amount, bankerMoney()))
        return refuse(player, refusal->code, refusal->values);

    // Both steps come before the broadcast is built, so the balance, totals and buttons in it
    // already count this bet.
    take(player, amount);
    m_book.add(player.uid, plot, amount);
    // The pool's share is not taken out of the stake, which stands in the book in full. The
    // division drops fractions of a chip.
    m_game.pool.total += amount * terms::poolPercent / 100;

    const Stakes stakes = m_book.stakesOf(player.uid);
    UserBetBroadPB placed;
    placed.set_plot(plot);
    placed.set_betnum(amount);
    *placed.mutable_betuser() = describe(&player);
    placed.set_bettotal(sum(stakes));
    placed.set_plotbettotal(m_book.totals()[plot]);
    placed.set_userplottotal(stakes[plot]);
    *placed.mutable_selectbet() = buttonsOf(player);
    broadcast(Cmd::SERVER_COMMAND_BROAD_BET_SUCC, placed);
}

void Dealer::settle()
{
    // Set ahead of enter, which has to wait for the length of the show. hands() reveals the cards
    // only in this phase, and the messages below need them.
    m_phase = GAME_STATE_SETTLE_ROUND;
    // Also counts the system dealer's hands, without effect: changeBanker sets it back to 0 when a
    // player takes the bank.
    ++m_handsAsBanker;
    // The newest hand goes in front, where commonSettlement and sendTrend expect it, and the
    // resize below cuts the oldest from the back.
    auto& wins = m_trend.emplace_front();
    for (int plot = 0; plot < plotCount; ++plot)
        wins[plot] = m_showdown->plotWins(plot);
    m_trend.resize(std::min(m_trend.size(), trendLength));

    // Has to run before the messages are built, so that they show the new balances and no open
    // stakes.
    const Results results = payOut();
    GameEndCommonSettlePB message = commonSettlement(results);
    for (const Player* player : players()) {
        // Results hold only bettors and a player who banks. Everybody else gets an empty result.
        const auto found = results.find(player->uid);
        const Result own = found == results.end() ? Result{} : found->second;
        for (PlotSettlePB& plot : *message.mutable_plotpb())
            plot.set_settle(own.settle.at(plot.plot()));
        *message.mutable_userself() = describe(player);
        message.set_wintotal(own.net());
        message.set_wincolor(own.poolPrize);
        *message.mutable_selectbet() = buttonsOf(*player);
        message.set_settlemoney(player->money());
        player->send(Cmd::SERVER_COMMAND_BROAD_GAME_END, message);
    }
    // Each winner to be shown lengthens the phase by one winnerShowTime, so this is 0, 1 or 2.
    const int shows = message.bigger() + message.bigwin();
    enter(GAME_STATE_SETTLE_ROUND, terms::settlementTime + shows * terms::winnerShowTime, &Dealer::getReady);
}

// Everything is cleared through the house, which is also the system dealer's purse and the pool's.
Dealer::Results Dealer::payOut()
{
    std::map<Uid, Bettor> bettors;
    for (const auto& [uid, stakes] : m_book.stakes())
        bettors[uid] = {stakes, findPlayer(uid)->money()};
    // The system dealer goes in as uid 0. Its result is dropped below, because no player stands
    // behind it for the loop to find.
    const Banker bank{m_banker ? m_banker->uid : 0, bankerMoney(), m_banker != nullptr};
    Results results = m_showdown->settle(bettors, bank, m_game.pool.total);
    if (!m_banker)
        results.erase(bank.uid);

    pay(house(), chipsHeld());
    Pool& pool = m_game.pool;
    for (const auto& [uid, result] : results) {
        Player& player = *findPlayer(uid);
        ++player.playTimes;
        player.winTimes += result.net() > 0;
        // The stakes left the player's money at the bet, so they are added back before the net
        // result. With 9,000 left and 1,000 staked, a net win of 2,000 makes 12,000 and a net loss
        // of 3,000 makes 7,000.
        server().accounts.setMoney(player,
                                   player.money() + sum(m_book.stakesOf(uid)) + result.net() + result.poolPrize);
        recordHand(player, {.net = result.net() + result.poolPrize, .balance = player.money()});
        pool.total -= result.poolPrize;
        // An equal prize does not displace the earlier winner.
        if (result.poolPrize > pool.topPrize) {
            pool.topWinner = &player;
            pool.topPrize = result.poolPrize;
        }
    }
    // Emptied only now, because the loop still reads the stakes. This also lets the bettors leave
    // again.
    m_book = {};
    return results;
}

GameEndCommonSettlePB Dealer::commonSettlement(const Results& results)
{
    GameEndCommonSettlePB message;
    // The front of the trend is this hand, which settle must have entered already.
    const auto wins = std::ranges::count(m_trend.front(), true);
    message.set_result(wins == 0 ? BankerTakesAll : wins == plotCount ? BankerPaysAll : Mixed);
    *message.mutable_cards() = hands();
    for (int plot = 0; plot < plotCount; ++plot) {
        PlotSettlePB& outcome = *message.add_plotpb();
        outcome.set_plot(plot);
        // On the wire 0 means that the plot won and 1 that it lost, the reverse of plotWins.
        outcome.set_result(m_showdown->plotWins(plot) ? 0 : 1);
        outcome.set_odd(m_showdown->multiple(plot));
    }
    *message.mutable_banker() = describe(m_banker);
    for (const Player* seated : m_seats) {
        if (seated)
            *message.add_seateduser() = describe(seated);
    }
    message.set_colorplot(m_game.pool.total);

    // Fills in the player with the largest gain, or returns false if there are no results or the
    // gain is below least. On a tie the lowest uid is named, since the map is ordered by uid and
    // the first maximum counts.
    const auto nameBest = [&](BroadUserWinPB& winner, auto gain, Chips least) {
        const auto amount = [&](const auto& entry) { return std::invoke(gain, entry.second); };
        const auto best = std::ranges::max_element(results, {}, amount);
        if (best == results.end() || amount(*best) < least)
            return false;
        const Player& player = *findPlayer(best->first);
        winner.set_uid(player.uid);
        winner.set_nickname(toWire(player.nick));
        winner.set_fid(toWire(player.fid));
        winner.set_seatid(seatOf(player));
        winner.set_win(amount(*best));
        winner.set_money(player.money());
        return true;
    };
    message.set_bigger(nameBest(*message.mutable_bigcolor(), &Result::poolPrize, 1));
    // A player who banks is among the results too and can be the big winner.
    message.set_bigwin(nameBest(*message.mutable_bigwinner(), &Result::net, terms::leastBigWin));
    return message;
}

UserBasePB Dealer::describe(const Player* player) const
{
    UserBasePB user;
    if (!player) {
        user.set_uid(0);
        user.set_seatid(0);
        user.set_type(systemDealerType);
        user.set_money(terms::systemDealerChips);
        return user;
    }
    user.set_uid(player->uid);
    user.set_seatid(seatOf(*player));
    user.set_type(0);
    user.set_money(player->money());
    user.set_offline(!player->isOnline());
    user.set_nickname(toWire(player->nick));
    user.set_fid(toWire(player->fid));
    user.set_sex(player->sex);
    user.set_level(player->vipLevel);
    user.set_valid(player->isVip());
    user.set_sviplevel(player->svipLevel);
    const Stakes stakes = m_book.stakesOf(player->uid);
    for (int plot = 0; plot < plotCount; ++plot) {
        if (stakes[plot] == 0)
            continue;
        UserBetPlotPB& stake = *user.add_userbet();
        stake.set_plot(plot);
        stake.set_bettotal(stakes[plot]);
    }
    return user;
}

// The status depends on the player's chips at this moment, so the buttons are built anew for each
// message.
Dealer::Buttons Dealer::buttonsOf(const Player& player) const
{
    Buttons buttons;
    for (const Chips chip : m_book.chipSet(player)) {
        SelectBetStatus& button = *buttons.Add();
        button.set_betnum(chip);
        button.set_status(m_book.canAfford(player, chip));
    }
    return buttons;
}

Dealer::Hands Dealer::hands() const
{
    Hands hands;
    const bool shown = m_phase == GAME_STATE_SETTLE_ROUND;
    for (int pos = 0; m_showdown && pos < handCount; ++pos) {
        GameEndCardsPB& hand = *hands.Add();
        hand.set_pos(pos);
        hand.set_cardtype(shown ? m_showdown->cardType(pos) : 0);
        // The list of cards is empty only before the first is added, so until the settlement the
        // first card goes out as it is and the others as 0. Clients learn how many there are but
        // not which.
        for (const Card card : m_showdown->hand(pos))
            hand.add_cards(shown || hand.cards().empty() ? card.byte() : 0);
    }
    return hands;
}

} // namespace quorvel::server::hundreds
