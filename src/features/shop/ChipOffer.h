// What the two chip offers share: one chip product shown, and bought in the store at one tap.
#pragma once

#include "routes/Shop.h"
#include "services/Waiting.h"
#include "ui/Dialog.h"

namespace quorvel {

// The `data` of an offer reply: an object, whose offer shows when it reads. Nothing for anything else: the offer goes
// unseen.
struct OfferReply {
    std::optional<QuickOffer> offer;

    bool operator==(const OfferReply&) const = default;
    static std::optional<OfferReply> decode(const Json& data);
};

class ChipOffer : public Dialog {
public:
    explicit ChipOffer(Services& services);

    bool isKeptWhenClosed() const override { return false; }

protected:
    // Fills the chips and the price; the currency beside the price is the player's only in English.
    void showOffer(const QuickOffer& offer);
    // Asks the server for the offer; a refusal, a failure and a reply without `data` leave it unseen.
    void askOffer(Command cmd, const Query& query);

    Services& m_services;
    std::optional<QuickOffer> m_offer;
    Waiting m_request{m_services, *this};

private:
    void buy();
};

} // namespace quorvel
