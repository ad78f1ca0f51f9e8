#include "lobby/Rules.h"

namespace quorvel::lobby {
namespace {

constexpr int pointsProp = 2;
constexpr int cardExchange = 2;
constexpr int wildCard = 3;

} // namespace

DayStart dayStart(int first, bool registered)
{
    return first == 1 && !registered ? DayStart::Offer : DayStart::Calendar;
}

void FriendNews::chatList(const std::optional<std::vector<Uid>>& unread)
{
    if (unread)
        talks = *unread;
    shown = (unread && !unread->empty()) || !requests.empty();
}

void FriendNews::requestList(const Json& reply)
{
    if (reply["status"].intOr(0) == 1)
        return;
    requests = reply["req"].items();
    if (reply["total"].isSet() && reply["total"].integerOr(0) != 0)
        shown = true;
}

void FriendNews::talk(Uid uid)
{
    talks.push_back(uid);
    shown = true;
}

void FriendNews::request(const Json& request)
{
    requests.push_back(request);
    shown = true;
}

std::pair<std::vector<Uid>, std::vector<Json>> FriendNews::take()
{
    return {std::exchange(talks, {}), std::exchange(requests, {})};
}

QString placeText(const QString& rankId)
{
    if (const auto medal = medalOf(rankId))
        return QString(QChar(u'A' + *medal - 1));
    return rankId;
}

std::optional<qint64> giftPoints(const Json& gift)
{
    std::optional<qint64> points;
    for (const Json& item : gift.items())
        if (item["prop_id"].intOr(0) == pointsProp)
            points = item["prop_num"].integerOr(0);
    return points;
}

int variantOfDraw(int draw)
{
    return draw % 2 == 0 ? cardExchange : wildCard;
}

bool isSwitchOn(const Json& value)
{
    if (value.value().isBool())
        return value.value().toBool();
    return value.integerOr(0) == 1;
}

} // namespace quorvel::lobby
