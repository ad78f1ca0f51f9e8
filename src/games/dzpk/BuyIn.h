// The buy-in: when the table wants chips of the player (a sit refused for want of them, or the own seat stood up when
// they ran out) it offers the buy-in dialog with the table's limits, whose success sits the player on that seat again.
// The dialog's amount follows the rules below.
#pragma once

#include "base/Lifetime.h"
#include "games/dzpk/Records.h"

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

class BuyIn : public Lifetime {
public:
    // `sit` asks for the seat again once the chips are bought.
    BuyIn(Services& services, Owner owner, std::function<void(Seat)> sit);

    Chips limitMin() const { return m_min; }
    Chips limitMax() const { return m_max; }

    void join(const Snapshot& snapshot);
    // A refusal for chips offers the buy-in; a seat taken says so.
    void onSitRefused(const SitResult& refused) const;
    // The own seat stood up for want of chips offers the buy-in for it.
    void onStoodUp(const StandUpRecord& stood, std::optional<Seat> mySeat) const;

private:
    void open(Seat seat) const;

    Services& m_services;
    std::function<void(Seat)> m_sit;
    Chips m_min = 0;
    Chips m_max = 0;
};

} // namespace quorvel::dzpk
