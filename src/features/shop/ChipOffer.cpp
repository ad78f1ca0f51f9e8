/*
 * Shows one chip product and hands its purchase to the order service. A derived view either passes
 * a product it already holds to showOffer or lets askOffer fetch one; showOffer keeps it in
 * m_offer, where buy finds the goods id. Once an order has started the dialog closes, so the
 * order's result is handled without it.
 */
#include "features/shop/ChipOffer.h"

#include "features/shop/Relief.h"

namespace quorvel {

std::optional<OfferReply> OfferReply::decode(const Json& data)
{
    // An object whose offer does not read still gives a reply, with `offer` empty: askOffer then
    // shows the dialog without filling it.
    if (!data.isObject())
        return std::nullopt;
    return OfferReply{QuickOffer::decode(data)};
}

ChipOffer::ChipOffer(Services& services) : Dialog(services, "QuickView"), m_services(services)
{
    relief::onPress(find("btnBuy"), [this] { buy(); });
}

void ChipOffer::showOffer(const QuickOffer& offer)
{
    m_offer = offer;
    find<Label>("txtChips").setText(m_services.formats.number_format(offer.coins));
    find<Label>("txtPrice").setText(m_services.formats.number_format(offer.money));
    if (m_services.config.language == Language::English)
        find<Label>("txtUnit").setText(m_services.userInfo.unit);
}

void ChipOffer::askOffer(Command cmd, const Query& query)
{
    m_request.read<OfferReply>(cmd, query,
                               [this](const OfferReply& reply) {
                                   if (reply.offer)
                                       showOffer(*reply.offer);
                                   show();
                               },
                               // An offer that never shows has nothing to keep.
                               {.onFailure = [this] { clearDialog(); }});
}

void ChipOffer::buy()
{
    // Without goods there is nothing to order.
    if (!m_offer)
        return;
    // The result may come after clearDialog below, so the callback captures this reference and not
    // `this`.
    Services& services = m_services;
    const bool started = services.orders.buy({.goods = {.gid = m_offer->gid},
                                              .paytype = services.orders.storeType(),
                                              .overlay = UiMgr::dimmed,
                                              .always = [&services](const PayResult& result) {
                                                  // Whether the player sits at a table is looked up
                                                  // when the result arrives, not when the button was
                                                  // tapped.
                                                  if (result == PayResult::StoreUnreachable)
                                                      services.ui.showToast(services.texts("app_store_not_connect"));
                                                  else if (result == PayResult::Paid && services.isAtTable())
                                                      services.lobby.balanceStale.notify();
                                              }});
    // The purchase goes on without the offer.
    if (started)
        clearDialog();
}

} // namespace quorvel
