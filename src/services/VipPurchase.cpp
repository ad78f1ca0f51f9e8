#include "features/vip/VipPurchase.h"

#include "features/vip/VipOffers.h"
#include "routes/Tips.h"
#include "services/Services.h"
#include "ui/Shades.h"

namespace quorvel {
namespace {

void buyInStore(Services& services, Owner screen, const VipPurchase& vip)
{
    services.orders.buy({.goods = vip.goods,
                         .paytype = services.orders.storeType(),
                         .overlay = shades::dimmed,
                         .hold = vip.hold,
                         .always =
                             [&services, level = vip.level](const PayResult& result) {
                                 if (result == PayResult::Paid)
                                     services.functions.PayVip(level);
                             },
                         .owner = std::move(screen),
                         .onScreen =
                             [&services](const PayResult& result) {
                                 if (result == PayResult::StoreUnreachable)
                                     services.ui.showToast(services.texts("app_store_not_connect"));
                             }});
}

void buyWithLinePay(Services& services, const VipPurchase& vip)
{
    services.orders.buy({.goods = vip.goods,
                         .paytype = paytype::linePay,
                         .hold = vip.hold,
                         .always = [&services, level = vip.level](const PayResult& result) {
                             if (result == PayResult::Paid)
                                 services.functions.PayVip(level);
                         }});
}

} // namespace

void buyVip(Services& services, Owner screen, const VipPurchase& purchase)
{
    if (purchase.goods.gid.isEmpty())
        return;
    if (!services.switches.isThirdPay())
        return buyInStore(services, std::move(screen), purchase);
    // The OK role is LINE Pay and the cancel role the store, as the channel question lays them out.
    services.dialogs.showDialog(
        routes::TipsDialogS,
        {.winType = TipsData::WinType::pay,
         .labTxt = services.texts("are_you_sure_buy_vip", purchase.price, vipLevelName(services, purchase.level)),
         .btnList = TipsData::twoButtons(),
         .cbOk = screen.guard([&services, purchase](auto) { buyWithLinePay(services, purchase); }),
         .cbCancel = screen.guard([&services, screen, purchase] { buyInStore(services, screen, purchase); })});
}

} // namespace quorvel
