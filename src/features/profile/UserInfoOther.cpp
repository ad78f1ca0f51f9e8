#include "features/profile/UserInfoOther.h"

#include "routes/Table.h"
#include "routes/Tips.h"
#include "services/Services.h"
#include "wire/Commands.h"

namespace quorvel {

UserInfoOther::UserInfoOther(Services& services) : ProfileDialog(services, "UserInfoOther")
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
    if (auto* table = dynamic_cast<TableTalk*>(m_data.scene.get())) {
        return m_friends.confirmFee(owner().guard([this, table, scene = m_data.scene] {
            if (scene)
                table->sendAddFriend(viewedUid());
            clearDialog();
        }));
    }
    m_friends.addFriend(viewedUid(), CMD::CLIENT_QUANZI_ADD_FRIEND, [this](AddFriendStatus status) {
        if (status == AddFriendStatus::Success)
            showFriendButtons(false, true);
    });
}

void UserInfoOther::deleteFriend()
{
    const auto confirmed = owner().guard([this](auto) {
        m_friends.deleteFriend(viewedUid(), [this](bool deleted) {
            if (!deleted)
                return;
            showFriendButtons(true, false);
            // The friends dialog that this profile was opened from shows the list without them.
            if (auto* list = dynamic_cast<FriendListCalls*>(m_services.dialogs.getDialog(routes::FriendView).get()))
                list->onUpdataFriend(viewedUid());
        });
    });
    m_services.dialogs.showDialog(
        routes::TipsDialogS,
        {.labTxt = m_services.texts("Friend_tip_5"), .btnList = TipsData::twoButtons(), .cbOk = confirmed});
}

} // namespace quorvel
