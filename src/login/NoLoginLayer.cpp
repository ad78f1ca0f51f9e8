/*
 * Fills the ban notice with whichever of id, time and reason are given, leaving the other labels
 * as they are. The close button and the mask both dismiss it, and the feedback button passes the
 * id on.
 */
#include "login/NoLoginLayer.h"

#include "routes/Settings.h"
#include "services/Services.h"

namespace quorvel {

NoLoginLayer::NoLoginLayer(Services& services) : Dialog(services, "NoLoginLayer"), m_services(services)
{
    services.ui.onClick(find("Button_close"), [this] { clearDialog(); });
    services.ui.onClick(find("Button_feedback"), [this] { openFeedback(); });
    find("Panel_mask").onTap([this] { clearDialog(); });
}

void NoLoginLayer::onShow(const BanData& data)
{
    if (data.id)
        find<Label>("Text_id").setText(*data.id);
    if (data.time) {
        // Thai writes the time with a dot, 14.30, and the other languages with a colon, 14:30.
        const QString format = m_services.config.language == Language::Thailand ? "%d/%m/%Y %H.%M" : "%d/%m/%Y %H:%M";
        find<Label>("Text_time").setText(m_services.formats.getTimeByTimestamp(format, *data.time));
    }
    if (data.reason)
        find<Label>("Text_reason").setText(*data.reason);
}

void NoLoginLayer::openFeedback()
{
    // The id is read back from the label, so the form receives what the player sees.
    m_services.dialogs.showDialog(routes::FeedBackView, {.id = find<Label>("Text_id").text()});
    clearDialog();
}

} // namespace quorvel
