// The daily features: the seven-day and monthly sign-in, the SVIP daily award, tasks counted from the hands really
// played, the newcomer tasks and quiz, the activities with the top-up, the profit rebate and the invitations.
//
// Everything is kept with the account, per day where it is daily. Every reward is paid here, once: a claim of what
// was paid already, or of what is not reached, is refused and pays nothing.
#pragma once

#include "base/Lifetime.h"
#include "server/Player.h"

#include <QDate>
#include <QJsonArray>

namespace quorvel::server {

class Server;
struct Request;
struct Room;
struct HandOutcome;

class Engagement : public Lifetime {
public:
    explicit Engagement(Server& server);

    // A newcomer's first days, counted from 0 on the day of registration.
    static constexpr int trainDays = 3;
    static constexpr int notNovice = 1001;
    static constexpr int pointsCap = 1005;

    // The server's day: the date of its wall clock, which tests move on.
    QDate today() const;
    void advanceDays(int days = 1) { m_dayOffset += days; }
    int daysSinceRegistration(const Player& player) const;
    bool isNewcomer(const Player& player) const { return daysSinceRegistration(player) < trainDays; }

    // Counts a credited purchase towards the top-up activity of this month; the shop calls it for each order it
    // credits.
    void addTopUp(Player& player, qint64 amount);

private:
    void answerSevenDays();
    void answerMonth();
    void answerSvip();
    void answerTasks();
    void answerNovice();
    void answerQuiz();
    void answerActivities();
    void answerRebate();
    void answerInvitations();
    void count(Player& player, const Room& room, const HandOutcome& outcome);
    // What the player reads comes in the language of the district they signed in from.
    static bool inThai(const Player& player);
    static QString say(const Player& player, const QString& english, const QString& thai)
    {
        return inThai(player) ? thai : english;
    }
    // " chips" or " points", as an amount is followed in the player's language.
    static QString unitWord(const Player& player, bool chips);

    // Chips from the house and points; the player hears of it by hall event 3.
    void credit(Player& player, Chips chips, qint64 points = 0);
    QJsonObject state(const Player& player, const QString& key) const;
    void keep(Player& player, const QString& key, const QJsonObject& value);
    // Today's record of a daily key, begun afresh on a new day.
    QJsonObject daily(Player& player, const QString& key);
    QString dayText(int daysAgo = 0) const { return today().addDays(-daysAgo).toString(Qt::ISODate); }

    // The seven-day run: today's place in it and whether today's reward is taken.
    std::pair<int, bool> sevenDayPlace(const Player& player) const;
    QJsonObject monthConfig(const Player& player) const;
    QJsonArray milestoneTexts(const Player& player, int days) const;
    QJsonObject monthState(Player& player);
    Chips svipReward(int level) const;
    Chips svipPayable(Player& player);
    QJsonArray taskList(Player& player);
    QJsonArray noviceList(Player& player);
    // Today's questions, in Thai or in English.
    QJsonArray quizOfToday(bool thai) const;
    QJsonObject chargeActivity(Player& player);
    QJsonObject topUpState(Player& player);
    QJsonObject rebateState(Player& player);
    qint64 rebatePeriodEnd() const;
    QJsonObject invitation(Player& player);
    int invitedCount(const Player& player) const;

    Server& m_server;
    int m_dayOffset = 0;
};

} // namespace quorvel::server
