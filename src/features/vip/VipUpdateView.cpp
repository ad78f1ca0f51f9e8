/*
 * Asks the server for the VIP levels on sale, lays out a page for each and buys the one in view.
 * The constructor sends the request and leaves the offer texts and arrows hidden until the answer
 * fills the pages. Pages and stored offers share one order, so a page number is also an index into
 * the offers, and turning a page updates the selection that the purchase reads.
 */
#include "features/vip/VipUpdateView.h"

#include "features/vip/VipOffers.h"
#include "services/Services.h"
#include "services/VipPurchase.h"
#include "ui/VipMarks.h"

namespace quorvel {

std::optional<VipUpgrades> VipUpgrades::decode(const Json& data)
{
    if (!data.isArray())
        return std::nullopt;
    return VipUpgrades{vipUpgrades(data)};
}

VipUpdateView::Arrows VipUpdateView::arrowsFor(int page, int pages)
{
    // Of three pages, page 0 shows only the right arrow, page 1 both and page 2 only the left; a
    // single page shows neither.
    if (pages <= 1)
        return {};
    return {.left = page > 0, .right = page < pages - 1};
}

VipUpdateView::VipUpdateView(Services& services) : Dialog(services, "VipUpdateLayer"), m_services(services)
{
    // Keyed by its own widget: the lobby's load of the same head goes on undisturbed.
    const Node head = find("headFrame/imgHead");
    services.heads.GetUserIcon(QString("vipUpdateHead"), services.userInfo.headIcon, head, headScale, head.centre());
    const int level = services.userInfo.vip.level.value_or(0);
    if (level >= 1 && level <= topVipLevel)
        find<Picture>("imgVip").setPicture(QString("Hall/common/icon_Vip_Title_%1.png").arg(level));
    find("page").hide();
    find("btnLeft").hide();
    find("btnRight").hide();
    find("txtOffer").hide();
    find("txtPrice").hide();

    // The target page is not checked here: the arrows are hidden at the ends, where there is no
    // page to turn to.
    find("btnLeft").onTap([this] { m_pages.scrollToPage(m_pages.page() - 1); });
    find("btnRight").onTap([this] { m_pages.scrollToPage(m_pages.page() + 1); });
    m_pages.onTurned([this](int page) { select(page); });
    find("btnBuy").onTap([this] { buy(); });
    services.ui.onClick(find("btnClose"), [this] { clearDialog(); });
    find("pnlMask").onTap([this] { clearDialog(); });

    m_request.read<VipUpgrades>(CMD::CLIENT_UPDATE_VIP, Query("user.vipUpgrade"),
                                [this](const VipUpgrades& upgrades) { showOffers(upgrades.offers); });
}

void VipUpdateView::showOffers(std::vector<VipOffer> offers)
{
    // Levels 2, 3, 2 become 3, 2, 2, and offers of equal level keep the order they came in.
    // Sorting must come before the pages are appended, since select() finds an offer by its page
    // number.
    std::ranges::stable_sort(offers, std::greater{}, &VipOffer::level);
    m_offers = std::move(offers);
    for (const VipOffer& offer : m_offers) {
        const Node page = m_pages.append(find<Template>("page"));
        // The template stays hidden, so each page made from it is shown explicitly.
        page.show();
        fillPrivileges(m_services, page.find<ListView>("lvPrivilege"), offer);
        page.find<Picture>("imgGift").setPicture(vipGiftPicture(offer.level));
        page.find<Label>("txtLevel").setText(vipLevelName(m_services, offer.level));
    }
    if (m_offers.empty())
        return;
    m_pages.jumpToPage(0);
    // Selected directly, so the first offer's texts and arrows appear without relying on the jump
    // to report a turn.
    select(0);
}

void VipUpdateView::select(int page)
{
    if (page < 0 || page >= int(m_offers.size()))
        return;
    const Arrows arrows = arrowsFor(page, int(m_offers.size()));
    find("btnLeft").setVisible(arrows.left);
    find("btnRight").setVisible(arrows.right);
    m_selected = m_offers[size_t(page)];
    find<Label>("txtOffer").setText(offerLine(m_services, *m_selected));
    find<Label>("txtPrice").setText(m_selected->money + m_services.texts("recharge_currency"));
    find("txtOffer").show();
    find("txtPrice").show();
}

void VipUpdateView::buy()
{
    // Nothing is selected before the offers arrive, or when the list is empty.
    if (!m_selected)
        return;
    buyVip(m_services, owner(),
           {.goods = {.gid = m_selected->gid, .gtype = "3"},
            .level = m_selected->level,
            .price = m_selected->money,
            .levelName = vipLevelName(m_services, m_selected->level),
            .hold = find("btnBuy")});
}

} // namespace quorvel
