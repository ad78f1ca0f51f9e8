/*
 * Orders a membership through the order service, paid by LINE Pay or the store. With the
 * third-party switch off the store order starts at once; otherwise a dialog asks for the channel,
 * and both buttons end in buyBy with their own pay type. The result is handled in two callbacks,
 * one for what must happen wherever the player is and one for the screen that asked.
 */
#include "services/VipPurchase.h"

#include "routes/Tips.h"
#include "services/Services.h"
#include "ui/Shades.h"

namespace quorvel {
namespace {

void buyBy(Services& services, Owner screen, const VipPurchase& vip, int paytype)
{
    // Anything but linePay counts as the store, which gets the dimmed overlay and may refresh the
    // table, while onLinePayPaid is kept for linePay.
    const bool store = paytype != paytype::linePay;
    const bool toldAnywhere = vip.storeUnreachable == VipPurchase::Told::Anywhere;
    services.orders.buy(
        {.goods = vip.goods,
         .paytype = paytype,
         .overlay = store ? std::optional(shades::dimmed) : std::nullopt,
         .hold = vip.hold,
         .always =
             [&services, level = vip.level, toldAnywhere,
              refreshes = store && vip.refreshesTable](const PayResult& result) {
                 // The toast for an unreachable store belongs to one callback only: this one when
                 // toldAnywhere is set, onScreen when it is not.
                 if (result == PayResult::StoreUnreachable && toldAnywhere)
                     return services.ui.showToast(services.texts("app_store_not_connect"));
                 if (result != PayResult::Paid)
                     return;
                 services.functions.PayVip(level);
                 if (refreshes && services.isAtTable())
                     services.lobby.balanceStale.notify();
             },
         .owner = std::move(screen),
         .onScreen =
             [&services, toldAnywhere, paid = store ? Callback() : vip.onLinePayPaid](const PayResult& result) {
                 if (result == PayResult::StoreUnreachable && !toldAnywhere)
                     services.ui.showToast(services.texts("app_store_not_connect"));
                 if (result == PayResult::Paid && paid)
                     paid();
             }});
}

} // namespace

void buyVip(Services& services, Owner screen, const VipPurchase& purchase)
{
    // Without a gid neither the question nor an order follows.
    if (purchase.goods.gid.isEmpty())
        return;
    if (!services.switches.isThirdPay())
        return buyBy(services, std::move(screen), purchase, services.orders.storeType());
    // The OK role is LINE Pay and the cancel role the store, as the channel question lays them out.
    services.dialogs.showDialog(routes::TipsDialogS,
                                {.winType = TipsData::WinType::pay,
                                 .labTxt = services.texts("are_you_sure_buy_vip", purchase.price, purchase.levelName),
                                 .btnList = TipsData::twoButtons(),
                                 .cbOk = screen.guard([&services, screen, purchase](auto) {
                                     buyBy(services, screen, purchase, paytype::linePay);
                                 }),
                                 .cbCancel = screen.guard([&services, screen, purchase] {
                                     // The store type is read when the button is pressed, not when
                                     // the dialog opens.
                                     buyBy(services, screen, purchase, services.orders.storeType());
                                 })});
}

} // namespace quorvel
