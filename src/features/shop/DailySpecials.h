// The daily special, for a player who has paid before.
#pragma once

#include "features/shop/OfferDialog.h"

namespace quorvel {

// "66.7%" shows as "67%", "30" as "30%"; a text that is no number shows as it is.
QString discountText(const QString& part);

class DailySpecials final : public OfferDialog {
public:
    explicit DailySpecials(Services& services);

private:
    void fill(const QStringList& desc) override;
};

} // namespace quorvel
