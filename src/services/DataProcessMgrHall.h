// The one command processor: every screen's reply handlers, and the hall's own, which work wherever the player is.
#pragma once

#include "net/DataProcessMgrBase.h"
#include "services/HallBroadcasts.h"
#include "services/HallReports.h"
#include "services/HallSignIn.h"
#include "services/Marquee.h"
#include "services/TableEntry.h"

namespace quorvel {

class DataProcessMgrHall final : public DataProcessMgrBase {
public:
    DataProcessMgrHall(Services& services, ConnectionNotices& notices);

    void onConnected() override;

    // How the login scene hears of {100, 10} and {100, 11}. The success call gets nothing after a time-out, and for a
    // reply that names no player.
    void addLoginCall(Owner owner, Command cmd, Handler call) { m_signIn.addLoginCall(owner, cmd, std::move(call)); }
    void removeLoginCall() { m_signIn.removeLoginCall(); }
    // The code is the access token of a Facebook or LINE sign-in. A replacement id is sent in place of the device's.
    void sendLogin(RawSend, int loginType, const QString& code = {}, const std::optional<QString>& replacementId = {})
    {
        m_signIn.sendLogin(loginType, code, replacementId);
    }
    // At logout: erases the login token, in memory and in storage.
    void forgetSignIn() { m_signIn.forget(); }

    // The queue of announcements that the broadcasts fill.
    Marquee& marquee() { return m_marquee; }
    TableEntry& tableEntry() { return m_tableEntry; }

private:
    // The hall's own handlers, registered once for the session. A screen's handler of one of these commands takes
    // over only while its owner lasts; then the hall's hears it again.
    void addHandler();

    // The hall's own requests, whose replies its own handlers read: the sign-in and the broadcasts send them.
    friend class HallSignIn;
    friend class HallBroadcasts;
    void sendUserSVipInfo() { phpReq({}, CMD::SVIP_USER_INFO, Query("svip.getUserLevel")); }
    void sendBroadcastTextConfig() { phpReq({}, CMD::BROADCASR_TEXT, Query("login.cfg")); }

    HallSignIn m_signIn;
    Marquee m_marquee;
    TableEntry m_tableEntry;
    HallBroadcasts m_broadcasts;
    HallReports m_reports;
    // Owns the hall's own handlers.
    Lifetime m_handlers;
};

using HallProcesser = DataProcessMgrHall;

} // namespace quorvel
