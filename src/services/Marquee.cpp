#include "services/Marquee.h"

#include "services/BroadcastTexts.h"
#include "services/Services.h"
#include "ui/DialogManager.h"
#include "ui/MarqueeBanner.h"

namespace quorvel {
namespace {

// Under the dialogs, so that a dialog's dimming covers the banner as it covers the rest of the table.
constexpr int bannerZOrder = DialogManager::zOrder - 1;

} // namespace

void Marquee::add(const QStringList& texts)
{
    m_msglist.insert(m_msglist.end(), texts.begin(), texts.end());
    if (!m_msging)
        showPaomadeng();
}

void Marquee::showPaomadeng()
{
    m_msging = !m_msglist.empty();
    if (!m_msging)
        return;
    const MarqueeMessage message = readMarqueeText(m_msglist.front());
    m_msglist.pop_front();

    if (m_services.isInLobby())
        return m_services.events.dispatchEvent(Events::paomadeng, message);
    // Anywhere else the text is dropped, and the queue waits for the next lobby or table.
    if (!m_services.isAtTable())
        return;
    if (!m_datingguangbo) {
        m_datingguangbo = m_services.stage.runningScene()->add<MarqueeBanner>(m_services.stage);
        m_datingguangbo->setZOrder(bannerZOrder);
    }
    const auto openProfile = [this, uid = message.uuid] {
        m_services.ui.playClick();
        m_services.functions.openUserInfoUi(uid);
    };
    m_datingguangbo->scroll(message, openProfile, [this] { showPaomadeng(); });
}

void Marquee::clearPaoMaDeng()
{
    m_datingguangbo.node().remove();
    showPaomadeng();
}

} // namespace quorvel
