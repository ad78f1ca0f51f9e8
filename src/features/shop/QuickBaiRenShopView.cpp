/*
 * Opens the chip offer at the Hundreds table: it clears the bank dialog, hides itself and asks the
 * server for a product that fits the error code.
 */
#include "features/shop/QuickBaiRenShopView.h"

#include "features/shop/Relief.h"
#include "routes/Hundreds.h"

namespace quorvel {

QuickBaiRenShopView::QuickBaiRenShopView(Services& services) : ChipOffer(services)
{
    // There is no relief at this table.
    relief::onPress(find("btnClose"), [this] { clearDialog(); });
}

void QuickBaiRenShopView::onShow(int code)
{
    m_services.dialogs.clearDialog(routes::BankLayer);
    hide();
    // Code 5 is sent as type 5; zero and negative codes are sent as type 1.
    askOffer(CMD::QUICK_BAIREN_SHOP, Query("pay.quickPay").add("qtype", 2).add("type", code > 0 ? code : 1));
}

} // namespace quorvel
