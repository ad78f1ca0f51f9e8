// Points, the second currency: where they came from page by page, and the prizes they buy, whose stock runs out.
#pragma once

#include "base/Lifetime.h"
#include "base/Types.h"

#include <QDateTime>
#include <QString>

#include <vector>

namespace quorvel::server {

class Server;
struct Player;
struct Request;

// Points move only through these, so that the history shows every change. The caller saves the account.
void addPoints(Player& player, qint64 amount, const QString& event, const QDateTime& at);

class Exchange : public Lifetime {
public:
    enum Code {
        unknownGoods = 201,
        wrongGoods = 202,
        badContact = 203,
        notEnoughPoints = 204,
        soldOut = 205,
        limitReached = 208,
    };
    enum class Tab { Chips = 1, CashCard, Phone, Other };
    // The contact a prize needs.
    enum class Needs { Nothing = 0, Phone = 1, PhoneAndAddress = 2 };

    struct Prize {
        int id;
        Tab tab;
        Needs needs;
        QString name;
        QString description;
        qint64 price;
        QString picture;
        int stock;
        // Chips that the prize pays at once, for the chips tab.
        Chips chips = 0;
        // How many a player may take in all; 0 for no limit.
        int limit = 0;
    };
    // What the server has carried out, oldest first.
    struct Entry {
        Uid uid;
        int prize;
        qint64 price;
        QDateTime at;
    };
    static constexpr int pageRows = 10;

    explicit Exchange(Server& server);

    const std::vector<Prize>& prizes() const { return m_prizes; }
    const std::vector<Entry>& ledger() const { return m_ledger; }
    // Trouble on demand: an exchange is carried out at once, and its reply goes this much later.
    void delayReplies(Millis by) { m_replyDelay = by; }

private:
    void change(const Request& request);
    void scoreLog(const Request& request) const;
    void records(const Request& request) const;

    Server& m_server;
    std::vector<Prize> m_prizes;
    std::vector<Entry> m_ledger;
    Millis m_replyDelay{0};
};

} // namespace quorvel::server
