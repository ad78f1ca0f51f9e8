/*
 * Answers the lobby's requests through handlers that the constructor registers with the hall and
 * the web side. The handlers capture this object, so it must stay in place while they can be
 * called. Ranks, room lists and player counts are worked out afresh from the server's state at
 * each request; the loudspeaker's recent lines are the one thing kept here. A horn or a gift
 * changes the player's account and then asks for a save. The announcements of big wins are a
 * separate chain of timers, which starts only when it is asked for.
 */
#include "server/lobby/Lobby.h"

#include "base/Utf8.h"
#include "server/Exchange.h"
#include "server/Profiles.h"
#include "server/Props.h"
#include "server/Ranks.h"
#include "server/Server.h"
#include "server/SignIn.h"
#include "server/Statistics.h"
#include "wire/Commands.h"
#include "wire/YuleGameList.pb.h"
#include "wire/general.pb.h"
#include "wire/rank.pb.h"
#include "wire/statusnote.pb.h"

namespace quorvel::server {
namespace {

constexpr int zjh = 3001;
constexpr int holdem = 5001;
constexpr int listedRanks = 10;
constexpr int rankedPlaces = 500;
constexpr int refused = 1;
constexpr Chips bankruptcyFloor = 2000;
constexpr size_t keptHorns = 30;
constexpr Millis quietest = 40s;
constexpr Millis busiest = 90s;
constexpr int chipsProp = 1;
constexpr int pointsProp = 2;
constexpr Chips ordinaryGiftChips = 20'000;
constexpr qint64 ordinaryGiftPoints = 3'000;
constexpr Chips socialGiftChips = 5'000;

constexpr int thailand = 4;

bool readsThai(const Player& player)
{
    return Profiles::regionOf(player) == thailand;
}

// The status alone doesn't tell why a line was refused: notYours also answers an empty or overlong
// text, and the note carries the difference.
enum HornStatus { hornSent = 0, noHorn = 1, notYours = 2 };

QJsonArray giftItems(std::initializer_list<std::pair<int, qint64>> items)
{
    QJsonArray gift;
    for (const auto& [prop, amount] : items)
        gift.append(QJsonObject{{"prop_id", prop}, {"prop_num", amount}, {"img", ""}});
    return gift;
}

// Ranks a copy of the list, so the caller's order is left as it was. The first ten places go into
// the list, while the player's own row is filled wherever they stand: place 500 reads "500", place
// 501 reads "500+". Somebody who isn't among the people gets no own row.
void fillList(std::vector<Player*> people, const Player& self, auto amountOf,
              google::protobuf::RepeatedPtrField<rank_pb::uinfo>& list, rank_pb::uinfo& own)
{
    // The stable sort leaves players with equal amounts in the order in which they came, so ties
    // don't swap places within the sort.
    std::ranges::stable_sort(people, std::greater(), amountOf);
    for (int place = 1; const Player* player : people) {
        if (place <= listedRanks)
            fillRankRow(*list.Add(), *player, amountOf(player), QString::number(place));
        if (player == &self)
            fillRankRow(own, self, amountOf(player), place <= rankedPlaces ? QString::number(place) : "500+");
        ++place;
    }
}

} // namespace

Lobby::Lobby(Server& server) : m_server(server)
{
    answerCounts();
    answerRanks();
    answerRoomLists();
    answerLoudspeaker();
    answerGift();
}

void Lobby::answerCounts()
{
    Hall& hall = m_server.hall;
    hall.onAction("user.cfg", [](const Request& request) {
        request.reply(QJsonObject{{"goldLower", bankruptcyFloor}});
    });
}

void Lobby::answerRanks()
{
    m_server.hall.onAction("rank.hall", [this](const Request& request) {
        rank_pb::hall ranks;
        fillList(
            m_server.accounts.everybody(), request.player, [](const Player* player) { return player->money(); },
            *ranks.mutable_wealth(), *ranks.mutable_wealthuser());
        // The time is taken once and captured, so that every player is measured against the same
        // moment. A clock read on each call could change the amounts in the middle of the sort.
        fillList(
            m_server.accounts.everybody(), request.player,
            [now = m_server.clock.wallTime()](const Player* player) { return weeklyWinnings(*player, now); },
            *ranks.mutable_winchips(), *ranks.mutable_winchipsuser());
        request.reply(ranks);
    });
}

void Lobby::answerRoomLists()
{
    Hall& hall = m_server.hall;
    hall.onAction("general.getCfg", [this](const Request& request) {
        // A request that gives no usable number gets the list of game 3001, subgame 1.
        const int gameId = int(request.query.integer("gameid").value_or(zjh));
        const int subGameId = int(request.query.integer("subgameid").value_or(1));
        general_pb::GeneralCfg levels;
        for (const Room* room : m_server.rooms.list(gameId, subGameId)) {
            auto& level = *levels.add_gcfg();
            level.set_roomname(room->name.toStdString());
            level.set_level(room->level);
            level.set_num(playersAt(gameId, subGameId, room->level));
            level.set_basechips(room->base);
            level.set_limitmin(room->limitMin);
            level.set_limitmax(room->limitMax);
        }
        request.reply(levels);
    });
    // The same figures as above in another message type, with its own field names; a new figure
    // for the rooms has to be added in both handlers.
    hall.onAction("general.getTexasList", [this](const Request& request) {
        general_pb::TexasList levels;
        for (const Room* room : m_server.rooms.list(holdem, 1)) {
            auto& level = *levels.add_texas();
            level.set_roomname(room->name.toStdString());
            level.set_level(room->level);
            level.set_num(playersAt(holdem, 1, room->level));
            level.set_basechip(room->base);
            level.set_limitmin(room->limitMin);
            level.set_limitmax(room->limitMax);
        }
        request.reply(levels);
    });
    hall.onAction("general.getList", [this](const Request& request) {
        YuleGameList_pb::GeneralList variants;
        for (const int subGameId : {2, 3}) {
            // A variant without rooms is left out of the reply altogether, rather than listed with
            // a crowd that playersAt would still make up for it.
            if (m_server.rooms.list(zjh, subGameId).empty())
                continue;
            auto& variant = *variants.add_glist();
            variant.set_gameid(zjh);
            variant.set_subgameid(subGameId);
            variant.set_num(playersAt(zjh, subGameId, 0));
        }
        request.reply(variants);
    });
}

void Lobby::answerLoudspeaker()
{
    // Assigns the whole list, so the house's welcome is the oldest line and drops out once enough
    // players have spoken.
    m_horns = {{"Welcome to the lobby! Be kind in the loudspeaker.", 0,
                QString::fromUtf8("ยินดีต้อนรับสู่ล็อบบี้! ใช้ลำโพงอย่างสุภาพนะ")}};
    Hall& hall = m_server.hall;
    hall.onAction("user.broadcast", [this](const Request& request) { broadcastHorn(request); });
    m_server.web.onAction("user.getHornList", [this](const Query& form) {
        // No player signs this form: the district that it names is theirs.
        const bool thai = form.integer("scid") == thailand;
        QJsonArray lines;
        for (const HornLine& line : m_horns) {
            // Lines from players carry no Thai form and are shown as they were written, in either
            // district.
            const QString content = thai && !line.inThai.isEmpty() ? line.inThai : line.content;
            lines.append(QJsonObject{{"content", content}, {"uid", QString::number(line.uid)}});
        }
        return QJsonObject{{"code", 200}, {"data", lines}};
    });
}

// Checks a line, takes one horn for it, then stores and announces it. With uid 7 and nick Ann,
// "zjh_uid=7:Ann:hi" passes and its text is "hi". The history keeps "Ann: hi", while the
// announcement sends the whole line with its prefix.
void Lobby::broadcastHorn(const Request& request)
{
    Player& sender = request.player;
    const QString line = request.query.value("msg");
    const QString prefix = "zjh_uid=" + QString::number(sender.uid) + ":";
    const bool thai = readsThai(sender);
    const auto answer = [&](HornStatus status, const char* note = "", const char* inThai = "") {
        statusnote_pb::notes result;
        result.set_status(status);
        result.set_note(thai ? inThai : note);
        request.reply(result);
    };
    // The line names its sender; only the sender's own connection may speak for them, and only under their nick.
    const QString said = line.mid(prefix.size());
    if (!line.startsWith(prefix) || !said.startsWith(sender.nick + ":"))
        return answer(notYours, "This line is not yours to send.", "ข้อความนี้ไม่ใช่ของคุณ ส่งไม่ได้");
    // Cutting by the nick's length, and not at the first colon, keeps this right for a nick that
    // holds a colon itself.
    const QString text = said.mid(sender.nick.size() + 1);
    if (text.isEmpty() || utf8Length(text) > longestLine)
        return answer(notYours, "A loudspeaker line holds 1 to 200 characters.", "ข้อความลำโพงยาวได้ 1 ถึง 200 ตัวอักษร");
    // Comes after all the other checks, because it uses up a horn: a line refused above costs
    // nothing.
    if (!useProp(sender, prop::horn))
        return answer(noHorn, "You have no horns left. Get some in the shop.", "ลำโพงของคุณหมดแล้ว ซื้อเพิ่มได้ที่ร้านค้า");
    m_server.accounts.saveSoon();
    answer(hornSent);
    m_horns.push_front({sender.nick + ": " + text, sender.uid});
    // The newest line is at the front and each call adds one, so removing a single line from the
    // back is enough to hold the limit of 30.
    if (m_horns.size() > keptHorns)
        m_horns.pop_back();
    m_server.hall.announce(line);
}

void Lobby::answerGift()
{
    // Only describes the gifts in the sign-in reply; the chips and points are granted by the
    // handler below. Both read the same constants, so that what is shown matches what is given.
    m_server.module<SignIn>().replying.listen(this, [](Player&, QJsonObject& data) {
        if (data["register"].toBool())
            data["award"] = QJsonArray{giftItems({{chipsProp, ordinaryGiftChips}, {pointsProp, ordinaryGiftPoints}}),
                                       giftItems({{chipsProp, socialGiftChips}})};
    });
    m_server.hall.onAction("novice.getRegaward", [this](const Request& request) {
        // The gift of every new player first, then the one of a Facebook or LINE registration.
        Player& player = request.player;
        // Counts the gifts already taken, and a missing entry reads as 0. Login type 0 may claim
        // once, any other type twice: the first claim gives 20,000 chips and 3,000 points, the
        // second 5,000 chips.
        const int taken = player.extras["giftsTaken"].toInt();
        if (taken >= (player.loginType == 0 ? 1 : 2))
            return request.refuse(refused);
        player.extras["giftsTaken"] = taken + 1;
        if (taken == 0) {
            addPoints(player, ordinaryGiftPoints, readsThai(player) ? QString::fromUtf8("ของขวัญต้อนรับ") : "Welcome gift",
                      m_server.clock.wallTime());
            m_server.accounts.grant(player, ordinaryGiftChips);
        } else {
            m_server.accounts.grant(player, socialGiftChips);
        }
        m_server.accounts.saveSoon();
        request.reply();
    });
}

// Each run sets the timer for the next one, with a new delay of 40 to 90 seconds. Call it once: a
// second call would start a second chain beside the first.
void Lobby::announceNowAndThen()
{
    m_server.clock.after(this, m_server.random.between(quietest, busiest), [this] {
        const auto& people = m_server.accounts.people();
        if (std::ranges::any_of(people, [](const Player* player) { return player->connection != nullptr; })) {
            const Player& bot = *m_server.random.pick(m_server.accounts.bots());
            // Made up for the message in steps of 10,000, from 12 × 10,000 = 120,000 upwards; no
            // chips move.
            const Chips won = m_server.random.between<Chips>(12, 480) * 10'000;
            const QJsonObject ext{{"key", "get_bigwin"}, {"paras", QJsonArray{bot.nick, QString::number(won)}}};
            m_server.hall.broadcast(hallBroadcast(HallEvent::BigWin, {{"ext", ext}}));
        }
        // Stands outside the check for connected players, so the chain goes on through times when
        // nobody is there.
        announceNowAndThen();
    });
}

// The people at the tables, and as many again in the rooms' crowd, which changes with the hour.
int Lobby::playersAt(int gameId, int subGameId, int level) const
{
    int seated = 0;
    for (const auto& table : m_server.rooms.tables()) {
        const Room& room = table->room();
        // Level 0 matches every level, which is how the list of variants asks for a whole subgame.
        if (room.gameId == gameId && room.subGameId == subGameId && (level == 0 || room.level == level))
            seated += int(table->players().size());
    }
    const int hour = m_server.clock.wallTime().time().hour();
    // Adds 40 to 199 by a fixed formula, so the figure holds steady within an hour. Game 3001,
    // subgame 1, level 1 at 20 o'clock: 3001 + 17 + 31 + 260 = 3309, which leaves 109 modulo 160,
    // so 149 are added.
    return seated + 40 + (gameId + subGameId * 17 + level * 31 + hour * 13) % 160;
}

} // namespace quorvel::server
