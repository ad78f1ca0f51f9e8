/*
 * Connects the commands of the hall socket to the objects that act on them: sign-in, table entry,
 * broadcasts and reports. The constructor builds these helpers and registers their methods, so
 * that a message is handled by the helper it concerns. The class itself handles the connection
 * coming up, when it tells the sign-in whether this is a reconnect.
 */
#include "services/DataProcessMgrHall.h"

#include "services/Services.h"
#include "services/VipInfo.h"
#include "wire/PrivateConfig.pb.h"

namespace quorvel {

DataProcessMgrHall::DataProcessMgrHall(Services& services, ConnectionNotices& notices)
    : DataProcessMgrBase(services.socket({}), services.userInfo, services.log, notices), m_signIn(services, notices),
      m_marquee(services), m_tableEntry(services), m_broadcasts(services, m_marquee, m_tableEntry), m_reports(services)
{
    // Registered once, for the session: the membership's answer that no request waits for (a table's seat asks so),
    // and the service's stop, wherever the player is.
    listen<VipInfoReply>(*this, CMD::CLIENT_INFO_VIP, [&services](const VipInfoReply& reply) { reply.show(services); });
    listen<PrivateConfig_pb::StopSvrMsgPB>(*this, CMD::ZJH_SUB_EXIT_APP_CMD,
                                           std::bind_front(&HallReports::onStopService, &m_reports));
    addHandler();
}

// Each handler is bound to the address of a member object, so it stays valid only while this
// object lives and is not moved. These go into m_handlers, apart from the two that the constructor
// registers on the object itself.
void DataProcessMgrHall::addHandler()
{
    using namespace PrivateConfig_pb;
    using std::bind_front;
    setCMD2Func(m_handlers, CMD::SERVER_PHP_RESPONSE, bind_front(&HallReports::onSocketPHPResponse, &m_reports));
    setCMD2Func(m_handlers, CMD::SERVER_LOGIN_ELIMINATE, bind_front(&HallSignIn::onLoginEliminate, &m_signIn));
    listenJson(m_handlers, CMD::SERVER_USERINFO, bind_front(&HallReports::onReceiverUserinfo, &m_reports));
    setCMD2Func(m_handlers, CMD::SERVER_LOGIN_SUCCESS, bind_front(&HallSignIn::onLoginSuccess, &m_signIn));
    setCMD2Func(m_handlers, CMD::SERVER_LOGIN_FAILED, bind_front(&HallSignIn::onLoginFailed, &m_signIn));
    listenJson(m_handlers, CMD::SERVER_HALL_BROADCAST,
               bind_front(&HallBroadcasts::onSocketHallBroadCast, &m_broadcasts));
    setCMD2Func(m_handlers, CMD::SERVER_CREATEROOM_FAILED, bind_front(&TableEntry::onEnterRoomFail, &m_tableEntry));
    listen<UserLoginTableSuccessPB>(m_handlers, CMD::ZJH_SUB_JOIN_BACK_CMD,
                                    bind_front(&TableEntry::OnEnterGame, &m_tableEntry));
    listen<ReportErrorCode>(m_handlers, CMD::ZJH_SUB_REPORT_ERR_CODE,
                            bind_front(&HallReports::onSocketZJHError, &m_reports));
    listenJson(m_handlers, CMD::SVIP_USER_INFO, bind_front(&HallReports::onReceiveUserSvip, &m_reports));
    listenJson(m_handlers, CMD::BROADCASR_TEXT, bind_front(&HallReports::onRecBroadcastText, &m_reports));
}

void DataProcessMgrHall::onConnected()
{
    // Read before the base class runs and before endReconnect(), so that the sign-in learns how
    // this connection began.
    const bool reconnected = isReconnecting();
    DataProcessMgrBase::onConnected();
    m_signIn.onConnected(reconnected);
    // Comes last, so that the sign-in has been told before the reconnect counts as over.
    endReconnect();
}

} // namespace quorvel
