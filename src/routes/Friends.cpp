#include "routes/Friends.h"

#include "routes/Read.h"
#include "wire/rank.pb.h"

namespace quorvel {

RankRow RankRow::of(const rank_pb::uinfo& row)
{
    return {.uid = row.uid(),
            .num = row.num(),
            .rank_id = QString::fromStdString(row.rank_id()),
            .nick = QString::fromStdString(row.nick()),
            .fid = QString::fromStdString(row.fid()),
            .viplevel = row.level(),
            .svip = row.svip()};
}

std::optional<int> medalOf(const QString& rankId)
{
    bool isNumber = false;
    const int place = rankId.toInt(&isNumber);
    if (isNumber && place >= 1 && place <= 3)
        return place;
    return std::nullopt;
}

std::optional<FriendRecord> FriendRecord::decode(const Json& record)
{
    const qint64 uid = record["uid"].integerOr(0);
    if (uid <= 0)
        return std::nullopt;
    return FriendRecord{
        .uid = uid,
        .fid = record["fid"].text(),
        .nick = record["nick"].text(),
        .vipvalid = record["vipvalid"].intOr(0) == 1,
        .viplevel = record["viplevel"].intOr(0),
        .state = record["state"].intOr(0),
        .login = record["login"].text(),
        .tid = record["tid"].intOr(0),
        .gameid = record["gameid"].intOr(0),
        .subgameid = record["subgameid"].intOr(0),
        .level = record["level"].intOr(0),
        .isapply = record["isapply"].intOr(0) == 1,
        .isfriend = record["isfriend"].intOr(0) == 1,
    };
}

FriendList FriendList::of(const Json& reply, const QString& key)
{
    FriendList list;
    list.status = reply["status"].intOr(0);
    if (list.status == 1)
        return list;
    for (const Json& item : reply[key].items()) {
        if (auto record = FriendRecord::decode(item))
            list.players.push_back(std::move(*record));
    }
    list.total = reply["total"].intOr(int(list.players.size()));
    return list;
}

std::optional<AddFriendStatus> addFriendStatusOf(const Json& reply)
{
    const auto status = reply["status"].integer();
    if (!status || *status < int(AddFriendStatus::Success) || *status > int(AddFriendStatus::None))
        return std::nullopt;
    return AddFriendStatus(*status);
}

std::optional<TalkLine> TalkLine::decode(const Json& line)
{
    const Json content = line["content"];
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
        const auto line = Json::parse(entry.text().toUtf8());
        if (!line || !line->isObject())
            continue;
        if (auto decoded = TalkLine::decode(*line))
            lines.push_back(std::move(*decoded));
    }
    return history;
}

} // namespace quorvel
