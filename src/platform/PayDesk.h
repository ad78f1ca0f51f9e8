// The desktop's store and pay channels. They take a purchase as a phone's store, carrier, card publisher or wallet
// would, report a payment to the server that took the order, and answer the game with what those answer.
#pragma once

#include "base/Clock.h"
#include "platform/Http.h"
#include "platform/NativeShell.h"
#include "platform/paydesk/KeptReceipts.h"

#include <deque>
#include <map>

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
    // store signs its receipts. The receipt of an approved payment is kept in the file of `keep`'s key
    // "payDeskUndelivered" (when given) before it is sent, and dropped once the server has credited its order or has
    // nothing to credit for it; one that the server refuses stays kept and is said in the log. Kept receipts are
    // reported again in rounds, this run or the next, to the web API of the run that then holds them: each one that
    // fails waits longer before its next try, and none holds back another. The server credits each order once,
    // however often it hears of it.
    PayDesk(Clock& clock, Http& http, QString web, QByteArray key, Chooser chooser, Settings* keep = nullptr);

    // After a receipt's first failure; each further one doubles the wait, up to `longestWait`.
    static constexpr Millis retryEvery = 10s;
    static constexpr Millis longestWait = 10min;
    // A report that shows no progress for this long has failed.
    static constexpr Millis answerWithin = 20s;
    static constexpr int reportsAtOnce = 4;
    // What the server answers of a report.
    static constexpr int credited = 200;
    static constexpr int nothingToCredit = 409;

    // Receipts approved and not yet answered for by the server.
    qsizetype undelivered() const { return qsizetype(m_receipts.size()); }
    // Whether a report is on its way.
    bool sending() const { return m_sending > 0; }
    // Writes of the kept receipts so far: one as a receipt is kept, and one for each round that dropped any.
    int keptWrites() const { return m_kept.writes(); }
    // The "sign" of a report of that order and amount (empty when it names none): hex HMAC-SHA256 under the key.
    static QString signature(const QString& order, const QString& amount, const QByteArray& key);

    // Gives the shell the store purchase and the three payments of the other channels.
    void offerOn(SimulatedShell& shell);

private:
    enum class Verdict { Credited, NothingToCredit, Refused, Unanswered };
    // A receipt that is unreportable stays as it was kept and is never sent.
    enum class State { Waiting, Keeping, Queued, Sending, Unreportable };
    struct Receipt {
        QString amount;
        QString sign;
        State state = State::Waiting;
        int failures = 0;
        Millis due{0};
        bool refusalSaid = false;
        // The round that is reporting it; 0 for none.
        int round = 0;
    };

    void loaded(std::vector<KeptReceipt> kept);
    void purchase(const NativeCall& call);
    void payment(const NativeCall& call, const QString& channel);
    // Keeps the receipt, then posts it; `done` learns whether the server credited it.
    void report(const QString& order, const QString& amount, std::function<void(bool credited)> done);
    void send(const QString& order, std::function<void(Verdict)> answered);
    void settle(const QString& order, Verdict verdict, int code);
    // Reports every receipt that is due, a few at a time; the round ends when the last of them is answered for. A
    // receipt that fails is tried again in a later round at its own time, whether or not this one has ended.
    void round();
    void roundAt(Millis due);
    void pump();
    void roundEnded();
    void save(std::function<void(bool)> written = {});

    Clock& m_clock;
    QString m_web;
    QByteArray m_key;
    Chooser m_chooser;
    Http& m_http;
    // By order.
    std::map<QString, Receipt> m_receipts;
    std::deque<QString> m_queue;
    int m_sending = 0;
    // Receipts of each round under way that are not answered for yet.
    std::map<int, int> m_rounds;
    int m_lastRound = 0;
    int m_unanswered = 0;
    bool m_changed = false;
    bool m_loaded = false;
    std::vector<std::function<void(bool)>> m_savesWaiting;
    Timer m_nextRound;
    Millis m_nextDue{0};
    KeptReceipts m_kept;
};

} // namespace quorvel
