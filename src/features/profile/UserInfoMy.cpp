#include "features/profile/UserInfoMy.h"

#include "routes/Lobby.h"
#include "services/Services.h"

namespace quorvel {

UserInfoMy::UserInfoMy(Services& services, const Node& parent) : ProfileDialog(services, "UserInfoMy"), m_parent(parent)
{
    acceptHeadTaps();
    // Only a guest's head is the game's to change.
    const Node change = find("btnHead");
    change.setVisible(services.userInfo.loginType == LoginType::Guest);
    services.ui.onClick(change, [this] { choosePicture(); });
    services.heads.headUploaded.listen(this, [this] { updataIconResult(); });
}

void UserInfoMy::onShow()
{
    open(m_services.userInfo.uid, {});
}

std::optional<QString> UserInfoMy::vipBadgeOf(const Vip& vip) const
{
    const auto badge = ProfileDialog::vipBadgeOf(vip);
    return badge ? std::optional("Hall/" + *badge) : std::nullopt;
}

QString UserInfoMy::emptySignature() const
{
    return m_services.texts("edit_sign_message");
}

void UserInfoMy::choosePicture()
{
    m_services.functions.waitForPicture(this, [this](const QString& path) { m_services.heads.sendData(path); });
    m_services.dialogs.showSubDialog(*this, routes::UserInfoPhoto);
}

void UserInfoMy::updataIconResult()
{
    m_ChangeIcon = true;
    showHead(m_services.userInfo.headIcon);
}

void UserInfoMy::clear()
{
    // The lobby's head shows the new picture.
    if (auto* lobby = dynamic_cast<LobbyCalls*>(m_parent.view()); lobby && std::exchange(m_ChangeIcon, false))
        lobby->chagneIcon();
    ProfileDialog::clear();
}

} // namespace quorvel
