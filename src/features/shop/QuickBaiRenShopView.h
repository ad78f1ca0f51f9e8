// The chip offer of the Hundreds table, for the error that said the chips are too few.
#pragma once

#include "features/shop/ChipOffer.h"

namespace quorvel {

class QuickBaiRenShopView final : public ChipOffer {
public:
    explicit QuickBaiRenShopView(Services& services);

    // Without a code the offer is asked for code 1.
    void onShow(int code);
};

} // namespace quorvel
