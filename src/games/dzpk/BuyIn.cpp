#include "games/dzpk/BuyIn.h"

#include "routes/Holdem.h"
#include "services/Services.h"

#include <algorithm>

namespace quorvel::dzpk {

namespace buyin {

// A range without width has no places: the slider stays at 0.
int percentOf(Chips amount, Chips min, Chips max)
{
    if (max <= min)
        return 0;
    return std::clamp(int((amount - min) * 100 / (max - min)), 0, 100);
}

Choice start(Chips balance, Chips min, Chips max)
{
    if (balance < min)
        return {0, 0};
    const Chips amount = balance >= max ? std::clamp(max / 2, min, std::max(min, max)) : balance;
    return {amount, percentOf(amount, min, max)};
}

Choice fromSlider(int percent, Chips balance, Chips min, Chips max)
{
    const Chips amount = min + (max - min) * std::clamp(percent, 0, 100) / 100;
    if (amount >= balance)
        return {balance, percentOf(balance, min, max)};
    return {amount, percent};
}

Choice plus(Chips amount, Chips balance, Chips min, Chips max)
{
    if (amount < max && amount < balance)
        ++amount;
    return {amount, percentOf(amount, min, max)};
}

Choice minus(Chips amount, Chips min, Chips max)
{
    if (amount > min)
        --amount;
    return {amount, percentOf(amount, min, max)};
}

} // namespace buyin

BuyIn::BuyIn(Services& services, Owner owner, std::function<void(Seat)> sit)
    : Lifetime(owner), m_services(services), m_sit(std::move(sit))
{}

void BuyIn::join(const Snapshot& snapshot)
{
    m_min = snapshot.limitMin;
    m_max = snapshot.limitMax;
}

void BuyIn::onSitRefused(const SitResult& refused) const
{
    if (!refused.seatId)
        return;
    if (refused.sitResult == int(SitCode::ChipInsufficient))
        open(*refused.seatId);
    else if (refused.sitResult == int(SitCode::HasOther))
        m_services.ui.showToast(m_services.texts("alreadey_taken"));
}

void BuyIn::onStoodUp(const StandUpRecord& stood, std::optional<Seat> mySeat) const
{
    if (stood.seatId && stood.reason == int(StandReason::ChipInsufficient) && stood.seatId == mySeat)
        open(*stood.seatId);
}

void BuyIn::open(Seat seat) const
{
    m_services.dialogs.showDialog(
        routes::BuyChipsLayer, {.min = m_min, .max = m_max, .callback = owner().guard([this, seat] { m_sit(seat); })});
}

} // namespace quorvel::dzpk
