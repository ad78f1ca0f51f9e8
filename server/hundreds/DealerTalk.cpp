// What the Hundreds table says besides the game: chat, red packets, and the lists behind its dialogs.
#include "server/Server.h"
#include "server/hundreds/Dealer.h"
#include "wire/HundredsCommands.h"
#include "wire/PrivateConfig.pb.h"

#include <QJsonArray>

#include <ranges>

namespace quorvel::server::hundreds {

using namespace Hundreds_pb;
namespace Cmd = quorvel::hundreds::CMD;

namespace {

// The most rows one request for the standing list can get, whatever count it asks for.
constexpr int longestPage = 50;

UserChatBroadPB lineFrom(const Player& sender, int chatType)
{
    UserChatBroadPB line;
    line.set_theuid(sender.uid);
    line.set_chattype(chatType);
    line.set_fid(toWire(sender.fid));
    line.set_nickname(toWire(sender.nick));
    return line;
}

// Works from a described user, not a Player, so that the system dealer, who has no Player, gets a
// row as well.
RankListPB rowOf(const UserBasePB& user, int rank)
{
    RankListPB row;
    row.set_uid(user.uid());
    row.set_nickname(user.nickname());
    row.set_money(user.money());
    row.set_rank(rank);
    row.set_fid(user.fid());
    return row;
}

} // namespace

void Dealer::relayChat(Player& sender, const PrivateConfig_pb::UserChatPB& chat)
{
    UserChatBroadPB line = lineFrom(sender, chat.chattype());
    line.set_chatnum(chat.chatnum());
    line.set_context(chat.context());
    broadcast(Cmd::SERVER_COMMAND_BROAD_USER_CHAT, line);
}

void Dealer::giveRedPacket(Player& sender)
{
    // One packet for everybody but the sender: with 8 at the table, 7 packets. A sender who is
    // alone would pay 0 and is refused.
    const Chips cost = terms::redPacket * (std::ssize(players()) - 1);
    if (cost == 0)
        return refuse(sender, HONG_BAO_NO_USER);
    // This limit looks at all of the sender's money, while the next check leaves out what is
    // pledged to the current hand.
    if (sender.money() < terms::leastForRedPacket)
        return refuse(sender, HONG_BAO_LESS_USER_MONEY, {terms::leastForRedPacket});
    // Reports the balance that would be enough, pledge included. With 100,000 in hand, 80,000 of
    // it pledged, and a cost of 30,000, only 20,000 is spare and the refusal names 110,000.
    if (spareChips(sender) < cost)
        return refuse(sender, HONG_BAO_LESS_MONEY, {sender.money() - spareChips(sender) + cost});

    // The sender is charged once for all packets before the loop hands them out. Each balance is
    // read after its own payment, so the list holds final amounts.
    take(sender, cost);
    ServerUpdateUserMoneyPB balances;
    for (Player* player : players()) {
        if (player != &sender)
            pay(*player, terms::redPacket);
        UpdateUserMoneyPB& balance = *balances.add_userlist();
        balance.set_uid(player->uid);
        balance.set_money(player->money());
    }

    UserChatBroadPB notice = lineFrom(sender, int(ChatKind::RedPacket));
    const QJsonObject context{{"isSys", 0}, {"paras", QJsonArray{sender.nick, QString::number(terms::redPacket)}}};
    notice.set_context(Json(context).encode().toStdString());
    notice.set_hongbao(terms::redPacket);
    broadcast(Cmd::SERVER_COMMAND_BROAD_USER_CHAT, notice);
    broadcast(Cmd::SERVER_COMMAND_BROAD_UPDATE_MONEY, balances);
}

// Goes to the whole table, though a single player's request sets it off.
void Dealer::announceMoney(const Player& player) const
{
    UserChangeMoneyBroadPB state;
    state.set_uid(player.uid);
    state.set_money(player.money());
    state.set_level(player.vipLevel);
    state.set_valid(player.isVip());
    state.set_sviplevel(player.svipLevel);
    broadcast(Cmd::SERVER_COMMAND_BROAD_MONEY_CHANGE, state);
}

void Dealer::sendBankList(const Player& player) const
{
    ServerBankListPB list;
    list.set_bankmin(terms::leastToBank);
    list.set_continuitybankmax(terms::mostHandsAsBanker);
    *list.add_banklist() = rowOf(describe(m_banker), 0);
    // The banker has rank 0 in the row above, so those waiting count from 1.
    for (int rank = 0; const Player* waiting : m_queue)
        *list.add_banklist() = rowOf(describe(waiting), ++rank);
    player.send(Cmd::SERVER_COMMAND_BANK_LIST, list);
}

// The richest first.
std::vector<const Player*> Dealer::standing() const
{
    std::vector<const Player*> crowd;
    // A negative seat leaves out both the seated and the banker, whose seat is 0. The stable sort
    // below keeps players with equal money in table order, so pages do not shuffle them.
    std::ranges::copy_if(players(), std::back_inserter(crowd),
                         [this](const Player* each) { return seatOf(*each) < 0; });
    std::ranges::stable_sort(crowd, std::greater(), &Player::money);
    return crowd;
}

void Dealer::sendStandingList(const Player& player, int page, int count) const
{
    const auto crowd = standing();
    // Pages count from 0. Page 2 with a count of 20 starts at index 40 and gives ranks 41 to 60. A
    // page past the end gives no rows but still the total. The 64-bit type keeps a huge page
    // number times 50 from overflowing.
    const qint64 size = std::clamp(count, 0, longestPage);
    const qint64 first = std::max(page, 0) * size;

    ServerUnSeatListPB list;
    list.set_total(int(crowd.size()));
    for (qint64 index = first; index < std::min<qint64>(first + size, std::ssize(crowd)); ++index)
        *list.add_unseatlist() = rowOf(describe(crowd[index]), int(index) + 1);
    list.set_count(list.unseatlist_size());
    player.send(Cmd::SERVER_COMMAND_UNSEAT_LIST, list);
}

void Dealer::sendTrend(const Player& player) const
{
    ServerLudanListPB list;
    // The hand that is still being revealed would give its result away.
    const bool revealing = m_phase == GAME_STATE_SETTLE_ROUND;
    // The flag counts as 0 or 1, so during a settlement just the newest entry, which settle has
    // already put in front, is left out.
    for (const auto& wins : m_trend | std::views::drop(revealing))
        list.add_ludan()->mutable_shengfu()->Add(wins.begin(), wins.end());
    player.send(Cmd::SERVER_COMMAND_LUDAN_LIST, list);
}

void Dealer::sendPool(const Player& player) const
{
    const Pool& pool = m_game.pool;
    ServerColorPoolPB info;
    info.set_total(pool.total);
    // The flag tells clients whether to read maxcolor, which stays unset when there is no top
    // winner.
    info.set_hasmaxcolor(pool.topWinner != nullptr);
    if (pool.topWinner) {
        MaxColorPB& top = *info.mutable_maxcolor();
        top.set_uid(pool.topWinner->uid);
        top.set_nickname(toWire(pool.topWinner->nick));
        top.set_fid(toWire(pool.topWinner->fid));
        top.set_color(pool.topPrize);
    }
    for (const PoolPrize& prize : poolPrizes) {
        ColorItemPB& item = *info.add_coloritem();
        item.set_cardtype(prize.cardType);
        item.set_odd(prize.percent);
    }
    player.send(Cmd::SERVER_COMMAND_USER_COLOR_INFO, info);
}

} // namespace quorvel::server::hundreds
