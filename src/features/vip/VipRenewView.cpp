/*
 * Shows a membership and starts its renewal or the move to the upgrade dialog. The constructor
 * wires the buttons and hides the optional ones, then filling writes the texts, decides which
 * buttons suit the place and level, and keeps the record. Renewing works from that kept record, so
 * it does nothing until the dialog has been filled.
 */
#include "features/vip/VipRenewView.h"

#include "base/Fill.h"
#include "features/vip/VipOffers.h"
#include "services/Services.h"
#include "services/VipPurchase.h"
#include "stage/Action.h"
#include "stage/Scrolling.h"
#include "ui/VipMarks.h"

namespace quorvel {

VipRenewView::VipRenewView(Services& services) : Dialog(services, "VipRenewLayer"), m_services(services)
{
    // Keyed by its own widget: the lobby's load of the same head goes on undisturbed.
    const Node head = find("headFrame/imgHead");
    services.heads.GetUserIcon(QString("vipRenewHead"), services.userInfo.headIcon, head, headScale, head.centre());
    // The upgrade button and its hint start hidden because filling only ever shows them for a
    // level below the top, away from a table.
    find("btnUpgrade").hide();
    find("imgHint").hide();
    find("btnRenew").onTap([this] { renew(); });
    services.ui.onClick(find("btnUpgrade"), [this] { upgrade(); });
    services.ui.onClick(find("btnClose"), [this] { clearDialog(); });
    find("pnlMask").onTap([this] { clearDialog(); });
}

void VipRenewView::onShow(const std::optional<VipRenewData>& data)
{
    if (data)
        fill(*data);
}

void VipRenewView::fill(const VipRenewData& data)
{
    const VipOffer& offer = data.vip;
    fillPrivileges(m_services, find<ListView>("lvPrivilege"), offer);
    find<Label>("txtOffer").setText(offerLine(m_services, offer));
    // The price straight followed by its currency, as on the shop's VIP button.
    find<Label>("txtPrice").setText(offer.money + m_services.userInfo.unit);

    // A level outside 1 to 3 has no picture name, so the picture is hidden, and a level below 1
    // also clears the state text.
    const int level = data.level;
    const QString gift = vipGiftPicture(level);
    find<Picture>("imgGift").setPicture(gift);
    find("imgGift").setVisible(!gift.isEmpty());
    const Label state = find<Label>("txtState");
    if (level == topVipLevel)
        state.setText(m_services.texts("vip_renew_current_state_max", vipLevelName(m_services, level), data.day));
    else if (level >= 1)
        state.setText(m_services.texts("vip_renew_current_state", vipLevelName(m_services, level), data.day));
    else
        state.setText({});

    if (m_services.isAtTable()) {
        // Nothing is bought at a table.
        for (const char* name : {"txtOffer", "txtPrice", "btnRenew", "btnUpgrade"})
            find(name).hide();
    } else if (level < topVipLevel) {
        find("btnUpgrade").show();
        const Node hint = find("imgHint");
        hint.show();
        // Starts from transparent so that the fade in is visible; the hint then lasts 500 + 4500 +
        // 500 ms, 5.5 seconds in all.
        hint.setOpacity(0);
        hint.run(sequence(fadeIn(hintFade), delay(hintShown), fadeOut(hintFade)));
    }
    m_data = data;

    // The badge is the player's own, as it stands now; a lapsed membership shows the grey one.
    const auto badge = getVipStr(m_services.userInfo.vip);
    const Picture image = find<Picture>("imgVip");
    if (badge && !badge->isEmpty())
        image.setPicture(*badge);
    image.setVisible(badge && !badge->isEmpty());
}

void VipRenewView::renew()
{
    // An offer without goods cannot be ordered, so the tap ends here, before the click sound.
    if (!m_data || m_data->vip.gid.isEmpty())
        return;
    m_services.sound.playSound("sound_hall_click");
    buyVip(m_services, owner(),
           {.goods = {.gid = m_data->vip.gid, .gtype = "2"},
            .level = m_data->level,
            .price = m_data->vip.money,
            .levelName = vipLevelName(m_services, m_data->level),
            .hold = find("btnRenew")});
}

void VipRenewView::upgrade()
{
    // The services are taken out first because this dialog is not kept when closed, so its members
    // must not be read after clearDialog().
    Services& services = m_services;
    clearDialog();
    services.dialogs.showDialog(routes::VipUpdateLayer);
}

} // namespace quorvel
