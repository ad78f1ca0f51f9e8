// The buy-in: chips for the table from the account, between the table's limits, chosen with a slider and single-chip
// steps. It reads the balance afresh each time it opens; the table buys what it chose and sits the player down once
// the server accepts.
#pragma once

#include "games/dzpk/BuyIn.h"
#include "routes/Holdem.h"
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

    Services& m_services;
    BuyChipsData m_data;
    Chips m_balance = 0;
    std::optional<Chips> m_chips;
    Slider m_slider = find<Slider>("Slider_1");
    Label m_count = find<Label>("Text_count");
    Waiting m_request{m_services, *this};
};

} // namespace quorvel::dzpk
