// The first-purchase offer, for a player who has never paid.
#pragma once

#include "features/shop/OfferDialog.h"

namespace quorvel {

class FirstPay final : public OfferDialog {
public:
    explicit FirstPay(Services& services);

private:
    void fill(const QStringList& desc) override;
};

} // namespace quorvel
