// The buy-in: when the table wants chips of the player (a sit refused for want of them, or the own seat stood up when
// they ran out) it offers the buy-in dialog with the table's limits, whose success sits the player on that seat again.
// The dialog's amount follows the rules below; the buy-in itself is the table's, so that closing the dialog forgets
// nothing of one whose answer is owed.
#pragma once

#include "base/Lifetime.h"
#include "games/dzpk/Records.h"
#include "routes/Holdem.h"
#include "services/Unsettled.h"
#include "services/Waiting.h"
#include "ui/Dialog.h"

namespace quorvel {
struct Services;
}

namespace quorvel::dzpk {

// The buy-in dialog's amount, chosen between the limits and never above the balance.
namespace buyin {
struct Choice {
    Chips amount = 0;
    // Where the slider stands, 0 to 100.
    int percent = 0;
};

int percentOf(Chips amount, Chips min, Chips max);
Choice start(Chips balance, Chips min, Chips max);
Choice fromSlider(int percent, Chips balance, Chips min, Chips max);
Choice plus(Chips amount, Chips balance, Chips min, Chips max);
Choice minus(Chips amount, Chips min, Chips max);
} // namespace buyin

class BuyIn : public Lifetime, public BuyInDesk {
public:
    // `sit` asks for the seat again once the chips are bought.
    BuyIn(Services& services, Owner owner, std::function<void(Seat)> sit);

    Chips limitMin() const { return m_min; }
    Chips limitMax() const { return m_max; }

    void join(const Snapshot& snapshot);
    // A refusal for chips offers the buy-in; a seat taken says so.
    void onSitRefused(const SitResult& refused);
    // The own seat stood up for want of chips offers the buy-in for it.
    void onStoodUp(const StandUpRecord& stood, std::optional<Seat> mySeat);

    // Chips go to the table once: while the last buy-in's fate is unknown, Buy asks again what became of it.
    void buy(Chips amount, bool autoSupply, const Node& sure) override;

private:
    // What was bought, for which seat, and the balance it was taken from.
    struct Bought {
        Chips amount = 0;
        Chips balance = 0;
        Seat seat{};
    };

    void open(Seat seat);
    void onBought(Seat seat);
    // A buy-in whose answer never came went if the account, read afresh, has lost its amount.
    void askWhetherWent(const Bought& bought, std::function<void(bool went)> told);
    void onSettled(const Bought& bought, bool went);

    Services& m_services;
    std::function<void(Seat)> m_sit;
    Chips m_min = 0;
    Chips m_max = 0;
    // The seat that the dialog on show buys for, and the dialog.
    Seat m_seat{};
    Weak<Dialog> m_dialog;
    // The balance asked for after a buy-in whose answer never came, which says whether it went.
    std::function<void(Chips money)> m_balanceAsked;
    Unsettled<Bought> m_unsettled{m_services, owner(),
                                  [this](const Bought& bought, auto told) { askWhetherWent(bought, std::move(told)); },
                                  [this](const Bought& bought, bool went) { onSettled(bought, went); }};
    // The buy-in moves chips from the account: one at a time, until its answer, a refusal or the time-out.
    Waiting m_request{m_services, owner()};
};

} // namespace quorvel::dzpk
