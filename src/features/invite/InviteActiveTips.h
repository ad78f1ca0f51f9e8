// A short notice of the invitations with one button: who invited the player and what playing on brings.
#pragma once

#include "routes/Engagement.h"
#include "ui/Dialog.h"

namespace quorvel {

struct Services;

class InviteActiveTips final : public Dialog {
public:
    // The notice's markup; the id and the values are shown as they stand, never read as tags.
    static QString noticeOf(const InviteTipsData& data, const Services& services);

    explicit InviteActiveTips(Services& services);

    void onShow(const InviteTipsData& data = {});
    bool isKeptWhenClosed() const override { return false; }

private:
    Services& m_services;
    Callback m_okCb;
};

} // namespace quorvel
