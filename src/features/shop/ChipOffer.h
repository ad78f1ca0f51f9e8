// What the two chip offers share: one chip product shown, and bought in the store at one tap.
#pragma once

#include "routes/Shop.h"
#include "services/Waiting.h"
#include "ui/Dialog.h"

namespace quorvel {

class ChipOffer : public Dialog {
public:
    explicit ChipOffer(Services& services);

    bool isKeptWhenClosed() const override { return false; }

protected:
    // Fills the chips and the price; the currency beside the price is the player's only in English.
    void showOffer(const QuickOffer& offer);
    // An offer reply: `data` that reads shows it; a reply without `data` is a refusal, and the offer goes unseen.
    void onOfferReply(const Json& reply);

    Services& m_services;
    std::optional<QuickOffer> m_offer;
    Waiting m_request{m_services, *this};

private:
    void buy();
};

} // namespace quorvel
