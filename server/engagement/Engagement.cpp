/*
 * Keeps the records behind the daily and monthly rewards and pays them out. The constructor hooks
 * the handlers into the hall; each reads a JSON record from the player's extras, decides, writes
 * it back with keep() and pays through credit(). state() hands out a copy, so a change that is not
 * kept is lost. Days and periods are derived from today(), and most records renew themselves when
 * they are next read, not by a timer.
 */
#include "server/engagement/Engagement.h"

#include "server/Exchange.h"
#include "server/Profiles.h"
#include "server/Request.h"
#include "server/Server.h"
#include "server/SignIn.h"
#include "wire/signcfg.pb.h"

namespace quorvel::server {
namespace {

constexpr int refused = 1;
constexpr int thailand = 4;
constexpr int cardDays = 7;
// Indexed by day - 1. The number of entries is tied to cardDays, which also limits the index when
// a run grows longer than the card.
constexpr Chips sevenDayChips[cardDays] = {1'000, 2'000, 3'000, 5'000, 8'000, 10'000, 20'000};
constexpr int svipLevels = 10;
// The points of a newcomer's second and seventh sign-in of the month.
constexpr qint64 newcomerPoints[] = {0, 0, 50, 0, 0, 0, 0, 150};
// Days in a row, and what reaching them gives: picture 1 chips, 2 points, and the amount.
const std::map<int, std::vector<std::pair<int, qint64>>> milestones{
    {3, {{1, 5'000}}}, {7, {{1, 20'000}, {2, 100}}}, {15, {{1, 80'000}, {2, 300}}}};

QStringList split(const QString& days)
{
    // Splitting an empty string in Qt gives one empty entry, which would count as a day already
    // signed.
    return days.isEmpty() ? QStringList() : days.split(',');
}

} // namespace

Engagement::Engagement(Server& server) : m_server(server)
{
    // The handlers and listeners set up from here on capture `this`, so this object has to live as
    // long as they can be called.
    m_server.handSettled.listen(
        this, [this](Player& player, const Room& room, const HandOutcome& outcome) { count(player, room, outcome); });
    // The client counts the newcomer's days as this server does.
    m_server.module<SignIn>().replying.listen(this, [this](Player& player, QJsonObject& data) {
        data["registerdays"] = daysSinceRegistration(player);
        data["traindays"] = trainDays;
    });
    answerSevenDays();
    answerMonth();
    answerSvip();
    answerTasks();
    answerNovice();
    answerQuiz();
    answerActivities();
    answerRebate();
    answerInvitations();
}

bool Engagement::inThai(const Player& player)
{
    return Profiles::regionOf(player) == thailand;
}

QString Engagement::unitWord(const Player& player, bool chips)
{
    return chips ? say(player, " chips", " ชิป") : say(player, " points", " แต้ม");
}

// A milestone's rewards as the calendar reads them: "picture-amount-unit", the unit in the player's language.
QJsonArray Engagement::milestoneTexts(const Player& player, int days) const
{
    QJsonArray texts;
    // at() throws for a number of days that is no milestone. Both callers pass keys taken from the
    // map.
    for (const auto& [picture, amount] : milestones.at(days))
        texts.append(QString("%1-%2-%3").arg(picture).arg(amount).arg(unitWord(player, picture == 1)));
    return texts;
}

QDate Engagement::today() const
{
    // The offset moves the calendar for everything that takes its date from here: months, weeks
    // and the days since registration shift together.
    return m_server.clock.wallTime().date().addDays(m_dayOffset);
}

int Engagement::daysSinceRegistration(const Player& player) const
{
    const QDate registered = QDateTime::fromSecsSinceEpoch(player.registeredAt).date();
    // Counts calendar days, not spans of 24 hours: someone who registered at 23:50 is at day 1 ten
    // minutes later. A registration date ahead of today counts as 0.
    return int(std::max<qint64>(0, registered.daysTo(today())));
}

// The common way out for rewards. Either amount may be 0, and with both at 0 it merely schedules a
// save. Callers record the claim first; nothing here checks whether a reward is due.
void Engagement::credit(Player& player, Chips chips, qint64 points)
{
    // Through the points ledger, so that the points history shows the reward.
    if (points > 0)
        addPoints(player, points, inThai(player) ? QString::fromUtf8("รางวัลกิจกรรม") : QString("Daily rewards"),
                  m_server.clock.wallTime());
    // The balance broadcast is sent from here just for points without chips; with chips, grant()
    // is called instead.
    if (chips > 0)
        m_server.accounts.grant(player, chips);
    else if (points > 0)
        player.send(hallBroadcast(HallEvent::BalanceChanged));
    m_server.accounts.saveSoon();
}

QJsonObject Engagement::state(const Player& player, const QString& key) const
{
    // A missing record comes back empty, and its fields read as 0, false or empty text. The
    // handlers rely on this for a player's first visit.
    return player.extras[key].toObject();
}

void Engagement::keep(Player& player, const QString& key, const QJsonObject& value)
{
    player.extras[key] = value;
    m_server.accounts.saveSoon();
}

// A record that lasts one day. Flags such as "taken" need no reset, because the whole record is
// replaced at the first read of a new day.
QJsonObject Engagement::daily(Player& player, const QString& key)
{
    QJsonObject record = state(player, key);
    if (record["day"].toString() != dayText()) {
        record = {{"day", dayText()}};
        // Fixed at the day's first read and kept at once, so later changes in the number of
        // friends can be measured against it.
        if (key == "tasks")
            record["friendsAtStart"] = int(player.friends.size());
        keep(player, key, record);
    }
    return record;
}

// The seven-day card.

std::pair<int, bool> Engagement::sevenDayPlace(const Player& player) const
{
    // Gives the day of the run and whether it is already taken. With a run of 3, signed today
    // gives {3, true}, signed yesterday {4, false}, and a longer gap {1, false}.
    const QJsonObject sign = state(player, "sign7");
    const QString last = sign["last"].toString();
    const int run = sign["run"].toInt();
    if (last == dayText())
        return {run, true};
    if (last == dayText(1))
        return {run + 1, false};
    return {1, false};
}

void Engagement::answerSevenDays()
{
    Hall& hall = m_server.hall;
    hall.onAction("user.signList", [this](const Request& request) {
        const auto [days, taken] = sevenDayPlace(request.player);
        signcfg_pb::Signcfg card;
        card.set_days(days);
        card.set_receive(taken ? 1 : 0);
        for (int day = 1; day <= cardDays; ++day) {
            auto& cell = *card.add_signlist();
            cell.set_day(say(request.player, "Day %1", "วันที่ %1").arg(day).toStdString());
            cell.set_gold(int(sevenDayChips[day - 1]));
            cell.set_img(QString("day%1.png").arg(day).toStdString());
        }
        request.reply(card);
    });
    hall.onAction("user.signReward", [this](const Request& request) {
        Player& player = request.player;
        const auto [days, taken] = sevenDayPlace(player);
        signcfg_pb::Signresult result;
        // A second request on the same day still gets a reply, with no gold set and nothing paid.
        if (!taken) {
            // The run goes on past the card: on day 9 the index stays at 6 and the reward at
            // 20,000.
            const Chips gold = sevenDayChips[std::min(days, cardDays) - 1];
            keep(player, "sign7", {{"last", dayText()}, {"run", days}});
            credit(player, gold);
            result.set_gold(int(gold));
        }
        request.reply(result);
    });
}

// The monthly calendar.

QJsonObject Engagement::monthConfig(const Player& player) const
{
    QJsonObject cells;
    for (int day = 1; day <= today().daysInMonth(); ++day) {
        // The five pictures repeat, so day 6 shows the first again. The reward climbs by 500 a
        // cell, from 2,500 on day 1 to 17,500 on day 31.
        QJsonObject cell{{"img", QString("month%1.png").arg((day - 1) % 5 + 1)}, {"reward", 2'000 + 500 * day}};
        // Every fifth cell carries a step: day 15 gives 3, day 16 gives 0.
        cell["svip"] = day % 5 == 0 ? day / 5 : 0;
        // The size test keeps the index inside the table, which ends at day 7.
        if (day < int(std::size(newcomerPoints)) && newcomerPoints[day] > 0 && isNewcomer(player))
            cell["newuser"] = newcomerPoints[day];
        cells[QString::number(day)] = cell;
    }
    QJsonObject continued;
    for (const auto& [days, rewards] : milestones)
        continued[QString::number(days)] = milestoneTexts(player, days);
    return {{"signaward", cells}, {"continueaward", continued}};
}

// This month's record: the days signed, the run of days in a row, and the last milestone taken.
QJsonObject Engagement::monthState(Player& player)
{
    // Works on a copy and does not keep it. Looking at the calendar therefore writes nothing; the
    // renewed month is stored with the next sign-in.
    QJsonObject month = state(player, "month");
    const QString thisMonth = today().toString("yyyy-MM");
    if (month["month"].toString() != thisMonth) {
        month["month"] = thisMonth;
        // The days start anew with the month, but the run does not: signing in on the 30th, the
        // 31st and the 1st makes a run of 3 with one day in the list.
        month["days"] = QString();
    }
    // A run broken by a day without a sign-in starts again, and its milestones with it.
    const QString last = month["last"].toString();
    // A player who has never signed in has an empty "last" and lands here too, with a run of 0.
    if (last != dayText() && last != dayText(1)) {
        month["continue"] = 0;
        month["continueAward"] = 0;
    }
    return month;
}

void Engagement::answerMonth()
{
    Hall& hall = m_server.hall;
    hall.onAction("monthsign.getConf", [this](const Request& request) {
        const QJsonObject month = monthState(request.player);
        QJsonObject data = monthConfig(request.player);
        data["signdata"] = QJsonObject{{"continueAward", month["continueAward"].toInt()},
                                       {"continue", month["continue"].toInt()},
                                       {"days", month["days"].toString()},
                                       {"sequence", int(split(month["days"].toString()).size())}};
        data["today"] = today().day();
        request.reply(data);
    });
    hall.onAction("monthsign.checkAward", [this](const Request& request) {
        request.reply(QJsonObject{{"haveAward", monthState(request.player)["last"].toString() != dayText()}});
    });
    hall.onAction("monthsign.signin", [this](const Request& request) {
        Player& player = request.player;
        QJsonObject month = monthState(player);
        if (month["last"].toString() == dayText())
            return request.refuse(refused, say(player, "You have signed in today already.", "วันนี้คุณเช็กอินแล้ว"));
        QStringList days = split(month["days"].toString());
        days.append(QString::number(today().day()));
        // The number of sign-ins this month, which picks the cell below. A first sign-in on the
        // 12th is thus paid as cell 1, 2,500 chips, and not as cell 12.
        const int sequence = int(days.size());
        const int run = month["continue"].toInt() + 1;
        month["days"] = days.join(',');
        month["continue"] = run;
        month["last"] = dayText();
        const QJsonObject cell = monthConfig(player)["signaward"].toObject()[QString::number(sequence)].toObject();
        const Chips gold = cell["reward"].toInteger();
        const qint64 points = cell["newuser"].toInteger();
        QJsonObject data{{"goldaward", gold},
                         {"pointCard", points},
                         {"signdata", QJsonObject{{"days", month["days"]}, {"continue", run}}}};
        Chips milestoneChips = 0;
        qint64 milestonePoints = 0;
        // A milestone pays when the run hits it exactly, and "continueAward" keeps it from paying
        // twice in the same run. After 15 days there is nothing more until the run breaks and
        // starts over.
        if (const auto reached = milestones.find(run);
            reached != milestones.end() && month["continueAward"].toInt() < run) {
            month["continueAward"] = run;
            for (const auto& [picture, amount] : reached->second)
                (picture == 1 ? milestoneChips : milestonePoints) += amount;
            data["continueInfo"] = QJsonObject{{"continueday", run}, {"reward", milestoneTexts(player, run)}};
        }
        keep(player, "month", month);
        // One payment for both parts. A newcomer whose seventh sign-in of the month is also day 7
        // of the run gets 5,500 + 20,000 chips and 150 + 100 points.
        credit(player, gold + milestoneChips, points + milestonePoints);
        request.reply(data);
    });
}

// The SVIP daily award.

Chips Engagement::svipReward(int level) const
{
    // Grows with the square of the level: 45,000 at level 3, 500,000 at level 10.
    return level <= 0 ? 0 : 5'000 * level * level;
}

Chips Engagement::svipPayable(Player& player)
{
    // A level above 10 is paid as level 10, the last one that the list shows. Both the check and
    // the claim ask here, so 0 means either no level or already taken today.
    return daily(player, "svip")["taken"].toBool() ? 0 : svipReward(std::min(player.svipLevel, svipLevels));
}

void Engagement::answerSvip()
{
    Hall& hall = m_server.hall;
    hall.onAction("svip.checkAward", [this](const Request& request) {
        request.reply(QJsonObject{{"haveAward", svipPayable(request.player) > 0}});
    });
    hall.onAction("svip.getDailyAward", [this](const Request& request) {
        QJsonObject config;
        for (int level = 1; level <= svipLevels; ++level)
            config[QString::number(level)] =
                QJsonObject{{"reward", svipReward(level)}, {"img", QString("svip%1.png").arg(level)}};
        request.reply(QJsonObject{
            {"userdata", QJsonObject{{"level", request.player.svipLevel}, {"payable", svipPayable(request.player)}}},
            {"config", config}});
    });
    hall.onAction("svip.receiveAward", [this](const Request& request) {
        Player& player = request.player;
        // Read before "taken" is set, since the same question gives 0 afterwards.
        const Chips payable = svipPayable(player);
        if (payable > 0) {
            QJsonObject record = daily(player, "svip");
            record["taken"] = true;
            keep(player, "svip", record);
            credit(player, payable);
        }
        // Nothing is left for today whichever way it went; "nowreceived" tells a payment from a
        // repeated request, which gets 0.
        request.reply(QJsonObject{{"payable", 0}, {"nowreceived", payable}});
    });
}

} // namespace quorvel::server
