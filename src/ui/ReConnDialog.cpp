/*
 * Shows one of two panels of the same layout, by kind, and leaves for the sign-in on either
 * button. Only the kind that is still trying starts the one-second tick, which moves the dots and
 * calls for retries.
 */
#include "ui/ReConnDialog.h"

#include "ui/UiServices.h"

namespace quorvel {

ReConnDialog::ReConnDialog(UiServices& services, Kind kind, Callback retry, Callback toLogin)
    : Layer(services.stage, "RetryLayer"), m_dots(find<Label>("Label_shu")), m_retry(std::move(retry)),
      m_toLogin(std::move(toLogin))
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
    // One to three dots in turn: a count of 10 gives 1, 9 gives 2, 8 gives 3 and 7 gives 1 again.
    m_dots.setText(QString((countdown - m_countTime) % 3 + 1, u'.'));
    if (--m_countTime >= 0)
        return;
    m_countTime = countdown;
    m_retry();
}

void ReConnDialog::backToLogin()
{
    // Held: removing the layer destroys the callback that is running.
    const Callback toLogin = m_toLogin;
    remove();
    toLogin();
}

} // namespace quorvel
