/*
 * Offers chips and, on closing at a relief table, asks for the relief state before it goes. That
 * answer decides whether the relief dialog, a message to the table or the used-up notice follows.
 */
#include "features/shop/QuickShopView.h"

#include "features/shop/Relief.h"
#include "routes/Tips.h"

namespace quorvel {

QuickShopView::QuickShopView(Services& services) : ChipOffer(services)
{
    relief::onPress(find("btnClose"), [this] { close(); });
}

void QuickShopView::onShow(const QuickShopData& data)
{
    // An offer that came with the opening data needs no request, so the dialog is not hidden to
    // wait for one.
    if (data.offer)
        return showOffer(*data.offer);
    hide();
    askOffer(CMD::CLIENT_POCHAN_SELECT, Query("pay.quickPay").add("qtype", data.gameId == GameID::DZPK ? 5 : 3));
}

void QuickShopView::close()
{
    if (!relief::atReliefTable(m_services))
        return clearDialog();
    // A refusal leaves the offer open: Close may be tapped again.
    m_request.read<ReliefState>(CMD::CLIENT_BROKE_SELECT, Query("user.broke"),
                                [this](const ReliefState& state) { onRelief(state); }, {.hold = find("btnClose")});
}

void QuickShopView::onRelief(const ReliefState& state)
{
    // The notice's callbacks run after clearDialog below, so they hold the services and not this
    // dialog.
    Services& services = m_services;
    // Chips still to grant come first, whatever `done` says. With none, 0 tells the table there is
    // no relief and 1 opens the notice; another value just closes the offer.
    if (state.gold > 0) {
        services.dialogs.showDialog(routes::PoChanView, state.relief());
    } else if (state.done == 0) {
        relief::tellTable(services, 1);
    } else if (state.done == 1) {
        services.dialogs.showDialog(
            routes::TipsDialogS,
            {.winType = TipsData::WinType::bankruptOver,
             .cbOk = [&services](auto) { services.dialogs.showDialog(routes::ShopView, {.viewType = "GAME_SCENE"}); },
             .cbCancel = [&services] { relief::tellShopDeclined(services); }});
    }
    clearDialog();
}

} // namespace quorvel
