/*
 * Turns a cap reply into one question to the player and, on consent, one resend.
 */
#include "features/active/PointsCap.h"

#include "routes/Tips.h"
#include "services/Services.h"

namespace quorvel {

void PointsCap::reached(qint64 left, Callback resend)
{
    // Reading and clearing the flag in one step ends the resent claim here, yet lets a later cap
    // reply ask again.
    if (std::exchange(m_isLimit, false))
        return;
    m_services.dialogs.showDialog(routes::TipsDialogS,
                                  {.winType = TipsData::WinType::exchangePointLimit,
                                   .cbOk = m_owner.guard([this, resend = std::move(resend)](Weak<Dialog>) {
                                       // Raised before the resend, so isResent() already holds
                                       // while the claim is sent.
                                       m_isLimit = true;
                                       resend();
                                   }),
                                   .num = left});
}

} // namespace quorvel
