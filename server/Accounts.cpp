/*
 * Keeps all players in one map, with pointers to them in two lists sorted by uid, one for people
 * and one for bots. At construction the people are read from the file and the bots are made anew.
 * Chips move through transfer(), and a change in a person's balance calls a hook that notes it,
 * tells the client and asks for a save. Opening balances are paid out of the house, also while
 * loading, so that all purses together stay at 0. Only people are written to the file, after a
 * short delay and once more at destruction.
 */
#include "server/Accounts.h"

#include "server/Population.h"
#include "server/Portrait.h"
#include "server/Statistics.h"

#include <QDebug>
#include <QDir>
#include <QFileInfo>
#include <QJsonArray>
#include <QJsonDocument>
#include <QSaveFile>

namespace quorvel::server {
namespace {

constexpr Uid firstPersonUid = 10'000'001;
constexpr Uid firstBotUid = 20'000'000;
constexpr int botCount = 120;
constexpr int startingProps = 3;
constexpr Millis saveDelay = 2s;

QJsonObject record(const Player& player)
{
    QJsonArray friends;
    for (const Uid uid : player.friends)
        friends.append(uid);
    return {{"uid", player.uid},
            {"money", player.money()},
            {"nick", player.nick},
            {"sex", player.sex},
            {"sign", player.sign},
            {"score", player.score},
            {"vipLevel", player.vipLevel},
            {"vipUntil", player.vipUntil},
            {"vipExpired", int(player.vipExpired)},
            {"svipLevel", player.svipLevel},
            {"freeProps", player.freeProps},
            {"winTimes", player.winTimes},
            {"playTimes", player.playTimes},
            {"friends", friends},
            {"extras", player.extras},
            {"loginType", player.loginType},
            {"identity", QString::fromLatin1(player.identity)},
            {"token", QString::fromLatin1(player.token)},
            {"registeredAt", player.registeredAt},
            {"bannedUntil", player.bannedUntil}};
}

// Leaves the money out: load() grants it afterwards, so that it is taken from the house. A missing
// field falls back to a default, as sex does to 1.
void restore(Player& player, const Json& record)
{
    player.nick = record["nick"].text();
    player.sex = record["sex"].intOr(1);
    player.sign = record["sign"].text();
    player.score = record["score"].integerOr(0);
    player.vipLevel = record["vipLevel"].intOr(0);
    player.vipUntil = record["vipUntil"].integerOr(0);
    player.vipExpired = record["vipExpired"].intOr(0) != 0;
    player.svipLevel = record["svipLevel"].intOr(0);
    player.freeProps = record["freeProps"].intOr(0);
    player.winTimes = record["winTimes"].intOr(0);
    player.playTimes = record["playTimes"].intOr(0);
    for (const Json& uid : record["friends"].items())
        player.friends.insert(uid.integerOr(0));
    player.extras = record["extras"].value().toObject();
    player.loginType = record["loginType"].intOr(0);
    player.identity = record["identity"].text().toLatin1();
    player.token = record["token"].text().toLatin1();
    player.registeredAt = record["registeredAt"].integerOr(0);
    player.bannedUntil = record["bannedUntil"].integerOr(0);
}

} // namespace

Accounts::Accounts(Clock& clock, QString file, QString faceBase, quint64 seed)
    : m_clock(clock), m_file(std::move(file)), m_faceBase(std::move(faceBase)), m_random(seed)
{
    load();
    for (int i = 0; i < botCount; ++i)
        addBot();
}

Accounts::~Accounts()
{
    save();
}

// Searches by halves, which needs both lists in rising order of uid. open(), load() and addBot()
// keep to that, as each appends a higher id than the last.
Player* Accounts::find(Uid uid) const
{
    for (const auto* group : {&m_people, &m_bots}) {
        if (const auto found = std::ranges::lower_bound(*group, uid, {}, &Player::uid);
            found != group->end() && (*found)->uid == uid)
            return *found;
    }
    return nullptr;
}

std::vector<Player*> Accounts::everybody() const
{
    std::vector<Player*> all = m_people;
    std::ranges::copy(m_bots, std::back_inserter(all));
    return all;
}

Player& Accounts::open(const QByteArray& identity, int loginType)
{
    // The new id follows the last person's: after 10,000,001 comes 10,000,002, whose nick as a
    // guest is "Guest0002".
    Player& player = add(m_people.empty() ? firstPersonUid : m_people.back()->uid + 1, false);
    player.identity = identity;
    player.loginType = loginType;
    player.nick = (loginType == 0 ? "Guest" : "Player") + QString::number(player.uid).right(4);
    player.fid = m_faceBase + portraitName(player.uid, player.sex);
    player.freeProps = startingProps;
    player.registeredAt = m_clock.wallTime().toSecsSinceEpoch();
    grant(player, startingChips);
    return player;
}

Player& Accounts::idleBot(Chips least, Chips most)
{
    std::vector<Player*> idle;
    std::ranges::copy_if(m_bots, std::back_inserter(idle), [](const Player* bot) { return !bot->table; });
    Player& bot = idle.empty() ? addBot() : *m_random.pick(idle);
    // With a range of 5,000 to 20,000, a bot holding 8,000 keeps it and one holding 900 is given a
    // new sum. If most is below least, least serves for both ends.
    if (bot.money() < least || bot.money() > most)
        setMoney(bot, m_random.between(least, std::max(least, most)));
    return bot;
}

bool Accounts::transfer(Purse& from, Purse& to, Chips amount)
{
    if (amount < 0 || (&from != &m_house && from.m_money < amount))
        return false;
    from.m_money -= amount;
    to.m_money += amount;
    // Both purses are settled before either hook runs, so a hook sees the final balances. A
    // transfer of 0 succeeds without calling one.
    for (const Purse* purse : {&from, &to}) {
        if (amount > 0 && purse->m_changed)
            purse->m_changed();
    }
    return true;
}

void Accounts::setMoney(Player& player, Chips money)
{
    if (money >= player.money())
        grant(player, money - player.money());
    else
        charge(player, player.money() - money);
}

void Accounts::saveSoon()
{
    // A running timer is not restarted, so a steady stream of changes cannot put the save off;
    // what changes during the 2 seconds is written together.
    if (!m_file.isEmpty() && !m_saving.active())
        m_saving = m_clock.after(this, saveDelay, [this] { save(); });
}

Player& Accounts::add(Uid uid, bool isBot)
{
    // The nodes of a std::map never move, so the pointers in the lists and the reference in the
    // hook stay valid as more players are added. The uid must be higher than the last in its list,
    // since it goes to the end.
    Player& player = m_players[uid];
    player.uid = uid;
    player.isBot = isBot;
    (isBot ? m_bots : m_people).push_back(&player);
    // Bots get no hook, so their chips move without a broadcast or a save.
    if (!isBot) {
        player.m_changed = [this, &player] {
            noteBalance(player);
            player.send(hallBroadcast(HallEvent::BalanceChanged));
            saveSoon();
        };
    }
    return player;
}

Player& Accounts::addBot()
{
    // The same people on every start, whatever the seed: a friend among them is there again tomorrow.
    const int index = int(m_bots.size());
    Random random(index);
    // Each index has its own band of 7,919 ids, so the ids differ and rise: bot 0 lies within
    // 20,000,000 to 20,007,918, bot 1 within 20,007,919 to 20,015,837.
    Player& bot = add(firstBotUid + index * 7919 + random.between(0, 7918), true);
    grant(bot, inventPerson(bot, index, random));
    bot.fid = m_faceBase + portraitName(bot.uid, bot.sex);
    return bot;
}

void Accounts::load()
{
    QFile file(m_file);
    if (m_file.isEmpty() || !file.open(QFile::ReadOnly))
        return;
    const auto saved = Json::parse(file.readAll());
    if (!saved) {
        qInfo() << "Cannot read the accounts in" << m_file << "- setting the file aside";
        file.rename(m_file + ".damaged");
        return;
    }
    for (const Json& record : (*saved)["accounts"].items()) {
        const Uid uid = record["uid"].integerOr(0);
        // Skips an id that is missing, repeated or out of order, which would break the search in
        // find(), and one in the bots' range.
        if (uid <= (m_people.empty() ? 0 : m_people.back()->uid) || uid >= firstBotUid)
            continue;
        Player& player = add(uid, false);
        restore(player, record);
        player.fid = m_faceBase + portraitName(uid, player.sex);
        grant(player, record["money"].integerOr(0));
    }
}

void Accounts::save()
{
    m_saving.cancel();
    if (m_file.isEmpty())
        return;
    QJsonArray accounts;
    for (const Player* player : m_people)
        accounts.append(record(*player));
    QFileInfo(m_file).dir().mkpath(".");
    // QSaveFile writes to a temporary file and puts it in place at commit(), so a failed write
    // leaves the previous file as it was.
    QSaveFile file(m_file);
    if (!file.open(QFile::WriteOnly) || file.write(QJsonDocument(QJsonObject{{"accounts", accounts}}).toJson()) < 0 ||
        !file.commit())
        qInfo() << "Cannot save the accounts in" << m_file << file.errorString();
}

} // namespace quorvel::server
