/*
 * Builds the invitation once, when the dialog is made, and hands that same text to whichever app
 * the player taps. Each share first checks the platform and does nothing outside Android and iOS.
 * Messenger and LINE also ask the bridge whether the app is installed, and show a toast naming it
 * when it is not.
 */
#include "features/invite/InviteActiveAppShare.h"

#include "services/Services.h"

namespace quorvel {
namespace {

// The page of the messenger's link card.
const QString messengerPageId = "1";

} // namespace

QString InviteActiveAppShare::shareText(const Services& services)
{
    return services.texts("invite_active_share_line_1") + services.config.WEB_DOWNLOAD_APP + "\tID " +
           QString::number(services.userInfo.uid) + ' ' + services.texts("invite_active_share_line_2");
}

InviteActiveAppShare::InviteActiveAppShare(Services& services)
    : Dialog(services, "InviteActiveAppShare"), m_services(services), m_text(shareText(services)),
      m_title(services.texts("invite_active_fb_messenger_title"))
{
    m_services.ui.onClick(find("btnFB"), [this] { shareFacebook(); });
    m_services.ui.onClick(find("btnFBM"), [this] { shareMessenger(); });
    m_services.ui.onClick(find("btnLine"), [this] { shareLine(); });
    m_services.ui.onClick(find("btnClose"), [this] { clearDialog(); });
    find("Panel_mask").onTap([this] { clearDialog(); });
}

bool InviteActiveAppShare::onPhone() const
{
    const Platform platform = m_services.publicUtils.platform();
    return platform == Platform::Android || platform == Platform::Ios;
}

void InviteActiveAppShare::shareFacebook() const
{
    // No check for an installed app comes first here, unlike the other two shares.
    if (onPhone())
        m_services.bridge.shareFacebookNote(m_services.config.WEB_DOWNLOAD_APP, m_text);
}

void InviteActiveAppShare::shareMessenger() const
{
    if (!onPhone())
        return;
    const bool ios = m_services.publicUtils.platform() == Platform::Ios;
    // The string to look for depends on the phone: iOS finds an app by its URL scheme, Android by
    // its package name. A new target needs both.
    if (!m_services.bridge.checkAppExist(ios ? "fb-messenger-share-api://" : "com.facebook.orca"))
        return m_services.ui.showToast(m_services.texts("invite_active_no_install_app", QString("Facebook Messenger")));
    m_services.bridge.shareFacebookMessenger(m_title, m_services.config.WEB_DOWNLOAD_APP,
                                             m_services.texts("invite_active_fb_messenger_btn"), messengerPageId, {},
                                             m_text);
}

void InviteActiveAppShare::shareLine() const
{
    if (!onPhone())
        return;
    const bool ios = m_services.publicUtils.platform() == Platform::Ios;
    // As for Messenger, a URL scheme on iOS and a package name on Android.
    if (!m_services.bridge.checkAppExist(ios ? "line://" : "jp.naver.line.android"))
        return m_services.ui.showToast(m_services.texts("invite_active_no_install_app", QString("Line")));
    // The two phones take different first values.
    m_services.bridge.shareLine(ios ? m_services.config.WEB_DOWNLOAD_APP : m_title, m_text);
}

} // namespace quorvel
