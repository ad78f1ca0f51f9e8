/*
 * Stateless functions that turn a tab choice, a nick, a place or a number of seconds into what the
 * leaderboard sends or shows.
 */
#include "features/rank/RankRules.h"

#include "base/Utf8.h"
#include "wire/Commands.h"

namespace quorvel {
namespace {

constexpr int longestWholeNick = 10;
constexpr int shownOfALongNick = 12;
constexpr int beyondTheRanked = 501;
constexpr qint64 secondsADay = 86400;
constexpr qint64 secondsAnHour = 3600;
constexpr qint64 secondsAMinute = 60;

} // namespace

RankList rankListOf(Ranking ranking, Scope scope)
{
    const bool friends = scope == Scope::Friends;
    if (ranking == Ranking::WeeklyProfit)
        return friends ? RankList{CMD::CLIENT_TOP_WIN_FRIEND, "rank.winchipsFriend"}
                       : RankList{CMD::CLIENT_TOP_WIN, "rank.winchips"};
    return friends ? RankList{CMD::CLIENT_TOP_WEALTH_FRIEND, "rank.wealthFriend"}
                   : RankList{CMD::CLIENT_TOP_WEALTH, "rank.wealth"};
}

QString rowNick(const QString& nick)
{
    // Isolated as every shortened name is, so that a direction control in it never turns the dots around.
    if (utf8Length(nick) <= longestWholeNick)
        return isolated(nick);
    // The dots are added outside the isolated part, so the direction of the nick's own letters
    // cannot move them.
    return isolated(subUTF8String(nick, 1, shownOfALongNick)) + "...";
}

int sharePlace(const std::optional<RankRow>& own)
{
    bool isNumber = false;
    // A missing entry and a rank_id that is no whole number both end at 501, and so does a number
    // below 1: "12" gives 12, while "0" and "500+" give 501.
    const int place = own ? own->rank_id.toInt(&isNumber) : 0;
    return isNumber && place >= 1 ? place : beyondTheRanked;
}

QString countdownText(const QString& prefix, const QString& day, qint64 secondsLeft)
{
    const qint64 left = std::max<qint64>(secondsLeft, 0);
    const auto twoDigits = [](qint64 value) { return QString::number(value).rightJustified(2, u'0'); };
    // Each remainder is taken before the division: 273906 seconds are 3 days with 14706 left, then
    // 4 hours, 5 minutes and 6 seconds.
    return prefix + QString::number(left / secondsADay) + day + u' ' + twoDigits(left % secondsADay / secondsAnHour) +
           u':' + twoDigits(left % secondsAnHour / secondsAMinute) + u':' + twoDigits(left % secondsAMinute);
}

} // namespace quorvel
