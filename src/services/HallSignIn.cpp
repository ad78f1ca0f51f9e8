#include "services/HallSignIn.h"

#include "routes/Scenes.h"
#include "routes/Tips.h"
#include "services/LoginMessages.h"
#include "services/Services.h"
#include "ui/MessageDialog.h"

namespace quorvel {
namespace {

constexpr auto savedLogin = "LoginMsg";
// The token of the guest account of this device, apart from the saved sign-in, which may be another account's.
constexpr auto guestToken = "guestToken";
constexpr int unknownToken = 201;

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
    // A guest who has signed in before comes back by the token first: the device's id may have been lost or damaged,
    // and signing in by it would then make a new account in place of the player's own.
    const QString saved = QString::fromUtf8(m_services.device.credentials.value(guestToken));
    if (loginType == LoginType::Guest && !replacementId && !saved.isEmpty()) {
        m_services.config.UDID = m_services.device.shell.deviceId();
        return send(LoginType::Guest, Query("login.token").add("token", saved), Asked::TokenForGuest);
    }
    signIn(loginType, code, replacementId);
}

void HallSignIn::signIn(int loginType, const QString& code, const std::optional<QString>& replacementId)
{
    m_services.config.UDID = replacementId ? *replacementId : m_services.device.shell.deviceId();
    send(loginType, signInQuery(m_services.config, loginType, code), Asked::SignIn);
}

void HallSignIn::sendTokenLogin(const QString& token)
{
    if (!token.isEmpty())
        send(m_services.userInfo.loginType, Query("login.token").add("token", token), Asked::Token);
}

void HallSignIn::send(int loginType, const Query& query, Asked asked)
{
    m_asked = asked;
    m_timeOutArmed = m_services.socket({}).isConnected();
    m_services.userInfo.isFirstLogin = false;
    m_services.userInfo.isTokenLogin = asked != Asked::SignIn;
    m_services.socket({}).sendPacketAndDelayCall(
        {}, loginRequest(m_services.config, m_services.publicUtils, loginType, query), CMD::SERVER_LOGIN_SUCCESS);
}

void HallSignIn::forget()
{
    m_signedIn = false;
    m_asked = Asked::Nothing;
    m_timeOutArmed = false;
    m_unansweredRelogins = 0;
    m_services.userInfo.token.clear();
    m_services.gameData.setGameData(savedLogin, Json(QJsonObject()));
}

void HallSignIn::onConnected(bool reconnected)
{
    UserInfo& user = m_services.userInfo;
    user.isConnect = true;
    if (reconnected && m_signedIn) {
        sendTokenLogin(user.token.isEmpty() ? m_services.gameData.getGameData<Json>(savedLogin)["token"].text()
                                            : user.token);
    }
}

void HallSignIn::onLoginSuccess(const Packet* reply)
{
    // What nobody asked for is a server's mistake or a hostile one, and must not replace who is signed in. A refusal
    // leaves the request's time-out running, and the time-out still tells its end.
    if (reply ? m_asked == Asked::Nothing : !m_timeOutArmed)
        return;
    const Asked asked = std::exchange(m_asked, Asked::Nothing);
    m_timeOutArmed = false;
    // The sign-in again after a reconnect went unanswered: it may have been lost with the line, or the server was not
    // yet there to hear it. The line is dropped and the reconnect tries again, a few times, before it gives up.
    if (!reply && asked == Asked::Token && m_services.socket({}).isConnected() &&
        m_unansweredRelogins++ < SocketBase::retry_max) {
        m_services.socket({}).disconnect();
        return;
    }
    const Json body = reply ? reply->readJson().value_or(Json()) : Json();
    if (!namesAPlayer(body))
        return reportFailure(CMD::SERVER_LOGIN_SUCCESS, nullptr);
    updateData(body);
    tellLoginScene(CMD::SERVER_LOGIN_SUCCESS, reply);
}

void HallSignIn::onLoginFailed(const Packet* reply)
{
    if (!reply || m_asked == Asked::Nothing)
        return;
    const Asked asked = std::exchange(m_asked, Asked::Nothing);
    // 201: the server knows no such token, and the device's id is the guest's other way in.
    if (asked == Asked::TokenForGuest && reply->readJson().value_or(Json())["code"].intOr(0) == unknownToken)
        return signIn(LoginType::Guest, {}, std::nullopt);
    reportFailure(CMD::SERVER_LOGIN_FAILED, reply);
}

void HallSignIn::onLoginEliminate(const Packet* notice)
{
    // Only somebody who is signed in, or signing in, can be signed in elsewhere.
    if (!m_signedIn && m_asked == Asked::Nothing)
        return;
    m_services.link.expectClose();
    const QString message = m_services.texts("already_logged_in");
    if (!notice || MessageDialog::isShowing(m_services.dialogs, routes::TipsDialogS, message))
        return;
    const Callback toLogin = [&services = m_services] { services.app.enterScene(routes::LoginScene); };
    m_services.dialogs.showDialog(routes::TipsDialogS, {.labTxt = message,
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
    m_unansweredRelogins = 0;
    m_services.gameData.setGameData(savedLogin, loginRecord(reply));
    applyLoginData(reply["data"], user);
    if (user.loginType == LoginType::Guest && !user.token.isEmpty())
        m_services.device.credentials.setValue(guestToken, user.token.toUtf8());
    if (user.register_)
        m_services.functions.trackRegistEvent(user.uid, user.loginType);
    m_services.functions.trackLoginEvent(user.uid, user.loginType);
    m_services.gameData.initData();

    const QString roomClosed = m_services.texts("the_room_is_closed");
    if (user.lastRoomId == 0 && m_services.isAtTable() &&
        !MessageDialog::isShowing(m_services.dialogs, routes::TipsDialogS, roomClosed)) {
        m_services.dialogs.showDialog(
            routes::TipsDialogS,
            {.labTxt = roomClosed, .btnList = TipsData::oneButton(), .cbOk = [&services = m_services](auto) {
                 services.app.enterScene(routes::HallScene);
             }});
    }
    m_services.hall({}).sendUserSVipInfo();
    m_services.hall({}).sendBroadcastTextConfig();
    // What moved while the connection was down (a transfer whose reply was lost, a credit) shows at once.
    m_services.functions.getUserInfo();
    m_services.signedIn.notify();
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
    m_notices.showDialog(ConnectionNotices::DialogKind::ReconnectFailed);
}

} // namespace quorvel
