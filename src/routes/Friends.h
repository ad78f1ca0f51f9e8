// The friends, the friend chat, the mailbox and the leaderboards.
#pragma once

#include "base/Json.h"
#include "base/Signal.h"
#include "base/Types.h"
#include "core/UserInfo.h"
#include "routes/Route.h"
#include "wire/rank.pb.h"

#include <array>
#include <deque>
#include <memory>
#include <optional>
#include <vector>

namespace quorvel {

// One place of a leaderboard, as the lobby's short lists and the leaderboards show it.
struct RankRow {
    using Message = rank_pb::uinfo;
    static constexpr int topVipLevel = 3;
    static constexpr int topSvipLevel = 10;

    Uid uid = 0;
    // The weekly winnings (a loss is below nothing) or the chips, within the most chips an amount may be either way.
    Chips num = 0;
    // Text: "500+" is a place.
    QString rank_id;
    QString nick;
    QString fid;
    int viplevel = 0;
    int svip = 0;

    bool operator==(const RankRow&) const = default;
    // A uid below nothing is none, and a level out of its range none: they pick a profile and a badge.
    static std::optional<RankRow> decode(const Message& row);
};

// A page of a leaderboard, and the player's own place when it names one.
struct RankPage {
    using Message = rank_pb::rankList;
    // Far more than a page holds: what comes beyond is left out.
    static constexpr int mostRows = 1000;

    std::vector<RankRow> rows;
    std::optional<RankRow> own;

    static std::optional<RankPage> decode(const Message& list);
};

// The rules of the two leaderboards, the weekly ranking's prizes by place and the time left of its week.
struct RankRules {
    using Message = rank_pb::config;
    // The places that win a prize: what the reply lists beyond them is left out.
    static constexpr int prizedPlaces = 10;
    // Longer than any period: a time beyond it is none.
    static constexpr qint64 longestPeriod = 366LL * 24 * 3600;

    QString winchipsrule;
    QString wealthrule;
    // Each from none to the most chips an amount may be.
    std::vector<Chips> reward;
    // Seconds until the week ends; 0 for none.
    qint64 time = 0;

    bool operator==(const RankRules&) const = default;
    static std::optional<RankRules> decode(const Message& config);
};

// The lobby's two short lists, by wealth and by the week's winnings, each with the player's own place.
struct HallRanks {
    using Message = rank_pb::hall;

    std::array<std::vector<RankRow>, 2> lists;
    std::array<std::optional<RankRow>, 2> own;

    static std::optional<HallRanks> decode(const Message& ranks);
};

// The medal of a place, or nothing past the third. The place is text, as "500+" is one.
std::optional<int> medalOf(const QString& rankId);

// A player as every list of the friend service gives them, and as the search by id answers.
struct FriendRecord {
    enum class Where { Offline, Lobby, Table };
    static constexpr qsizetype longestNick = 64;
    static constexpr qsizetype longestAddress = 1024;

    Uid uid = 0;
    // The head picture's address; one of 7 characters or fewer gives the stock head.
    QString fid;
    QString nick;
    bool vipvalid = false;
    int viplevel = 0;
    int state = 0;
    // For an offline player: a unit letter, "_" and a number ("h_3" is three hours ago).
    QString login;
    // Where a seated player sits.
    int tid = 0;
    int gameid = 0;
    int subgameid = 0;
    int level = 0;
    // The own request to this player still waits; lists of others only.
    bool isapply = false;
    // The search by id only.
    bool isfriend = false;

    Where where() const { return state == 0 ? Where::Offline : state == 1 ? Where::Lobby : Where::Table; }
    // Nothing for a record without a user id above 0.
    static std::optional<FriendRecord> decode(const Json& record);
};

// A list reply of the friend service: a `status` of 1 is the empty list, and the players are under `key`.
struct FriendList {
    std::vector<FriendRecord> players;
    // The number of players over all pages, where the reply gives one.
    int total = 0;
    // 1: the service had nobody to show.
    int status = 0;

    static FriendList of(const Json& reply, const QString& key);
};

// The three list replies, each with its players under a key of its own.
enum class FriendListKind { Friends, RecentPlayers, Strangers };

template <FriendListKind kind>
struct FriendListReply : FriendList {
    // Nothing for a reply that is not an object.
    static std::optional<FriendListReply> decodeReply(const Json& reply)
    {
        if (!reply.isObject())
            return std::nullopt;
        static const QString keys[] = {"user", "req", "online"};
        return FriendListReply{{FriendList::of(reply, keys[int(kind)])}};
    }
};

// The search by id: the player found, or nothing when no player has that id (or the record names none).
struct FoundPlayer {
    std::optional<FriendRecord> player;

    static std::optional<FoundPlayer> decodeReply(const Json& reply);
};

// A reply of the friend service read by its `status` alone: a friend request's, or a delete's (0 deleted).
struct FriendStatusReply {
    int status = 0;

    // Nothing without a whole `status`.
    static std::optional<FriendStatusReply> decodeReply(const Json& reply);
};

// The `status` of every reply to a friend request.
enum class AddFriendStatus {
    Success = 0,
    AlreadyFriends = 1,
    OwnListFull = 2,
    OtherListFull = 3,
    NotFriend = 4,
    NoChips = 5,
    None = 6,
};

// The status of a reply to a friend request; nothing for one that no screen knows.
std::optional<AddFriendStatus> addFriendStatusOf(const Json& reply);
std::optional<AddFriendStatus> addFriendStatusOf(int status);

// One line of a friend chat: who wrote it, and what.
struct TalkLine {
    static constexpr qsizetype longest = 500;

    // 0 when the line does not say.
    Uid uid = 0;
    QString content;

    // Nothing without a text; the text is cut to the longest a line may be.
    static std::optional<TalkLine> decode(const Json& line);
    bool operator==(const TalkLine&) const = default;
};

// The stored lines of a chat, in order.
struct TalkHistory {
    std::vector<TalkLine> lines;

    // Each entry is a JSON text of its own; one that is not a line is skipped. Nothing for a reply without a list.
    static std::optional<TalkHistory> decode(const Json& data);
    bool operator==(const TalkHistory&) const = default;
};

// The partner of a friend chat.
struct FriendTalkData {
    Uid uid = 0;
    QString fid;
    QString nick;
};

struct FriendData {
    // The friends whose chat has unread lines.
    std::vector<Uid> talks;
    // How many friend requests wait: the friends dialog only counts them.
    int requests = 0;
};

// What the friends' dialogs hear while they are open, each for its own lifetime.
struct FriendCalls {
    // A friend's new chat line. The open chat with that friend takes it first, then the open friend list; one that
    // neither takes (`taken` stays false) shows on the lobby's red point.
    Signal<const TalkLine&, bool&> chatLine;
    Signal<const TalkLine&, bool&> listLine;
    // A profile opened from the friend list has deleted this friend.
    Signal<Uid> friendDeleted;
};

namespace routes {
inline constexpr Route<FriendData> FriendView{"app.publicSrc.friend.FriendView"};
inline constexpr Route<FriendTalkData> FriendTalkView{"app.publicSrc.friend.FriendTalkView"};
inline constexpr Route<> EmailView{"app.publicSrc.email.EmailView"};
inline constexpr Route<> RankView{"app.publicSrc.rank.RankView"};
} // namespace routes

// The items of one claim of the mailbox that wait to be shown, in the order the reply gave them. The popups of the
// claim share it; a later claim empties it, so that only its own items show.
struct RewardChain {
    std::deque<RewardItem> items;
};

// The item to show, and the claim's chain, whose first item it is.
struct ToolRewardData {
    RewardItem config;
    std::shared_ptr<RewardChain> chain;
};

namespace routes {
inline constexpr Route<ToolRewardData> ToolReward{"app.publicSrc.email.ToolReward"};
// The rules and the rewards of the leaderboards.
inline constexpr Route<> RankHelp{"app.publicSrc.rank.RankHelp"};
} // namespace routes

} // namespace quorvel
