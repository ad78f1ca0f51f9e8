// The one-product chip offer of a player who has run short, and at a three-card or hold'em table the way on to the
// bankruptcy relief.
#pragma once

#include "features/shop/ChipOffer.h"

namespace quorvel {

class QuickShopView final : public ChipOffer {
public:
    explicit QuickShopView(Services& services);

    void onShow(const QuickShopData& data);

private:
    void close();
    void onRelief(const ReliefState& state);
};

} // namespace quorvel
