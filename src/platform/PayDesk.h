// The desktop's store and pay channels. They take a purchase as a phone's store, carrier, card publisher or wallet
// would, report a payment to the server that took the order, and answer the game with what those answer.
#pragma once

#include "base/Clock.h"
#include "platform/Http.h"
#include "platform/NativeShell.h"

namespace quorvel {

class Settings;
class SimulatedShell;

// What the buyer does with a payment. Only the Google store can be unreachable; elsewhere that is a decline.
enum class PayAnswer { Approve, Decline, Cancel, Unreachable };

struct PayQuestion {
    // "Google Play", "App Store", "SMS", "Cash card", "LINE Pay"
    QString channel;
    QString goods;
    QString price;
};

class PayDesk : public Lifetime {
public:
    // Asks the buyer, and answers once.
    using Chooser = std::function<void(const PayQuestion&, std::function<void(PayAnswer)>)>;

    // The documented cash cards: "1111-" and a card value (50, 90, 150, 300, 500 or 1000) is good; "2222" has been
    // used, "4444" has expired; any other code is wrong.
    static int cardAnswer(const QString& code);
    static std::optional<int> cardValue(const QString& code);
    // The same answer to every purchase.
    static Chooser always(PayAnswer answer);
    // A small window of its own that asks the person at the desk.
    static Chooser askThePerson(Owner owner);

    // Every payment is reported to `web`, the web API of this run, signed with `key` over its order and amount as a
    // store signs its receipts. The receipt of an approved payment is kept in `keep` (when given) before it is sent
    // and dropped once the server has answered; one that is still kept, because the game died on the way or the
    // server could not be reached, is reported again until the server answers, this run or the next, to the web API
    // of the run that then holds it. The server credits each order once, however often it hears of it.
    PayDesk(Clock& clock, Http& http, QString web, QByteArray key, Chooser chooser, Settings* keep = nullptr);

    static constexpr Millis retryEvery = 10s;
    // Receipts approved and not yet answered by the server.
    qsizetype undelivered() const { return qsizetype(m_receipts.size()); }
    // The "sign" of a report of that order and amount (empty when it names none): hex HMAC-SHA256 under the key.
    static QString signature(const QString& order, const QString& amount, const QByteArray& key);

    // Gives the shell the store purchase and the three payments of the other channels.
    void offerOn(SimulatedShell& shell);

private:
    void purchase(const NativeCall& call);
    void payment(const NativeCall& call, const QString& channel);
    // Keeps the receipt, then posts it; `done` learns whether the server credited it.
    void report(Form form, std::function<void(bool credited)> done);
    // Posts the kept receipt of that order; `answered` gets the server's answer, or nothing when none came.
    void send(const QString& order, std::function<void(std::optional<Json> answer)> answered);
    void retrySoon();
    void retry();
    void save() const;

    struct Receipt {
        QString order;
        Form form;
        bool sending = false;
    };

    Clock& m_clock;
    QString m_web;
    QByteArray m_key;
    Chooser m_chooser;
    Http& m_http;
    Settings* m_keep;
    // Oldest first.
    std::vector<Receipt> m_receipts;
    bool m_retrying = false;
};

} // namespace quorvel
