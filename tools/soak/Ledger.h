// What the server did with money, request by request, read as an auditor would: every request of a person that changed
// what they hold, every payment report that credited an order, and the payments that the store approved.
#pragma once

#include "server/Server.h"

#include <map>
#include <set>

namespace quorvel {

class Ledger {
public:
    // The action of a request, and what identifies the request.
    struct Asked {
        QString action;
        QByteArray request;
    };

    // Listens to the server from now on, until the ledger ends.
    explicit Ledger(server::Server& server);
    ~Ledger();
    Ledger(const Ledger&) = delete;
    Ledger& operator=(const Ledger&) = delete;

    // The store, a carrier or a wallet has taken the buyer's money; the server is owed a credit.
    void approved() { ++m_approved; }
    // Whether this packet asks for money, a claim or a fee: the controls that send one are those the soak taps.
    static bool asksForMoney(const Packet& packet);
    // The packets so far that asked for money.
    int moneyAsked() const { return m_moneyAsked; }

    // An order, claim or attachment paid twice, a transfer or exchange made twice, a fee charged twice.
    int doubled() const { return int(m_doubles.size()); }
    // Each of them: who, what and when.
    const QStringList& doubles() const { return m_doubles; }
    // Payments approved that no report credited.
    int lost() const { return std::max(0, m_approved - int(m_credits.size())); }
    // The chips that have appeared or vanished so far; 0 at every moment when chips only move from purse to purse.
    Chips astray() const { return m_astray; }
    // Checks the chips of the house, the players and the tables against each other now.
    void count() { m_astray = std::max(m_astray, qAbs(m_server.chipsAstray())); }
    // Requests that changed what somebody holds, and orders credited.
    int carriedOut() const { return m_carriedOut; }
    int credited() const { return int(m_credits.size()); }
    // How many of each kind were carried out.
    const std::map<QString, int>& byAction() const { return m_byAction; }

private:
    // What a person holds that money buys or pays.
    struct Holdings {
        Chips chips = 0;
        qint64 points = 0;
        int horns = 0;
        int renameCards = 0;
        int vipLevel = 0;
        qint64 vipUntil = 0;
        int svipLevel = 0;
        qsizetype orders = 0;
        bool operator==(const Holdings&) const = default;
    };
    static Holdings holdingsOf(const server::Player& player);
    void auditMail(const server::Player& player, const Asked& asked, bool changed);
    void onPacket(server::Player& player, const Packet& packet, const Callback& handle);
    void onPost(const Query& form, const Callback& handle);

    server::Server& m_server;
    int m_approved = 0;
    QStringList m_doubles;
    int m_carriedOut = 0;
    Chips m_astray = 0;
    int m_moneyAsked = 0;
    std::map<QString, int> m_byAction;
    // How often each order was credited.
    std::map<QString, int> m_credits;
    // Each request that changed what its sender holds, by sender, request and moment: the same request twice at one
    // moment is one tap carried out twice.
    std::set<std::tuple<Uid, QByteArray, qint64>> m_moments;
    // Each claim or fee carried out, by sender, request and day: it is paid once.
    std::set<std::tuple<Uid, QString, QByteArray, QDate>> m_claims;
    // Each letter whose attachment was paid, by its reader: whichever request claims it, it is paid once.
    std::set<std::pair<Uid, int>> m_lettersPaid;
    size_t m_mailPayments = 0;
};

} // namespace quorvel
