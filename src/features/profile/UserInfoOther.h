// Another player's profile, with the friend buttons: through the friend service from the lobby, through the table
// when it was opened at one.
#pragma once

#include "features/friend/FriendService.h"
#include "features/profile/ProfileDialog.h"

namespace quorvel {

class UserInfoOther final : public ProfileDialog {
public:
    explicit UserInfoOther(Services& services);

    void onShow(const OtherProfileData& data);

protected:
    void updateView(const Profile& profile) override;
    Chips chipsOf(const Profile& profile) const override { return m_data.money.value_or(profile.gold); }

private:
    void addFriend();
    void deleteFriend();
    void showFriendButtons(bool add, bool remove) const;

    OtherProfileData m_data;
    // The friends dialog was open when this profile was built: a delete refreshes it and closes the profile.
    bool m_isFriendUi;
    FriendService m_friends{m_services, *this};
};

} // namespace quorvel
