/*
 * Keeps a player's records as one JSON object in the account's extras and reads them back for the
 * profile. Settled hands update the week's net winnings, the best single win, the largest balance
 * and the best cards per game. Absent members read as zero or empty, so a new account needs no
 * setting up. For bots the reading side mixes in or substitutes figures computed from the id,
 * without storing them.
 */
#include "server/Statistics.h"

#include <QJsonArray>

namespace quorvel::server {
namespace {

const QString key = "hands";

// Year and ISO week, so that the week's winnings start again on Monday.
int weekOf(const QDateTime& now)
{
    // weekNumber also writes the year that the ISO week belongs to, which can differ from the
    // calendar year: Monday 30 December 2024 lies in week 1 of 2025 and gives 202501.
    int year = 0;
    const int week = now.date().weekNumber(&year);
    return year * 100 + week;
}

QString handKey(HandGame game)
{
    return game == HandGame::ThreeCard ? "threeCard" : "holdem";
}

QJsonArray numbers(const auto& values)
{
    QJsonArray array;
    for (const auto value : values)
        array.append(value);
    return array;
}

std::vector<int> strengthOf(const QJsonObject& hand)
{
    std::vector<int> strength;
    for (const QJsonValue value : hand["strength"].toArray())
        strength.push_back(value.toInt());
    return strength;
}

std::vector<Card> cardsOf(const QJsonObject& records, HandGame game)
{
    std::vector<Card> cards;
    for (const QJsonValue value : records[handKey(game)].toObject()["cards"].toArray())
        cards.emplace_back(value.toInteger());
    return cards;
}

} // namespace

void addToRecords(Player& player, const HandOutcome& outcome, const QDateTime& now)
{
    QJsonObject records = player.extras[key].toObject();
    const int week = weekOf(now);
    // Winnings stored under another week count as 0. With 5000 kept from last week, a first loss
    // of 200 this week leaves -200, not 4800.
    const Chips weekWin = records["week"].toInt() == week ? records["weekWin"].toInteger() : 0;
    records["week"] = week;
    records["weekWin"] = weekWin + outcome.net;
    records["roundWinMax"] = std::max(records["roundWinMax"].toInteger(), outcome.net);
    records["maxChips"] = std::max(records["maxChips"].toInteger(), outcome.balance);
    if (outcome.hand && outcome.game != HandGame::Other) {
        const QString name = handKey(outcome.game);
        // Vectors compare item by item, so {2, 14} beats {2, 13, 12}. An equal hand keeps the
        // cards already stored, and the first hand of a game is stored whatever its strength.
        if (!records.contains(name) || outcome.hand->strength > strengthOf(records[name].toObject())) {
            std::vector<int> bytes;
            for (const Card card : outcome.hand->cards)
                bytes.push_back(card.byte());
            records[name] = QJsonObject{{"cards", numbers(bytes)}, {"strength", numbers(outcome.hand->strength)}};
        }
    }
    // The object worked on is a copy, so nothing is kept until it is written back.
    player.extras[key] = records;
}

void noteBalance(Player& player)
{
    QJsonObject records = player.extras[key].toObject();
    if (player.money() <= records["maxChips"].toInteger())
        return;
    records["maxChips"] = player.money();
    player.extras[key] = records;
}

HandRecords recordsOf(const Player& player, const QDateTime& now)
{
    const QJsonObject records = player.extras[key].toObject();
    HandRecords result;
    result.weekWin = weeklyWinnings(player, now);
    result.roundWinMax = records["roundWinMax"].toInteger();
    // The present balance may have grown since the last note, so it is counted here as well.
    result.maxChips = std::max(records["maxChips"].toInteger(), player.money());
    result.maxCards = cardsOf(records, HandGame::ThreeCard);
    result.texasMaxCards = cardsOf(records, HandGame::Holdem);
    if (player.isBot) {
        // For a bot with id 100 this is at least (11 + 4) * 2500 = 37,500.
        result.roundWinMax = std::max(result.roundWinMax, Chips(player.uid % 89 + 4) * 2500);
        result.maxChips = std::max(result.maxChips, player.money() + Chips(player.uid % 173) * 10'000);
    }
    return result;
}

Chips weeklyWinnings(const Player& player, const QDateTime& now)
{
    if (player.isBot)
        return (player.uid * 7919 % 997 + 3) * 9700 * (1 + player.uid % 5);
    const QJsonObject records = player.extras[key].toObject();
    return records["week"].toInt() == weekOf(now) ? records["weekWin"].toInteger() : 0;
}

QString winPercent(const Player& player)
{
    // Widened before the multiplication so that it cannot overflow an int. The division cuts off:
    // 2 wins in 3 hands show as 66%, and no hands as 0%.
    const int percent = player.playTimes > 0 ? int(qint64(player.winTimes) * 100 / player.playTimes) : 0;
    return QString::number(percent) + "%";
}

} // namespace quorvel::server
