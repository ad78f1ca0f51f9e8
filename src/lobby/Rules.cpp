/*
 * Turns the lobby's server replies into typed values and holds the small decisions made from them.
 * The decodeReply functions read a whole reply, code included, while the decode functions read its
 * data. An empty optional means that the reply could not be read, which is kept apart from a
 * readable refusal. The friend record combines chats and requests into the one flag that its point
 * follows.
 */
#include "lobby/Rules.h"

#include "net/DataProcessMgrBase.h"
#include "routes/Read.h"

namespace quorvel::lobby {
namespace {

constexpr int pointsProp = 2;
constexpr int cardExchange = 2;
constexpr int wildCard = 3;

} // namespace

// The offer opens the day only when first is exactly 1 and the player has not just registered;
// otherwise the calendar does.
DayStart dayStart(int first, bool registered)
{
    return first == 1 && !registered ? DayStart::Offer : DayStart::Calendar;
}

void FriendNews::chatList(const std::optional<std::vector<Uid>>& unread)
{
    if (unread)
        talks = *unread;
    // Worked out afresh, so this can also clear the flag: an empty list with no requests waiting
    // turns it off.
    shown = (unread && !unread->empty()) || !requests.empty();
}

void FriendNews::requestList(const FriendRequestList& list)
{
    // A reply that says there are none leaves the earlier requests and the flag untouched.
    if (list.none)
        return;
    requests = list.requests;
    // Only ever lights the flag; a total of 0 doesn't clear what a chat has lit.
    if (list.counted)
        shown = true;
}

std::optional<UnreadChats> UnreadChats::decodeReply(const Json& reply)
{
    if (!reply.isObject())
        return std::nullopt;
    if (reply["code"].intOr(0) != 200)
        return UnreadChats{.refused = true};
    UnreadChats chats;
    for (const Json& uid : reply["data"].items()) {
        // Stops at the limit, counting only the uids that could be read; unreadable ones are
        // skipped without failing the reply.
        if (chats.uids.size() == most)
            break;
        if (const auto id = uidOf(uid))
            chats.uids.push_back(*id);
    }
    return chats;
}

std::optional<FriendRequestList> FriendRequestList::decodeReply(const Json& reply)
{
    if (!reply.isObject())
        return std::nullopt;
    if (reply["status"].intOr(0) == 1)
        return FriendRequestList{.none = true};
    // The flag comes from the total, not from the records read: a total of 3 counts even if no
    // record decodes.
    FriendRequestList list{.counted = reply["total"].isSet() && reply["total"].integerOr(0) != 0};
    for (const Json& request : reply["req"].items()) {
        if (list.requests.size() == most)
            break;
        if (auto record = FriendRecord::decode(request))
            list.requests.push_back(std::move(*record));
    }
    return list;
}

std::optional<NoviceReply> NoviceReply::decodeReply(const Json& reply)
{
    if (!reply.isObject())
        return std::nullopt;
    // Checked before the general test for success, which would otherwise turn this code into a
    // plain empty reply.
    if (reply["code"].intOr(0) == notNoviceCode)
        return NoviceReply{.notNovice = true};
    if (!isOk(reply))
        return NoviceReply{};
    const auto list = NoviceList::decode(reply["data"]);
    if (!list)
        return std::nullopt;
    return NoviceReply{.list = *list};
}

std::optional<ActivityCount> ActivityCount::decode(const Json& data)
{
    const auto count = data["count"].integer();
    if (!count)
        return std::nullopt;
    return ActivityCount{*count};
}

std::optional<FeedbackNews> FeedbackNews::decode(const Json& data)
{
    return FeedbackNews{data["new"].intOr(0) == 1};
}

std::optional<CalendarCheck> CalendarCheck::decode(const Json& data)
{
    return CalendarCheck{isSwitchOn(data["haveAward"])};
}

std::optional<ReliefLine> ReliefLine::decodeReply(const Json& reply)
{
    if (!reply.isObject())
        return std::nullopt;
    // A refusal gives a line without an amount, not an unreadable reply.
    if (reply["code"].intOr(0) != 200)
        return ReliefLine{};
    return ReliefLine{amountOf(reply["data"]["goldLower"])};
}

std::optional<OfferReply> OfferReply::decodeReply(const Json& reply)
{
    if (!reply.isObject())
        return std::nullopt;
    return OfferReply{Offer::decode(reply["data"])};
}

std::optional<BindReward> BindReward::decode(const Json& data)
{
    constexpr int accepted = 200;
    if (!data.isObject())
        return std::nullopt;
    // Another code is an answer too: nothing was paid.
    if (data["code"].intOr(0) != accepted)
        return BindReward{};
    auto reward = InviteReward::decode(data);
    // An accepted reply must carry a readable reward; one without it counts as unreadable rather
    // than as unpaid.
    if (!reward)
        return std::nullopt;
    return BindReward{std::move(*reward)};
}

std::optional<ActivityList> ActivityList::decode(const Json& data)
{
    return ActivityList{Activity::listOf(data)};
}

void FriendNews::talk(Uid uid)
{
    talks.push_back(uid);
    shown = true;
}

void FriendNews::request(const FriendRecord& request)
{
    requests.push_back(request);
    shown = true;
}

// Hands over both lists and leaves them empty, but doesn't touch the flag.
std::pair<std::vector<Uid>, std::vector<FriendRecord>> FriendNews::take()
{
    return {std::exchange(talks, {}), std::exchange(requests, {})};
}

// Medal 1 becomes "A", medal 2 "B" and so on, the letters that the number font draws as medals;
// other places keep their text.
QString placeText(const QString& rankId)
{
    if (const auto medal = medalOf(rankId))
        return QString(QChar(u'A' + *medal - 1));
    return rankId;
}

std::optional<qint64> giftPoints(const RegAward& gift)
{
    std::optional<qint64> points;
    for (const GiftItem& item : gift)
        if (item.prop_id == pointsProp)
            points = item.prop_num;
    return points;
}

int variantOfDraw(int draw)
{
    // Even draws give 2 and odd ones 3: a draw of 4 gives 2, a draw of 7 gives 3.
    return draw % 2 == 0 ? cardExchange : wildCard;
}

bool isSwitchOn(const Json& value)
{
    // Accepts true or the number 1. Another number, such as 2, is off, and so is a missing value.
    if (value.value().isBool())
        return value.value().toBool();
    return value.integerOr(0) == 1;
}

} // namespace quorvel::lobby
