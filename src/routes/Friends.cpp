/*
 * Decodes the leaderboards from protobuf, and the friend lists, friend requests and chat history
 * from JSON. Rows and records are read by one decoder each, which the page, list and search
 * decoders share, so a limit set there holds for all of them. A number outside its range mostly
 * becomes 0 rather than the nearest limit, since it selects a text or a badge. The functions keep
 * no state.
 */
#include "routes/Friends.h"

#include "routes/Read.h"
#include "wire/rank.pb.h"

#include <algorithm>
#include <limits>

namespace quorvel {

std::optional<RankRow> RankRow::decode(const Message& row)
{
    // A uid of -5 becomes 0, and `num` is held to the limit on both sides because a loss is
    // negative. Levels are not clamped: a VIP level of 7 becomes 0, not 3.
    return RankRow{.uid = std::max<qint64>(row.uid(), 0),
                   .num = std::clamp<qint64>(row.num(), -mostChips, mostChips),
                   .rank_id = textOf(row.rank_id(), bound::figure),
                   .nick = textOf(row.nick(), bound::nick),
                   .fid = textOf(row.fid(), bound::address),
                   .viplevel = row.level() >= 0 && row.level() <= topVipLevel ? row.level() : 0,
                   .svip = row.svip() >= 0 && row.svip() <= topSvipLevel ? row.svip() : 0};
}

namespace {

// A template, so that the type of the repeated field need not be named. Each list has its own cap
// of `RankPage::mostRows`.
template <class Rows>
std::vector<RankRow> rowsOf(const Rows& rows)
{
    std::vector<RankRow> read;
    for (const rank_pb::uinfo& row : rows) {
        if (read.size() == size_t(RankPage::mostRows))
            break;
        if (const auto place = RankRow::decode(row))
            read.push_back(*place);
    }
    return read;
}

// Protobuf returns a default message for an unset field, so without `has` a player with no place
// would get a blank row with uid 0.
std::optional<RankRow> ownOf(bool has, const rank_pb::uinfo& row)
{
    return has ? RankRow::decode(row) : std::nullopt;
}

} // namespace

std::optional<RankPage> RankPage::decode(const Message& list)
{
    return RankPage{rowsOf(list.rank()), ownOf(list.has_user(), list.user())};
}

std::optional<HallRanks> HallRanks::decode(const Message& ranks)
{
    // Index 0 is wealth and index 1 the week's winnings, in both arrays; their order must stay the
    // same.
    return HallRanks{
        {rowsOf(ranks.wealth()), rowsOf(ranks.winchips())},
        {ownOf(ranks.has_wealthuser(), ranks.wealthuser()), ownOf(ranks.has_winchipsuser(), ranks.winchipsuser())}};
}

std::optional<RankRules> RankRules::decode(const Message& config)
{
    // `longestPeriod` is 31,622,400 seconds; a time of 31,622,401 becomes 0 instead of being cut
    // to the limit.
    RankRules rules{.winchipsrule = textOf(config.winchipsrule(), bound::page),
                    .wealthrule = textOf(config.wealthrule(), bound::page),
                    .time = config.time() > 0 && config.time() <= longestPeriod ? config.time() : 0};
    for (const qint64 prize : config.reward()) {
        if (rules.reward.size() == size_t(prizedPlaces))
            break;
        // An unusable prize is stored as 0, not skipped, because the index is the place: the third
        // prize must stay at index 2.
        rules.reward.push_back(chipsIn(prize).value_or(0));
    }
    return rules;
}

std::optional<int> medalOf(const QString& rankId)
{
    bool isNumber = false;
    // "2" gives 2; "4" is out of range, and "500+" fails to convert.
    const int place = rankId.toInt(&isNumber);
    if (isNumber && place >= 1 && place <= 3)
        return place;
    return std::nullopt;
}

std::optional<FriendRecord> FriendRecord::decode(const Json& record)
{
    const auto uid = uidOf(record["uid"]);
    if (!uid)
        return std::nullopt;
    // A value out of its range is none, so that it never picks a text, a table or a badge.
    const auto small = [&record](const char* key) {
        // A missing value reads as 0 too, so a `state` of -1 or none makes `where()` answer
        // Offline.
        return intIn(record[key], 0, std::numeric_limits<int>::max()).value_or(0);
    };
    return FriendRecord{
        .uid = *uid,
        .fid = textOf(record["fid"], longestAddress),
        .nick = textOf(record["nick"], longestNick),
        .vipvalid = record["vipvalid"].intOr(0) == 1,
        .viplevel = small("viplevel"),
        .state = small("state"),
        .login = textOf(record["login"], longestNick),
        .tid = small("tid"),
        .gameid = small("gameid"),
        .subgameid = small("subgameid"),
        .level = small("level"),
        .isapply = record["isapply"].intOr(0) == 1,
        .isfriend = record["isfriend"].intOr(0) == 1,
    };
}

FriendList FriendList::of(const Json& reply, const QString& key)
{
    FriendList list;
    list.status = reply["status"].intOr(0);
    // Returns before the players are read, leaving `total` at 0. A missing status reads as 0 and
    // goes on.
    if (list.status == 1)
        return list;
    for (const Json& item : reply[key].items()) {
        if (auto record = FriendRecord::decode(item))
            list.players.push_back(std::move(*record));
    }
    // Without a usable total, the players that decoded are counted: three entries, one lacking a
    // uid, give 2.
    list.total = intIn(reply["total"], 0, std::numeric_limits<int>::max()).value_or(int(list.players.size()));
    return list;
}

std::optional<FoundPlayer> FoundPlayer::decodeReply(const Json& reply)
{
    if (!reply.isObject())
        return std::nullopt;
    // A value with no player in it says that the search was answered but found nobody, unlike the
    // empty result above.
    if (reply["status"].intOr(0) == 1)
        return FoundPlayer{};
    // The record's fields lie in the reply itself, not under a key.
    return FoundPlayer{FriendRecord::decode(reply)};
}

std::optional<FriendStatusReply> FriendStatusReply::decodeReply(const Json& reply)
{
    const auto status = intIn(reply["status"], std::numeric_limits<int>::min(), std::numeric_limits<int>::max());
    if (!status)
        return std::nullopt;
    return FriendStatusReply{*status};
}

std::optional<AddFriendStatus> addFriendStatusOf(int status)
{
    // The cast relies on the enumerators running from 0 to 6 without a gap; 7 gives nothing.
    if (status < int(AddFriendStatus::Success) || status > int(AddFriendStatus::None))
        return std::nullopt;
    return AddFriendStatus(status);
}

std::optional<AddFriendStatus> addFriendStatusOf(const Json& reply)
{
    const auto status = reply["status"].integer();
    // Checked before the cast, so that a number too large for the enum is never converted.
    if (!status || *status < int(AddFriendStatus::Success) || *status > int(AddFriendStatus::None))
        return std::nullopt;
    return AddFriendStatus(*status);
}

std::optional<TalkLine> TalkLine::decode(const Json& line)
{
    const Json content = line["content"];
    // A number is accepted as a text as well, so a content of 42 becomes the line "42".
    if (!content.isText() && !content.isNumber())
        return std::nullopt;
    return TalkLine{.uid = uidOf(line["uid"]).value_or(0), .content = textOf(content, longest)};
}

std::optional<TalkHistory> TalkHistory::decode(const Json& data)
{
    if (!data.isArray())
        return std::nullopt;
    TalkHistory history;
    std::vector<TalkLine>& lines = history.lines;
    for (const Json& entry : data.items()) {
        // Each entry is a string that holds JSON, so it needs a parse of its own; a failed one
        // costs only that line.
        const auto line = Json::parse(entry.text().toUtf8());
        if (!line || !line->isObject())
            continue;
        if (auto decoded = TalkLine::decode(*line))
            lines.push_back(std::move(*decoded));
    }
    return history;
}

} // namespace quorvel
