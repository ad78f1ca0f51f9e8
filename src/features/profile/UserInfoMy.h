// The player's own profile: rename (free, or with a rename card), sex, signature and, for a guest, the head picture;
// and the ways to VIP, SVIP, the backpack, the chip transfer and the share card of the statistics. The picker's answer
// comes back to this dialog alone, and the lobby's head and nick follow when it changes them.
#pragma once

#include "features/profile/ProfileDialog.h"
#include "routes/Read.h"

namespace quorvel {

class UserInfoMy final : public ProfileDialog {
public:
    // The sex may change once in this long.
    static constexpr Millis sexLock = 60s;
    static constexpr int longestNick = 20;
    static constexpr int longestSignature = 200;
    // The rename card's prop id.
    static constexpr int renameCard = 102;

    UserInfoMy(Services& services, const Node& parent);

    void onShow();
    void clear() override;
    void onBackKey() override { closeFromButton(); }

    // After an upload that named the new picture.
    void updataIconResult();
    // Opens the name editor; from the backpack, after a rename card was used there.
    void renameFun(bool isBackpack);

protected:
    void updateView(const Profile& profile) override;
    std::optional<QString> vipBadgeOf(const Vip& vip) const override;
    QString emptySignature() const override;

private:
    void choosePicture();
    void openEditor();
    void refuseFun();
    void confirmNick();
    void editNick(EditBox::Event event) const;
    void editSignature(EditBox::Event event);
    void sendEditNick(const QString& nick);
    void onReceiverEditNick(const ProfileEdit& edit);
    void sendEditSex();
    void showSex(int sex) const;
    void sendEditSginature(const QString& text);
    void reqRenameCardCount();
    void onReceiveRenameCardCount(const PropCount& cards);
    void offerShop(const QString& text) const;
    void enterBackpack();
    void showSVipHeadMark();
    void showVipButton() const;
    void closeFromButton();
    void closeFromMask();
    void showNick(const QString& nick) const;

    Node m_parent;
    // A new head picture was uploaded while this dialog was open.
    bool m_ChangeIcon = false;
    // While the sex may not change again.
    bool m_sexing = false;
    Lifetime m_sexLock{owner()};
    // The signature last typed here, once the player has edited it.
    std::optional<QString> m_sign;
    // A rename from the backpack is under way: closing goes back there.
    bool m_isReturnBackpack = false;
};

} // namespace quorvel
