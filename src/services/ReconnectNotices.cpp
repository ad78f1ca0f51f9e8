/*
 * Keeps the connection notice on the running scene to one dialog: showing one takes down the last,
 * which m_reConnectDialog holds on to between calls.
 */
#include "services/ReconnectNotices.h"

#include "routes/Scenes.h"
#include "services/Services.h"
#include "ui/ReConnDialog.h"

namespace quorvel {

void ReconnectNotices::showToast(const QString& textKey)
{
    m_services.ui.showToast(m_services.texts(textKey));
}

void ReconnectNotices::showDialog(DialogKind kind)
{
    // Comes before the scene check, so the old dialog goes even when no scene runs to take a new
    // one.
    removeDialog();
    const auto scene = m_services.stage.runningScene();
    if (!scene)
        return;
    const auto shown =
        kind == DialogKind::Reconnecting ? ReConnDialog::Kind::Reconnecting : ReConnDialog::Kind::ReconnectFailed;
    m_reConnectDialog = scene
                            ->add<ReConnDialog>(
                                m_services, shown, [this] { m_services.socket({}).retryConnet(); },
                                [this] { m_services.app.enterScene(routes::LoginScene); })
                            .node();
    m_reConnectDialog.setZOrder(DialogManager::zOrder);
}

bool ReconnectNotices::removeDialog()
{
    // Read before the removal, because the caller asks what stood until now.
    const bool wasShown = bool(m_reConnectDialog);
    m_reConnectDialog.remove();
    return wasShown;
}

} // namespace quorvel
