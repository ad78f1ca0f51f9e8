// Sends an invitation, with the app's download page and the player's own id, through Facebook, Messenger or LINE.
#pragma once

#include "ui/Dialog.h"

namespace quorvel {

struct Services;

class InviteActiveAppShare final : public Dialog {
public:
    // The invitation: the first line, the download page, a tab, "ID " and the player's id, a blank, the second line.
    static QString shareText(const Services& services);

    explicit InviteActiveAppShare(Services& services);

    void onShow() {}
    bool isKeptWhenClosed() const override { return false; }

private:
    bool onPhone() const;
    void shareFacebook() const;
    void shareMessenger() const;
    void shareLine() const;

    Services& m_services;
    QString m_text;
    QString m_title;
};

} // namespace quorvel
