/*
 * Shows, in one dialog over the running scene, that the connection is being retried or that
 * retrying has failed. While reconnecting, a one-second tick moves the dots and, when its count
 * runs out, asks the socket to retry and starts over; the buttons lead back to the login scene.
 */
#include "services/ReConnDialog.h"

#include "routes/Scenes.h"
#include "services/Services.h"

namespace quorvel {

ReConnDialog::ReConnDialog(Services& services, Kind kind)
    : Layer(services.stage, "RetryLayer"), m_services(services), m_dots(find<Label>("Label_shu"))
{
    find("bgWindows").setVisible(kind == Kind::ReconnectFailed);
    find("bgTips").setVisible(kind == Kind::Reconnecting);
    for (const char* name : {"Button_close", "Button_sure"})
        find(name).onTap([this] { backToLogin(); });
    if (kind == Kind::Reconnecting)
        updateDes();
}

void ReConnDialog::updateDes()
{
    every(1s, [this] { tick(); });
}

void ReConnDialog::tick()
{
    // As the count falls from countdown, the dots go one, two, three, then one again: two below it
    // gives 2 % 3 + 1 = 3.
    m_dots.setText(QString((countdown - m_countTime) % 3 + 1, u'.'));
    if (--m_countTime >= 0)
        return;
    m_countTime = countdown;
    m_services.socket({}).retryConnet();
}

void ReConnDialog::backToLogin()
{
    remove();
    m_services.app.enterScene(routes::LoginScene);
}

void ReconnectNotices::showToast(const QString& textKey)
{
    m_services.ui.showToast(m_services.texts(textKey));
}

void ReconnectNotices::showDialog(DialogKind kind)
{
    removeDialog();
    if (const auto scene = m_services.stage.runningScene()) {
        m_reConnectDialog = scene->add<ReConnDialog>(m_services, kind).node();
        m_reConnectDialog.setZOrder(DialogManager::zOrder);
    }
}

bool ReconnectNotices::removeDialog()
{
    // Must be read before the removal, or the answer would be lost.
    const bool wasShown = bool(m_reConnectDialog);
    m_reConnectDialog.remove();
    return wasShown;
}

} // namespace quorvel
