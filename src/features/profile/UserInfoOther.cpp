#include "features/profile/UserInfoOther.h"

#include "routes/Friends.h"
#include "routes/Table.h"
#include "routes/Tips.h"
#include "services/Services.h"
#include "wire/Commands.h"

namespace quorvel {

UserInfoOther::UserInfoOther(Services& services)
    : ProfileDialog(services, "UserInfoOther"), m_isFriendUi(services.dialogs.isDialogExist(routes::FriendView))
{
    showFriendButtons(false, false);
    services.ui.onClick(find("btnAddFriend"), [this] { addFriend(); });
    services.ui.onClick(find("btnDelFriend"), [this] { deleteFriend(); });
}

void UserInfoOther::onShow(const OtherProfileData& data)
{
    m_data = data;
    showFriendButtons(false, data.isFriend);
    open(data.uid ? data.uid : m_services.userInfo.uid, data.onRefreshCb);
}

void UserInfoOther::updateView(const Profile& profile)
{
    ProfileDialog::updateView(profile);
    // When the opener and the record disagree, both show.
    showFriendButtons(!profile.isFriend, profile.isFriend || m_data.isFriend);
    showSVipMark(profile.svipLevel);
}

void UserInfoOther::showFriendButtons(bool add, bool remove) const
{
    find("btnAddFriend").setVisible(add);
    find("btnDelFriend").setVisible(remove);
}

void UserInfoOther::addFriend()
{
    // At a table the table asks, and answers.
    if (m_data.table) {
        return m_friends.confirmFee(owner().guard([this, table = m_data.table] {
            if (table)
                table->sendAddFriend(viewedUid());
            clearDialog();
        }));
    }
    m_friends.addFriend(
        viewedUid(), CMD::CLIENT_QUANZI_ADD_FRIEND,
        [this](AddFriendStatus status) {
            if (status == AddFriendStatus::Success)
                showFriendButtons(false, true);
        },
        {}, find("btnAddFriend"));
}

void UserInfoOther::deleteFriend()
{
    const auto confirmed = owner().guard([this](auto) {
        const bool sent = m_friends.deleteFriend(viewedUid(), find("btnDelFriend"), [this](bool deleted) {
            if (!deleted)
                return;
            // Opened from the friends dialog, the profile goes, and the dialog shows the list without them.
            if (m_isFriendUi) {
                m_services.friends.friendDeleted.notify(viewedUid());
                return clearDialog();
            }
            showFriendButtons(true, false);
        });
        // Nothing can go out: the friends dialog still asks for its list, and the profile goes.
        if (!sent && m_isFriendUi && !(m_services.link.isConnected() && m_services.userInfo.isConnect)) {
            m_services.friends.friendDeleted.notify(viewedUid());
            clearDialog();
        }
    });
    m_services.dialogs.showDialog(
        routes::TipsDialogS,
        {.labTxt = m_services.texts("Friend_tip_5"), .btnList = TipsData::twoButtons(), .cbOk = confirmed});
}

} // namespace quorvel
