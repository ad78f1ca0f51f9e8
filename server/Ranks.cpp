/*
 * Builds the leaderboards afresh for every request: it gathers the accounts, pairs each with its
 * amount, sorts them all and sends one page together with the asker's own row. One method
 * registers the four boards, which differ in the amount compared and in whether only friends take
 * part. A separate action sends the rules, the prizes and the time left in the week.
 */
#include "server/Ranks.h"

#include "server/Profiles.h"
#include "server/Server.h"
#include "server/Statistics.h"
#include "wire/rank.pb.h"

#include <QTimeZone>

namespace quorvel::server {
namespace {

constexpr int thailand = 4;

} // namespace

// The place is text because a row may carry "500+" in its stead.
void fillRankRow(rank_pb::uinfo& row, const Player& player, Chips amount, const QString& place)
{
    row.set_uid(int(player.uid));
    row.set_num(amount);
    row.set_rank_id(place.toStdString());
    row.set_nick(player.nick.toStdString());
    row.set_fid(player.fid.toStdString());
    row.set_level(player.vipLevel);
    row.set_svip(player.svipLevel);
}

Ranks::Ranks(Server& server) : m_server(server)
{
    answer("rank.winchips", Board::Winnings, false);
    answer("rank.winchipsFriend", Board::Winnings, true);
    answer("rank.wealth", Board::Wealth, false);
    answer("rank.wealthFriend", Board::Wealth, true);
    answerConfig();
}

qint64 Ranks::secondsLeftInWeek(const QDateTime& now)
{
    // dayOfWeek runs from 1 for Monday to 7 for Sunday. A Wednesday adds 8 - 3 = 5 days and lands
    // on the coming Monday; a Monday adds 7, so the result is a full week at its start and not 0.
    const QDate monday = now.date().addDays(8 - now.date().dayOfWeek());
    // Midnight is taken in the zone of `now`, so a clock change during the week is counted in.
    return now.secsTo(QDateTime(monday, QTime(0, 0), now.timeZone()));
}

void Ranks::answer(const QString& action, Board board, bool friendsOnly)
{
    m_server.hall.onAction(action, [this, board, friendsOnly](const Request& request) {
        const Player& self = request.player;
        const QDateTime now = m_server.clock.wallTime();
        std::vector<const Player*> ranked;
        if (friendsOnly) {
            // The player goes in by hand, or the loop below would not fill `user`. Friends whose
            // account is not found are left out.
            ranked.push_back(&self);
            for (const Uid uid : self.friends) {
                if (const Player* friendOf = m_server.accounts.find(uid))
                    ranked.push_back(friendOf);
            }
        } else {
            for (const Player* player : m_server.accounts.everybody())
                ranked.push_back(player);
        }
        // The amounts are worked out once, ahead of the sort, and not again at each comparison.
        std::vector<std::pair<Chips, const Player*>> amounts;
        for (const Player* player : ranked)
            amounts.emplace_back(board == Board::Wealth ? player->money() : weeklyWinnings(*player, now), player);
        // The larger amount first; a tie goes to the older account.
        std::ranges::stable_sort(amounts, [](const auto& a, const auto& b) {
            return a.first != b.first ? a.first > b.first : a.second->uid < b.second->uid;
        });

        // A missing page, 0 and negative numbers all mean page 1. Page 3 starts at index 20 and
        // holds the places 21 to 30.
        const qint64 page = std::max<qint64>(1, request.query.integer("page").value_or(1));
        const qint64 first = (page - 1) * pageSize;
        rank_pb::rankList list;
        // Goes through the whole list and not just the page, since the asker may stand anywhere in
        // it. A page beyond place 500 has no rows but still carries `user`.
        for (qint64 index = 0; index < qint64(amounts.size()); ++index) {
            const auto& [amount, player] = amounts[size_t(index)];
            const qint64 place = index + 1;
            if (index >= first && index < first + pageSize && place <= rankedPlaces)
                fillRankRow(*list.add_rank(), *player, amount, QString::number(place));
            // Compares addresses, so the accounts must hand out the same objects that requests
            // refer to.
            if (player == &self)
                fillRankRow(*list.mutable_user(), self, amount,
                            place <= rankedPlaces ? QString::number(place) : "500+");
        }
        request.reply(list);
    });
}

void Ranks::answerConfig()
{
    m_server.hall.onAction("rank.config", [this](const Request& request) {
        rank_pb::config config;
        const bool thai = Profiles::regionOf(request.player) == thailand;
        config.set_winchipsrule(
            thai ? "ชิปที่ชนะบนโต๊ะตั้งแต่วันจันทร์นับรวม ชิปที่เสียหักออก อันดับเริ่มใหม่ทุกวันจันทร์เที่ยงคืน "
                   "สิบอันดับแรกของสัปดาห์รับรางวัลด้านล่างทางจดหมาย"
                 : "Every chip won at the tables since Monday counts; chips lost count against it. The ranking starts "
                   "again each Monday at midnight, and the top ten of the week receive the prizes below by mail.");
        config.set_wealthrule(thai ? "อันดับความมั่งคั่งเรียงผู้เล่นตามชิปที่มีอยู่ตอนนี้ ไม่ว่าจะซื้อ ชนะ หรือได้รับมา "
                                     "อันดับนี้ไม่มีรางวัล"
                                   : "The wealth ranking orders every player by the chips they hold right now, "
                                     "bought, won and received alike. It has no prizes.");
        for (const qint64 prize : prizes)
            config.add_reward(prize);
        config.set_time(secondsLeftInWeek(m_server.clock.wallTime()));
        request.reply(config);
    });
}

} // namespace quorvel::server
