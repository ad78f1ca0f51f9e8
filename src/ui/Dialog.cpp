/*
 * Passes closing and clearing to the manager, which ends the opening through endOpening.
 */
#include "ui/Dialog.h"

#include "ui/UiServices.h"

namespace quorvel {

Dialog::Dialog(UiServices& services, const QString& layoutStem)
    : BaseLayer(services.stage, layoutStem), m_manager(services.dialogs)
{}

void Dialog::clearDialog()
{
    m_manager.clearDialog(this);
}

void Dialog::endOpening()
{
    // Renewed before the signal, so listeners calling opening() get the next one.
    m_opening.renew();
    openingEnded.notify();
}

void Dialog::closeDialog()
{
    m_manager.closeDialog(this);
}

} // namespace quorvel
