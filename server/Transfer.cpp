/*
 * Lets a player give chips to another, list past gifts and ask how much may still be sent today.
 * Each completed gift is written to the ledger in memory and to an array in the giver's extras.
 * The log and the daily limit both read that array, so trimming it must never drop a record of the
 * current day.
 */
#include "server/Transfer.h"

#include "server/Server.h"
#include "server/Svip.h"

#include <QJsonArray>
#include <QRegularExpression>

namespace quorvel::server {
namespace {

constexpr const char* sent = "transfers";
constexpr qsizetype keptRecords = 100;
constexpr qsizetype listedRecords = 50;

// Digits only: no sign, no fraction, no blank, and within 64 bits.
std::optional<qint64> wholeNumber(const QString& text)
{
    // Eighteen digits stay below the 64-bit limit of about 9.2e18, so the conversion cannot
    // overflow.
    static const QRegularExpression digits("^[0-9]{1,18}$");
    if (!digits.match(text).hasMatch())
        return std::nullopt;
    return text.toLongLong();
}

} // namespace

Transfers::Transfers(Server& server) : m_server(server)
{
    server.hall.onAction("pay.goldBusiness", [this](const Request& request) { transfer(request); });
    server.hall.onAction("pay.goldBusinessLog", [](const Request& request) {
        const QJsonArray records = request.player.extras[sent].toArray();
        QJsonArray newestFirst;
        // Records are appended, so the walk starts at the end: of 60 records it returns indexes 59
        // down to 10.
        for (qsizetype i = records.size() - 1; i >= 0 && newestFirst.size() < listedRecords; --i)
            newestFirst.append(records[i]);
        request.reply(newestFirst);
    });
    server.hall.onAction("svip.transferlimit", [this](const Request& request) {
        request.reply(QJsonObject{{"transferlimit", leftToday(request.player)}});
    });
}

Chips Transfers::sentToday(const Player& player) const
{
    // Must be the same day format that transfer() writes; a new day then starts from 0 without any
    // reset.
    const QString today = m_server.clock.wallTime().date().toString("yyyyMMdd");
    Chips total = 0;
    for (const QJsonValue record : player.extras[sent].toArray()) {
        if (record["d"].toString() == today)
            total += record["num"].toInteger();
    }
    return total;
}

Chips Transfers::leftToday(const Player& player) const
{
    // With a limit of 1,000 and 1,200 already sent, this gives 0 and not -200.
    return std::max<Chips>(Svip::transferLimit(player) - sentToday(player), 0);
}

void Transfers::transfer(const Request& request)
{
    Player& from = request.player;
    if (from.svipLevel < Svip::transferLevel)
        return request.refuse(svipTooLow);
    const auto uid = wholeNumber(request.query.value("touid"));
    // An unreadable id becomes a null pointer, so it is refused like an unknown one.
    Player* to = uid ? m_server.accounts.find(*uid) : nullptr;
    if (!to || to == &from || to->isBot)
        return request.refuse(badTarget);
    const auto amount = wholeNumber(request.query.value("num"));
    // "0" passes the digit check, so it is refused here.
    if (!amount || *amount <= 0)
        return request.refuse(badAmount);
    if (*amount > from.money())
        return request.refuse(notEnoughChips);
    if (*amount > leftToday(from))
        return request.refuse(overLimit);
    if (!m_server.accounts.transfer(from, *to, *amount))
        return request.refuse(notEnoughChips);

    // One clock reading serves the ledger and the record, so their times agree.
    const QDateTime now = m_server.clock.wallTime();
    m_ledger.push_back({from.uid, to->uid, *amount, now});
    QJsonArray records = from.extras[sent].toArray();
    records.append(QJsonObject{{"d", now.date().toString("yyyyMMdd")},
                               {"t", now.time().toString("HHmmss")},
                               {"num", *amount},
                               {"touid", to->uid},
                               {"timeStamp", now.toSecsSinceEpoch()}});
    // Today's records stay, for the day's limit.
    while (records.size() > keptRecords && records.first()["d"] != records.last()["d"])
        records.removeFirst();
    // The array was changed as a separate value and has to be put back.
    from.extras[sent] = records;
    m_server.accounts.saveSoon();
    request.reply();
}

} // namespace quorvel::server
