/*
 * Runs an offer from its opening to its purchase or closing. onShow stores the record and lets the
 * derived class fill in the texts; buy then goes straight to the store or first asks the player to
 * choose between LINE Pay and the store. The close button and a paid store order can both raise
 * the calendar, so they share one flag, and the first of them wins.
 */
#include "features/shop/OfferDialog.h"

#include "core/Events.h"
#include "routes/Tips.h"
#include "services/Services.h"

namespace quorvel {
namespace {

void raiseCalendar(Services& services, bool& raised)
{
    // The flag is set before the event goes out, so a handler that leads back here raises nothing
    // more.
    if (std::exchange(raised, true))
        return;
    services.events.dispatchEvent(Events::showCalendar);
}

} // namespace

OfferDialog::OfferDialog(Services& services, const QString& layoutStem, bool shadeOnChoice)
    : Dialog(services, layoutStem), m_services(services), m_shadeOnChoice(shadeOnChoice)
{
    services.ui.onClick(find("btnBuy"), [this] { buy(); });
    services.ui.onClick(find("btnClose"), [this] { closeWithCalendar(); });
}

void OfferDialog::onShow(const OfferData& data)
{
    m_offer = data.data;
    m_closeCallBack = data.closeCallBack;
    // Each opening gets a flag of its own. A purchase from an earlier opening still holds the old
    // one, so its late result cannot use up this offer's calendar.
    m_calendarRaised = std::make_shared<bool>(false);
    fill(m_offer.desc);
}

void OfferDialog::clear()
{
    // The member is emptied before the call, so a second clear, even one made from within the
    // callback, does not run it again.
    if (auto callback = std::exchange(m_closeCallBack, {}))
        callback();
}

void OfferDialog::closeWithCalendar()
{
    raiseCalendar(m_services, *m_calendarRaised);
    clearDialog();
}

void OfferDialog::buy()
{
    if (m_offer.gid.isEmpty())
        return;
    // Without third-party payment the store opens at once, shaded. Otherwise OK pays by LINE and
    // Cancel is no way out: it buys in the store, shaded only if the derived class asked for it,
    // as DailySpecials does and FirstPay does not.
    if (!m_services.switches.isThirdPay())
        return buyInStore(true);
    m_services.dialogs.showDialog(
        routes::TipsDialogS, {.winType = TipsData::WinType::pay,
                              .labTxt = m_services.texts("are_you_sure_buy_goods", m_offer.money, m_offer.local_name),
                              .cbOk = owner().guard([this](Weak<Dialog>) { buyByLine(); }),
                              .cbCancel = owner().guard([this] { buyInStore(m_shadeOnChoice); })});
}

void OfferDialog::buyInStore(bool shaded)
{
    // `always` captures the services and the shared flag but not `this`, so a payment that ends
    // after the dialog has gone can still raise the calendar. What needs the dialog itself stays
    // in `onScreen`.
    Services& services = m_services;
    services.orders.buy({.goods = {.gid = m_offer.gid},
                         .paytype = services.orders.storeType(),
                         .overlay = shaded ? std::optional(UiMgr::dimmed) : std::nullopt,
                         .hold = find("btnBuy"),
                         .always =
                             [&services, raised = m_calendarRaised](const PayResult& result) {
                                 if (result == PayResult::StoreUnreachable)
                                     services.ui.showToast(services.texts("app_store_not_connect"));
                                 else if (result == PayResult::Paid)
                                     raiseCalendar(services, *raised);
                             },
                         .owner = owner(),
                         .onScreen =
                             [this](const PayResult& result) {
                                 if (result == PayResult::Paid)
                                     clearDialog();
                             }});
}

void OfferDialog::buyByLine()
{
    m_services.orders.buy({.goods = {.gid = m_offer.gid},
                           .paytype = paytype::linePay,
                           .hold = find("btnBuy"),
                           .owner = owner(),
                           .onScreen = [this](const PayResult& result) {
                               if (result == PayResult::Paid)
                                   clearDialog();
                           }});
}

} // namespace quorvel
