/*
 * Runs the friend lists, friend requests, chat and following of friends to their tables, as
 * handlers on the hall that the constructor registers. The state lies in the accounts: the friends
 * set of each player, and in the extras the requests received, the chats by partner and the marks
 * for what is unseen or unread. ask() leaves a request with the player asked, and befriend() turns
 * it into a friendship on both sides. write() puts each chat line into both players' copies. Bots
 * accept and reply through these same two methods, after a random wait on the clock.
 */
#include "server/Friends.h"

#include "base/Utf8.h"
#include "server/Acquaintances.h"
#include "server/Profiles.h"
#include "server/Server.h"
#include "server/SignIn.h"
#include "wire/Commands.h"
#include "wire/PrivateConfig.pb.h"
#include "wire/PrivateConfigEnums.pb.h"

#include <QJsonArray>

namespace quorvel::server {
namespace {

// The "status" of the list replies. With NothingToShow the keys of the list are left out
// altogether.
enum ListStatus { Listed = 0, NothingToShow = 1 };
enum Code { NotYourFriend = 403, BadLine = 400 };
enum State { Offline = 0, InLobby = 1, AtTable = 2 };

// Held by the player who was asked: when A asks B, the extras of B list the uid of A until the two
// are friends.
const QString asks = "friendAsks";
// The part of the requests that the lobby still counts as new. Clearing it leaves the requests
// themselves standing.
const QString unseenAsks = "friendAsksNew";
// An object keyed by the partner's uid as decimal text; each value is an array of lines with "uid"
// and "content", oldest first.
const QString chats = "chats";
// The uids of those whose lines have arrived since the player last opened that chat.
const QString unread = "unreadChats";

constexpr qint64 secondsPerHour = 60 * 60;
constexpr qint64 hoursPerDay = 24;
constexpr qint64 daysPerMonth = 30;

constexpr int thailand = 4;

// What a bot says, in the language of the player it speaks to.
constexpr std::array botGreetings{
    "Hi! Thanks for the add, see you at the tables.",
    "Hello friend! Good luck today.",
};
constexpr std::array botGreetingsInThai{
    "สวัสดีครับ ยินดีที่ได้รู้จัก",
    "สวัสดีเพื่อน! วันนี้ขอให้โชคดีนะ",
};
// Picked at random, whatever the player wrote.
constexpr std::array botReplies{
    "Haha, nice one!", "I'm at the tables, come and join me.", "Good luck!", "Let's play a hand later.", "👍",
};
constexpr std::array botRepliesInThai{
    "ฮ่าๆ เยี่ยมเลย!", "อยู่ที่โต๊ะอยู่ มาเล่นด้วยกันสิ", "โชคดีนะ", "เดี๋ยวมาเล่นด้วยกันสักตานะ", "👍",
};

bool readsThai(const Player& player)
{
    return Profiles::regionOf(player) == thailand;
}

// A key that was never set reads as an empty list, so callers need not test for it first.
std::vector<Uid> uidsOf(const Player& player, const QString& key)
{
    std::vector<Uid> uids;
    for (const QJsonValue uid : player.extras[key].toArray())
        uids.push_back(uid.toInteger());
    return uids;
}

bool holds(const Player& player, const QString& key, Uid uid)
{
    const auto uids = uidsOf(player, key);
    return std::ranges::find(uids, uid) != uids.end();
}

// Keeps each uid once and in order of arrival, which get_stranger.app relies on to offer the
// earliest request first.
void addUid(Player& player, const QString& key, Uid uid)
{
    if (holds(player, key, uid))
        return;
    QJsonArray uids = player.extras[key].toArray();
    uids.append(uid);
    // toArray() returned a copy, so the list has to be written back.
    player.extras[key] = uids;
}

// Builds the list anew without the uid. An absent uid changes nothing, and an emptied list stays
// as an empty array.
void removeUid(Player& player, const QString& key, Uid uid)
{
    QJsonArray uids;
    for (const Uid held : uidsOf(player, key)) {
        if (held != uid)
            uids.append(held);
    }
    player.extras[key] = uids;
}

// "h_3" for three hours, "d_2" for two days, "m_1" for a month: never less than 1 of the unit.
QString lastSeenText(qint64 seconds)
{
    // Whole hours, rounded down but at least 1: 10 seconds and 5,400 seconds both give "h_1". A
    // time that lies in the future, after the clock was set back, gives "h_1" too.
    const qint64 hours = std::max<qint64>(1, seconds / secondsPerHour);
    if (hours < hoursPerDay)
        return "h_" + QString::number(hours);
    // 90,000 seconds are 25 hours, hence "d_1".
    const qint64 days = hours / hoursPerDay;
    if (days < daysPerMonth)
        return "d_" + QString::number(days);
    // A month counts as 30 days: 45 days give "m_1", 60 days "m_2".
    return "m_" + QString::number(days / daysPerMonth);
}

bool matchesNick(const Player& player, const QString& nick)
{
    return nick.isEmpty() || player.nick.contains(nick, Qt::CaseInsensitive);
}

// At a table first, then in the lobby, then away; by nick within each.
void sortByPresence(std::vector<Player*>& players)
{
    const auto rank = [](const Player* player) { return player->table ? 0 : player->isOnline() ? 1 : 2; };
    std::ranges::stable_sort(players, [&](const Player* a, const Player* b) {
        // Nicks compare by character code, so capitals come before small letters: "Zoe" stands
        // before "adam".
        return std::pair(rank(a), a->nick) < std::pair(rank(b), b->nick);
    });
}

} // namespace

Friends::Friends(Server& server) : m_server(server)
{
    answerLists();
    answerRequests();
    answerChat();
    answerFollow();
    // Stamps the time both at sign-in and when the connection drops. A session that ends without a
    // drop being reported thus still leaves the time of its sign-in.
    const auto seen = [this](Player& player) {
        player.extras["lastSeen"] = m_server.clock.wallTime().toSecsSinceEpoch();
        m_server.accounts.saveSoon();
    };
    server.hall.dropped.listen(this, seen);
    // The handler holds a copy of seen, as the local one is gone once the constructor returns.
    server.module<SignIn>().replying.listen(this, [seen](Player& player, QJsonObject&) { seen(player); });
}

// Describes one player as another sees them. The viewer matters only for "isapply", which is 1
// when the viewer has already asked the shown player for friendship and has had no answer.
QJsonObject Friends::record(const Player& shown, const Player& viewer) const
{
    QJsonObject record{{"uid", shown.uid},
                       {"fid", shown.fid},
                       {"nick", shown.nick},
                       {"sex", shown.sex},
                       {"vipvalid", int(shown.isVip())},
                       {"viplevel", shown.vipLevel},
                       {"isapply", int(holds(shown, asks, viewer.uid))}};
    // Somebody who dropped and whose place is still kept is away all the same.
    if (!shown.isOnline()) {
        // Somebody who was never stamped counts as last seen at registration.
        const qint64 since = shown.extras["lastSeen"].toInteger(shown.registeredAt);
        record["state"] = Offline;
        record["login"] = lastSeenText(m_server.clock.wallTime().toSecsSinceEpoch() - since);
    } else if (const Table* table = shown.table) {
        record["state"] = AtTable;
        // The table's id is what FRIEND_ENTER_ROOM has to name again in order to follow this
        // player.
        record["tid"] = table->id();
        record["gameid"] = table->room().gameId;
        record["subgameid"] = table->room().subGameId;
        record["level"] = table->room().level;
    } else {
        record["state"] = InLobby;
    }
    return record;
}

std::vector<Uid> Friends::askedBy(const Player& player)
{
    return uidsOf(player, asks);
}

// Reads the player's own copy of the chat, oldest line first. A partner without a chat gives an
// empty result, as each missing key reads as an empty value.
std::vector<std::pair<Uid, QString>> Friends::chatWith(const Player& player, Uid partner)
{
    std::vector<std::pair<Uid, QString>> lines;
    for (const QJsonValue line : player.extras[chats].toObject()[QString::number(partner)].toArray())
        lines.emplace_back(line["uid"].toInteger(), line["content"].toString());
    return lines;
}

// A request may leave out its uid, but one that is given must be the uid of the signed-in player.
// An empty optional does not equal it, so a uid that yields no number fails.
bool Friends::speaksForItself(const Request& request)
{
    const auto uid = request.query.integer("uid");
    return !request.query.has("uid") || uid == request.player.uid;
}

// "isapply" is dropped for friends and for incoming requests, and kept for people the viewer might
// still ask.
QJsonArray Friends::records(const std::vector<Player*>& players, const Player& viewer, bool withApply) const
{
    QJsonArray list;
    for (const Player* player : players) {
        QJsonObject entry = record(*player, viewer);
        if (!withApply)
            entry.remove("isapply");
        list.append(entry);
    }
    return list;
}

// Uids whose account is not found are passed over, so the list can be shorter than the set. The
// pointers are meant for use at once, within the handler.
std::vector<Player*> Friends::friendsOf(const Player& player, const QString& nick) const
{
    std::vector<Player*> found;
    for (const Uid uid : player.friends) {
        if (Player* friendOf = m_server.accounts.find(uid); friendOf && matchesNick(*friendOf, nick))
            found.push_back(friendOf);
    }
    sortByPresence(found);
    return found;
}

void Friends::answerLists()
{
    Hall& hall = m_server.hall;
    hall.onAction("get_friend.app", [this](const Request& request) {
        if (!speaksForItself(request))
            return request.fail("Not yours");
        // The nick filters before the count, so "total" is the number of matches and not of all
        // friends.
        const auto found = friendsOf(request.player, request.query.value("nick"));
        if (found.empty())
            return request.replyWhole({{"status", NothingToShow}});
        request.replyWhole(
            {{"status", Listed}, {"total", int(found.size())}, {"user", records(found, request.player, false)}});
    });
    hall.onAction("get_recent_play_list.app", [this](const Request& request) {
        if (!speaksForItself(request))
            return request.fail("Not yours");
        const Player& self = request.player;
        std::vector<Player*> found;
        for (const Uid uid : recentlyMet(self)) {
            Player* met = m_server.accounts.find(uid);
            if (met && !self.friends.contains(uid) && matchesNick(*met, request.query.value("nick")))
                found.push_back(met);
        }
        if (found.empty())
            return request.replyWhole({{"status", NothingToShow}});
        request.replyWhole({{"status", Listed}, {"count", int(found.size())}, {"req", records(found, self, true)}});
    });
    hall.onAction("get_stranger.app", [this](const Request& request) {
        if (!speaksForItself(request))
            return request.fail("Not yours");
        const Player& self = request.player;
        // Whoever waits for an answer first, then the people who are here, then the bots.
        std::vector<Player*> candidates;
        // Takes nulls, the player, friends and repeats without harm, so the loops below can offer
        // everybody they meet. Somebody who asked and is online is offered twice but listed once,
        // in the earlier place. Once the limit is reached, nobody further is added.
        const auto consider = [&](Player* player) {
            if (player && player != &self && !self.friends.contains(player->uid) &&
                std::ranges::find(candidates, player) == candidates.end() && int(candidates.size()) < recommended)
                candidates.push_back(player);
        };
        for (const Uid uid : askedBy(self))
            consider(m_server.accounts.find(uid));
        for (Player* person : m_server.accounts.people()) {
            if (person->isOnline())
                consider(person);
        }
        for (Player* bot : m_server.accounts.bots())
            consider(bot);

        // A missing count means a full page, and others are held between 1 and pageSize, so the
        // page is never empty by its size alone.
        const int count = int(std::clamp<qint64>(request.query.integer("count").value_or(pageSize), 1, pageSize));
        // "idx" numbers pages from 0, not entries. With 25 candidates and a count of 10, idx 2
        // starts at 20 and shows the last 5, while idx 3 starts at 30 and has nothing to show.
        const qint64 first = request.query.integer("idx").value_or(0) * count;
        // Also covers an empty list, where 0 >= 0 holds, and keeps the iterators below in range.
        if (first < 0 || first >= qint64(candidates.size()))
            return request.replyWhole({{"status", NothingToShow}});
        const std::vector<Player*> page(candidates.begin() + first,
                                        candidates.begin() + std::min<qint64>(first + count, candidates.size()));
        request.replyWhole({{"status", Listed},
                            {"total", int(candidates.size())},
                            {"count", int(page.size())},
                            {"online", records(page, self, true)}});
    });
    hall.onAction("search_stranger.app", [this](const Request& request) {
        if (!speaksForItself(request))
            return request.fail("Not yours");
        const Player* found = m_server.accounts.find(request.query.integer("suid").value_or(0));
        if (!found || found == &request.player)
            return request.replyWhole({{"status", NothingToShow}});
        // The found player's fields stand at the top level of the reply next to "status", not in a
        // list as elsewhere.
        QJsonObject reply = record(*found, request.player);
        reply["status"] = Listed;
        reply["isfriend"] = int(request.player.friends.contains(found->uid));
        request.replyWhole(reply);
    });
    hall.onAction("get_add_friend_req_list.app", [this](const Request& request) {
        if (!speaksForItself(request))
            return request.fail("Not yours");
        std::vector<Player*> waiting;
        // Only the unseen requests, so the list is empty after add_friend_rsp.app, though
        // get_stranger.app goes on offering the askers. An empty list is still answered as Listed,
        // with a total of 0.
        for (const Uid uid : uidsOf(request.player, unseenAsks)) {
            if (Player* asker = m_server.accounts.find(uid))
                waiting.push_back(asker);
        }
        request.replyWhole(
            {{"status", Listed}, {"total", int(waiting.size())}, {"req", records(waiting, request.player, false)}});
    });
}

void Friends::answerRequests()
{
    Hall& hall = m_server.hall;
    hall.onAction("add_friend_req.app", [this](const Request& request) {
        if (!speaksForItself(request))
            return request.fail("Not yours");
        // The target is sent as "fid" but looked up as a uid.
        request.replyWhole({{"status", ask(request.player, request.query.integer("fid").value_or(0))}});
    });
    // Only the lobby's count of new requests: the requests themselves wait for an answer.
    hall.onAction("add_friend_rsp.app", [this](const Request& request) {
        if (!speaksForItself(request))
            return request.fail("Not yours");
        request.player.extras[unseenAsks] = QJsonArray();
        m_server.accounts.saveSoon();
        request.replyWhole({{"status", Listed}});
    });
    hall.onAction("del_friend.app", [this](const Request& request) {
        if (!speaksForItself(request))
            return request.fail("Not yours");
        Player* other = m_server.accounts.find(request.query.integer("fid").value_or(0));
        if (!other || !request.player.friends.contains(other->uid))
            return request.replyWhole({{"status", NotFriends}});
        // Ends the friendship for both sides. The success is reported with the same Added that a
        // request gets.
        unfriend(request.player, *other);
        request.replyWhole({{"status", Added}});
    });
}

// Asks for a friendship, or concludes one that the other side has already asked for. The tests
// that can refuse for free come first and the fee last, so a refused request costs nothing.
Friends::AddStatus Friends::ask(Player& sender, Uid target)
{
    Player* asked = m_server.accounts.find(target);
    if (!asked || asked == &sender)
        return NoSuchPlayer;
    // Looking at one side is enough, because befriend() and unfriend() always change both sets.
    if (sender.friends.contains(target))
        return FriendsAlready;
    if (int(sender.friends.size()) >= friendLimit)
        return OwnListFull;
    if (int(asked->friends.size()) >= friendLimit)
        return TheirListFull;
    // The request stands already, and has been paid for.
    if (holds(*asked, asks, sender.uid))
        return Added;
    // Nothing after the charge may refuse, or the sender would have paid for nothing.
    if (!m_server.accounts.charge(sender, Table::friendRequestFee))
        return TooFewChips;

    // The other side has asked before, so this request counts as the yes: A asks B, later B asks
    // A, and they are friends at once. Each has then paid the fee for their own request.
    if (holds(sender, asks, target)) {
        befriend(sender, *asked);
    } else {
        addUid(*asked, asks, sender.uid);
        addUid(*asked, unseenAsks, sender.uid);
        asked->send(hallBroadcast(HallEvent::FriendRequest, {{"req", record(sender, *asked)}}));
        if (asked->isBot) {
            // The person is kept by uid and looked up after the wait. By then the request may have
            // been settled otherwise or the person's list may be full, so both are tested again;
            // if either test fails, the bot does nothing.
            answerLater([this, asked, uid = sender.uid] {
                Player* requester = m_server.accounts.find(uid);
                if (!requester || !holds(*asked, asks, uid) || int(requester->friends.size()) >= friendLimit)
                    return;
                befriend(*asked, *requester);
                write(*asked, *requester,
                      readsThai(*requester) ? m_server.random.pick(botGreetingsInThai)
                                            : m_server.random.pick(botGreetings));
            });
        }
    }
    // Covers the fee and the new request; befriend() has already asked for a save of its own.
    m_server.accounts.saveSoon();
    return Added;
}

// The loop runs twice with the roles swapped, so each gains the other and loses any request from
// the other, in whichever direction it was made. The sets of two friends must always agree, as
// other methods test only one of them.
void Friends::befriend(Player& one, Player& other)
{
    for (auto [self, partner] : {std::pair(&one, &other), std::pair(&other, &one)}) {
        self->friends.insert(partner->uid);
        removeUid(*self, asks, partner->uid);
        removeUid(*self, unseenAsks, partner->uid);
    }
    m_server.accounts.saveSoon();
}

// The chat is left as it is on both sides, so the old lines are there again if the two become
// friends anew.
void Friends::unfriend(Player& one, Player& other)
{
    one.friends.erase(other.uid);
    other.friends.erase(one.uid);
    m_server.accounts.saveSoon();
}

// Draws the wait at random between the two bounds, separately for each answer.
void Friends::answerLater(Callback answer)
{
    m_server.clock.after(this, m_server.random.between(botThinksFrom, botThinksTo), std::move(answer));
}

void Friends::answerChat()
{
    Hall& hall = m_server.hall;
    hall.onAction("mail.getChartFlist", [](const Request& request) {
        QJsonArray uids;
        for (const Uid uid : uidsOf(request.player, unread))
            uids.append(uid);
        request.reply(uids);
    });
    hall.onAction("mail.getChartList", [this](const Request& request) {
        const Uid partner = request.query.integer("touid").value_or(0);
        QJsonArray lines;
        // Each line is encoded as JSON text of its own, so the reply is an array of strings that
        // the client has to decode once more.
        for (const auto& [uid, content] : chatWith(request.player, partner))
            lines.append(QString::fromUtf8(Json(QJsonObject{{"uid", uid}, {"content", content}}).encode()));
        // Opening the chat is what marks it as read.
        removeUid(request.player, unread, partner);
        m_server.accounts.saveSoon();
        request.reply(lines);
    });
    hall.onAction("mail.chart", [this](const Request& request) {
        Player* partner = m_server.accounts.find(request.query.integer("touid").value_or(0));
        if (!partner || !request.player.friends.contains(partner->uid))
            return request.refuse(NotYourFriend, "You can only chat with friends.");
        const QString content = request.query.value("content");
        // Blanks are trimmed only for the test: a line of blanks is refused, but one with blanks
        // around its words is stored and sent with them.
        if (content.trimmed().isEmpty() || utf8Length(content) > longestLine)
            return request.refuse(BadLine, "A line holds 1 to 200 characters.");
        write(request.player, *partner, content);
        request.reply(QJsonObject{{"uid", request.player.uid}, {"touid", partner->uid}, {"content", content}});
        if (partner->isBot) {
            // Each line sets off its own answer, so three quick lines bring three replies. The
            // friendship is tested again after the wait, and a bot that was removed meanwhile
            // stays silent. write() starts no answers itself, so a bot's line cannot set off
            // another.
            answerLater([this, partner, uid = request.player.uid] {
                if (Player* writer = m_server.accounts.find(uid); writer && partner->friends.contains(uid))
                    write(*partner, *writer,
                          readsThai(*writer) ? m_server.random.pick(botRepliesInThai)
                                             : m_server.random.pick(botReplies));
            });
        }
    });
    hall.onAction("mail.delFriendMsg", [this](const Request& request) {
        const QString partner = QString::number(request.query.integer("touid").value_or(0));
        QJsonObject held = request.player.extras[chats].toObject();
        held.remove(partner);
        // Only this player's copy goes; the partner keeps theirs, because write() stores one for
        // each.
        request.player.extras[chats] = held;
        removeUid(request.player, unread, partner.toLongLong());
        m_server.accounts.saveSoon();
        request.reply();
    });
}

// Stores the line for both and notifies the partner. It tests neither friendship nor length, which
// is up to the callers.
void Friends::write(Player& writer, Player& partner, const QString& content)
{
    const QJsonObject line{{"uid", writer.uid}, {"content", content}};
    for (auto [self, other] : {std::pair(&writer, &partner), std::pair(&partner, &writer)}) {
        QJsonObject held = self->extras[chats].toObject();
        const QString key = QString::number(other->uid);
        QJsonArray lines = held[key].toArray();
        lines.append(line);
        // Each copy is shortened by itself, from the oldest line. The two can differ in length,
        // since either player may have deleted theirs.
        while (lines.size() > keptLines)
            lines.removeFirst();
        held[key] = lines;
        self->extras[chats] = held;
    }
    // Only the receiver gets the mark, and several unread lines from one writer still leave a
    // single uid.
    addUid(partner, unread, writer.uid);
    partner.send(hallBroadcast(HallEvent::FriendChat, {{"ext", line}}));
    m_server.accounts.saveSoon();
}

void Friends::answerFollow()
{
    m_server.hall.onCommand(CMD::FRIEND_ENTER_ROOM, [this](Player& player, const Packet& packet) {
        const auto request = packet.read<PrivateConfig_pb::JoinFirend>();
        // A packet that cannot be read is dropped without an answer.
        if (!request)
            return;
        // Without a friend named, the table of an invitation.
        if (request->has_fid()) {
            // The table named must be the one where the friend sits now. If the list showed table
            // 12 and the friend has since moved to 15, the request for 12 is turned away rather
            // than leading to a table without the friend. An unknown player, a stranger and a
            // friend at no table get the same answer.
            const Player* followed = m_server.accounts.find(request->fid());
            if (!followed || !player.friends.contains(followed->uid) || !followed->table ||
                followed->table->id() != request->tid())
                return Rooms::turnAway(player, PrivateConfig_pb::ROOM_NOT_EXIST);
        }
        m_server.rooms.enterTable(player, request->tid());
    });
}

} // namespace quorvel::server
