#include "features/shop/FirstPay.h"

#include "services/Services.h"

namespace quorvel {

FirstPay::FirstPay(Services& services) : OfferDialog(services, "firstPay", false) {}

void FirstPay::fill(const QStringList& desc)
{
    // Any other count keeps the layout's own texts.
    if (desc.size() != 3)
        return;
    find<Label>("txtMain").setText(desc[0]);
    find<Label>("txtLine1").setText(desc[1]);
    find<Label>("txtLine2").setText(desc[2]);
}

} // namespace quorvel
