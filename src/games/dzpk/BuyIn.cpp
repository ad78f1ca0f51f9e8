#include "games/dzpk/BuyIn.h"

#include "routes/Holdem.h"
#include "services/Services.h"
#include "wire/DzpkCommands.h"
#include "wire/TexasHoldem.pb.h"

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
{
    services.events.addEventListener(Events::userinfo, this->owner(), [this](const UserInfo&) {
        if (const auto asked = std::exchange(m_balanceAsked, {}))
            asked(m_services.userInfo.money);
    });
}

void BuyIn::join(const Snapshot& snapshot)
{
    m_min = snapshot.limitMin;
    m_max = snapshot.limitMax;
}

void BuyIn::onSitRefused(const SitResult& refused)
{
    if (!refused.seatId)
        return;
    if (refused.sitResult == int(SitCode::ChipInsufficient))
        open(*refused.seatId);
    else if (refused.sitResult == int(SitCode::HasOther))
        m_services.ui.showToast(m_services.texts("alreadey_taken"));
}

void BuyIn::onStoodUp(const StandUpRecord& stood, std::optional<Seat> mySeat)
{
    if (stood.seatId && stood.reason == int(StandReason::ChipInsufficient) && stood.seatId == mySeat)
        open(*stood.seatId);
}

void BuyIn::open(Seat seat)
{
    // One owed from an earlier opening is asked after before anything can be bought again.
    m_unsettled.settle();
    m_seat = seat;
    m_dialog = m_services.dialogs.showDialog(routes::BuyChipsLayer, {.min = m_min, .max = m_max, .desk = this});
}

void BuyIn::buy(Chips amount, bool autoSupply, const Node& sure)
{
    TexasHoldem_pb::CMD_C_ExchangeChipsPB request;
    request.set_chips(amount);
    request.set_isautosupplychip(autoSupply ? 1 : 0);
    const Bought bought{amount, m_services.userInfo.money, m_seat};
    m_unsettled.send(bought, [&] {
        return m_request.change<BuyInAnswer>(CMD::SUB_C_EXCHANGE_CHIPS, request,
                                             [this, seat = bought.seat](const BuyInAnswer& answer) {
                                                 m_unsettled.answered();
                                                 // A refusal says nothing: the player may change the amount and try
                                                 // again, or close.
                                                 if (answer.accepted)
                                                     onBought(seat);
                                             },
                                             {.hold = sure,
                                              .overlay = true,
                                              .replyOn = CMD::SUB_S_EXCHANGE_CHIPS,
                                              .onFailure = m_unsettled.unanswered()});
    });
}

void BuyIn::onBought(Seat seat)
{
    m_services.dialogs.clearDialog(std::exchange(m_dialog, {}));
    m_sit(seat);
}

void BuyIn::askWhetherWent(const Bought& bought, std::function<void(bool went)> told)
{
    // Asked on the same connection after the buy-in, the balance is answered after the table has taken its chips, if
    // it ever did. Other credits may come between: only a balance short of the whole amount counts as taken.
    m_balanceAsked = [bought, told = std::move(told)](Chips money) { told(money <= bought.balance - bought.amount); };
    if (!m_request.tell(CMD::SERVER_USERINFO, Functions::moneyQuery()))
        m_balanceAsked = {};
}

void BuyIn::onSettled(const Bought& bought, bool went)
{
    if (went)
        return onBought(bought.seat);
    m_services.ui.showToast(m_services.texts("dzpk_buy_in_not_sent"));
}

} // namespace quorvel::dzpk
