/*
 * Shows a notice built from the caller's data, with an optional picture on its button and an
 * optional callback behind it. All that changes between showings is set in onShow; the constructor
 * only wires the buttons.
 */
#include "features/invite/InviteActiveTips.h"

#include "base/MarkupFill.h"
#include "services/Services.h"
#include "ui/RichLabel.h"

namespace quorvel {
namespace {

constexpr int textSize = 28;
constexpr int textWidth = 552;

} // namespace

QString InviteActiveTips::noticeOf(const InviteTipsData& data, const Services& services)
{
    // Without an inviter's id there is no notice, and onShow takes the empty string as the sign to
    // add no label.
    if (!data.Id)
        return {};
    const QString pattern = "<default size=" + QString::number(textSize) + " width=" + QString::number(textWidth) +
                            "/><text color=#DCA18D>%s</text><text color=#F9D0A2>%s</text><text color=#DCA18D>%s</text>";
    return fillMarkup(pattern, services.texts("invite_active_bind_reward1"), QString::number(*data.Id),
                      services.texts("invite_active_bind_reward2", data.num, data.coin));
}

InviteActiveTips::InviteActiveTips(Services& services) : Dialog(services, "InviteActiveTips"), m_services(services)
{
    m_services.ui.onClick(find("btnOk"), [this] {
        // The button does not close the dialog itself; without a callback a tap does nothing.
        if (m_okCb)
            m_okCb();
    });
    m_services.ui.onClick(find("btnClose"), [this] { clearDialog(); });
    find("Panel_mask").onTap([this] { clearDialog(); });
}

void InviteActiveTips::onShow(const InviteTipsData& data)
{
    m_okCb = data.okCb;
    const Picture caption = find<Picture>("btnOk/imgTxt");
    caption.setVisible(!data.txtImg.isEmpty());
    if (!data.txtImg.isEmpty())
        caption.setPicture("inviteActive/" + data.txtImg + ".png");
    const Node place = find("nodeText");
    // Clears the label of an earlier showing, which would otherwise lie under the new one.
    place.removeAllChildren();
    if (const QString notice = noticeOf(data, m_services); !notice.isEmpty())
        place.add<RichLabel>(stage(), notice)->setAnchor(anchor::centre);
}

} // namespace quorvel
