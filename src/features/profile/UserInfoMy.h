// The player's own profile. A guest may change the head picture here: the picker's answer comes back to this dialog
// alone, and the lobby's head follows when the dialog closes.
#pragma once

#include "features/profile/ProfileDialog.h"

namespace quorvel {

class UserInfoMy final : public ProfileDialog {
public:
    UserInfoMy(Services& services, const Node& parent);

    void onShow();
    void clear() override;

    // After an upload that named the new picture.
    void updataIconResult();

protected:
    std::optional<QString> vipBadgeOf(const Vip& vip) const override;
    QString emptySignature() const override;

private:
    void choosePicture();

    Node m_parent;
    // A new head picture was uploaded while this dialog was open.
    bool m_ChangeIcon = false;
};

} // namespace quorvel
