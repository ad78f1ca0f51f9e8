/*
 * Puts the inviter's name into the question and turns each way of closing the dialog into a yes or
 * a no. Only the accept button says yes; the two other buttons and, while allowed, a touch on the
 * mask say no.
 */
#include "ui/Recieve_InviteDialog.h"

#include "base/Utf8.h"
#include "stage/Widgets.h"
#include "ui/UiServices.h"

namespace quorvel {
namespace {

constexpr int longestName = 20;

} // namespace

Recieve_InviteDialog::Recieve_InviteDialog(UiServices& services, const TableInvitation& invitation, OnAnswer onAnswer)
    : Layer(services.stage, "InviteLayer"), m_onAnswer(std::move(onAnswer))
{
    // Without a nickname the id stands in for it, and an id of 0 is passed as an empty text, not
    // as "0".
    const QString inviter =
        invitation.nick.isEmpty()
            ? services.texts("invitation_from_id", invitation.uid ? QString::number(invitation.uid) : QString())
            : invitation.nick;
    find<Label>("txtInvitation").setText(services.texts("invitation_text", limitNickLength(inviter, longestName)));

    services.ui.onClick(find("btnAccept"), [this] { answer(true); });
    for (const char* name : {"btnDecline", "btnClose"})
        services.ui.onClick(find(name), [this] { answer(false); });
    find("pnlMask").onTap([this] {
        // Read at the touch, so the setting can still change after construction.
        if (m_canTouchOutside)
            answer(false);
    });
}

Recieve_InviteDialog& Recieve_InviteDialog::setCanTouchOutside(bool declines)
{
    m_canTouchOutside = declines;
    return *this;
}

void Recieve_InviteDialog::answer(bool accepted)
{
    remove();
    m_onAnswer(accepted);
}

} // namespace quorvel
