// The buy-in: chips for the table from the account, between the table's limits, chosen with a slider and single-chip
// steps. It reads the balance afresh each time it opens, and sits the player down once the server accepts.
#pragma once

#include "games/dzpk/BuyIn.h"
#include "routes/Holdem.h"
#include "services/Unsettled.h"
#include "services/Waiting.h"
#include "stage/Widgets.h"
#include "ui/Dialog.h"

namespace quorvel {
struct Services;
}

namespace quorvel::dzpk {

class BuyChipsLayer : public Dialog {
public:
    explicit BuyChipsLayer(Services& services);

    void onShow(const BuyChipsData& data);
    bool isReusable() const override { return false; }

    // Unset until the balance has come.
    std::optional<Chips> chips() const { return m_chips; }

private:
    void onReceiverUserInfo();
    void show(buyin::Choice choice);
    void reqBuyChips();
    void onBuyChips(bool accepted);
    struct BuyIn;
    // A buy-in whose answer never came went if the account, read afresh, has lost its amount.
    void askWhetherWent(const BuyIn& buyIn, std::function<void(bool went)> told);
    void onSettled(bool went);

    Services& m_services;
    BuyChipsData m_data;
    Chips m_balance = 0;
    std::optional<Chips> m_chips;
    Slider m_slider = find<Slider>("Slider_1");
    Label m_count = find<Label>("Text_count");
    // What was bought, and the balance it was taken from.
    struct BuyIn {
        Chips amount = 0;
        Chips balance = 0;
    };
    // The balance asked for after a buy-in whose answer never came, which says whether it went.
    std::function<void(Chips money)> m_balanceAsked;
    Unsettled<BuyIn> m_unsettled{m_services, this,
                                 [this](const BuyIn& buyIn, auto told) { askWhetherWent(buyIn, std::move(told)); },
                                 [this](const BuyIn&, bool went) { onSettled(went); }};
    // The buy-in moves chips from the account: one at a time, until its answer, a refusal or the time-out.
    Waiting m_request{m_services, *this};
};

} // namespace quorvel::dzpk
