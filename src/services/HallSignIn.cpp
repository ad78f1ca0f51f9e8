#include "services/HallSignIn.h"

#include "routes/Scenes.h"
#include "routes/Tips.h"
#include "services/LoginMessages.h"
#include "services/Services.h"

namespace quorvel {
namespace {

constexpr auto savedLogin = "LoginMsg";

} // namespace

void HallSignIn::addLoginCall(Owner owner, Command cmd, DataProcessMgrBase::Handler call)
{
    // Back at the login scene, whoever was signed in no longer is.
    m_signedIn = false;
    m_loginsceneHandle[cmd] = {std::move(owner), std::move(call)};
}

void HallSignIn::removeLoginCall()
{
    std::erase_if(m_loginsceneHandle, [](const auto& slot) { return !slot.second.owner.alive(); });
}

void HallSignIn::sendLogin(int loginType, const QString& code, const std::optional<QString>& replacementId)
{
    m_services.config.UDID = replacementId ? *replacementId : m_services.device.shell.deviceId();
    send(loginType, signInQuery(m_services.config, loginType, code), false);
}

void HallSignIn::sendTokenLogin(const QString& token)
{
    if (!token.isEmpty())
        send(m_services.userInfo.loginType, Query("login.token").add("token", token), true);
}

void HallSignIn::send(int loginType, const Query& query, bool byToken)
{
    m_services.userInfo.isFirstLogin = false;
    m_services.userInfo.isTokenLogin = byToken;
    m_services.socket.sendPacketAndDelayCall(loginRequest(m_services.config, m_services.publicUtils, loginType, query),
                                             CMD::SERVER_LOGIN_SUCCESS);
}

void HallSignIn::forget()
{
    m_signedIn = false;
    m_services.userInfo.token.clear();
    m_services.gameData.setGameData(savedLogin, Json(QJsonObject()));
}

void HallSignIn::onConnected()
{
    UserInfo& user = m_services.userInfo;
    user.isConnect = true;
    if (user.isReconnecting && m_signedIn) {
        sendTokenLogin(user.token.isEmpty() ? m_services.gameData.getGameData<Json>(savedLogin)["token"].text()
                                            : user.token);
    }
    user.isReconnecting = false;
}

void HallSignIn::onLoginSuccess(const Packet* reply)
{
    const Json body = reply ? reply->readJson().value_or(Json()) : Json();
    if (!namesAPlayer(body))
        return reportFailure(CMD::SERVER_LOGIN_SUCCESS, nullptr);
    updateData(body);
    tellLoginScene(CMD::SERVER_LOGIN_SUCCESS, reply);
}

void HallSignIn::onLoginFailed(const Packet* reply)
{
    reportFailure(CMD::SERVER_LOGIN_FAILED, reply);
}

void HallSignIn::onLoginEliminate(const Packet* notice)
{
    m_services.userInfo.isLoginConnect = true;
    if (!notice)
        return;
    const Callback toLogin = [&services = m_services] { services.app.enterScene(routes::LoginScene); };
    m_services.dialogs.showDialog(routes::TipsDialogS, {.labTxt = m_services.texts("already_logged_in"),
                                                        .btnList = TipsData::twoButtons(),
                                                        .cbOk = [toLogin](auto) { toLogin(); },
                                                        .cbCancel = toLogin,
                                                        .cbClose = toLogin,
                                                        .backKeyCloses = true});
}

void HallSignIn::updateData(const Json& reply)
{
    UserInfo& user = m_services.userInfo;
    m_signedIn = true;
    m_services.gameData.setGameData(savedLogin, loginRecord(reply));
    applyLoginData(reply["data"], user);
    if (user.register_)
        m_services.functions.trackRegistEvent(user.uid, user.loginType);
    m_services.functions.trackLoginEvent(user.uid, user.loginType);
    m_services.gameData.initData();

    if (user.lastRoomId == 0 && m_services.isAtTable()) {
        m_services.dialogs.showDialog(routes::TipsDialogS, {.labTxt = m_services.texts("the_room_is_closed"),
                                                            .btnList = TipsData::oneButton(),
                                                            .cbOk = [&services = m_services](auto) {
                                                                services.app.enterScene(routes::HallScene);
                                                            }});
    }
    m_services.hall.sendUserSVipInfo();
    m_services.hall.sendBroadcastTextConfig();
}

bool HallSignIn::tellLoginScene(Command cmd, const Packet* reply)
{
    const auto slot = m_loginsceneHandle.find(cmd);
    if (slot == m_loginsceneHandle.end() || !slot->second.owner.alive())
        return false;
    // A copy, since the scene may register again or leave.
    const auto call = slot->second.call;
    call(reply);
    return true;
}

void HallSignIn::reportFailure(Command cmd, const Packet* reply)
{
    // While the connection is down again, the reconnect that is running has the last word.
    if (tellLoginScene(cmd, reply) || !m_services.userInfo.isConnect || !m_signedIn)
        return;
    m_notices.showDialog(ConnectionNotices::Dialog::ReconnectFailed);
}

} // namespace quorvel
