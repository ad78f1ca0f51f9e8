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

    // `web` is the web API base, where the channels other than the stores report. A payment approved while its
    // server cannot be reached is kept in `keep` (when given) and reported again until the server answers, this run
    // or the next, as a store keeps a receipt: the server credits each order once, however often it hears of it.
    PayDesk(Clock& clock, Http& http, QString web, Chooser chooser, Settings* keep = nullptr);

    static constexpr Millis retryEvery = 10s;
    // Reports approved but not yet heard by their server.
    qsizetype undelivered() const { return m_undelivered.size(); }

    // Gives the shell the store purchase and the three payments of the other channels.
    void offerOn(SimulatedShell& shell);

private:
    void purchase(const NativeCall& call);
    void payment(const NativeCall& call, const QString& channel);
    // Posts the report; `done` learns whether the server credited it. A report that reaches no server is kept.
    void report(const QString& address, const Form& form, std::function<void(bool credited)> done);
    void keep(const QString& address, const Form& form);
    void retry();
    void save() const;

    struct Report {
        QString address;
        Form form;
    };

    Clock& m_clock;
    QString m_web;
    Chooser m_chooser;
    Http& m_http;
    Settings* m_keep;
    std::vector<Report> m_undelivered;
    bool m_retrying = false;
};

} // namespace quorvel
