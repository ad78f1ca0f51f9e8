/*
 * Fetches the hall server's address, connects to it and signs the player in, then enters the hall
 * or shows why not. onEnter starts two things side by side: the address request, which ends in
 * ConnectSocket, and either the timer that tries the saved sign-in or the slide that brings in the
 * buttons. Every way of signing in ends in sendLogin, which is reached only while isConnected()
 * holds. Answers come back through the two callbacks handed over on connecting.
 */
#include "login/LoginScene.h"

#include "login/WaitingOverlay.h"
#include "platform/Device.h"
#include "routes/Login.h"
#include "routes/Read.h"
#include "routes/Scenes.h"
#include "routes/StartUp.h"
#include "routes/Tips.h"
#include "services/Services.h"
#include "services/StartUpConfig.h"
#include "stage/Action.h"
#include "wire/Commands.h"

#include <QJsonObject>

namespace quorvel {
namespace {

constexpr Millis autoLoginPeriod = 2s;
constexpr int autologinMaxCount = 3;
constexpr Millis connectionWait = 15s;

enum Refusal { chooseAgain = 201, banned = 203, maintenance = 204 };

// Both actions run at once, undoing the two things that parked() did: the shift and the zero
// opacity.
Action slideTo(Point home, Millis duration)
{
    return spawn(moveTo(duration, home), fadeIn(duration));
}

} // namespace

// The sliding nodes are parked while the members are initialised. This relies on the Scene base
// being built first, so that find() has a layout to search.
LoginScene::LoginScene(Services& services)
    : Scene(services.stage, "LoginLayer"), m_services(services), m_panel(parked("bg1")), m_guest(parked("btnGuess")),
      m_facebook(parked("btnFB")), m_line(parked("btnLine"))
{
    setName("LoginScene");
    find("imgIcon").hide();
    buildButtons();
    find<Label>("version").setText("V" + services.config.CLIENT_VERSION);
    // On Android the back key is ignored for the first half second; elsewhere m_takesBackKey stays
    // false.
    if (services.platform == Platform::Android)
        after(500ms, [this] { m_takesBackKey = true; });
    if (services.config.APP_DEBUG)
        addTestLogin();
}

void LoginScene::onEnter()
{
    m_services.loginEntered.notify();
    m_services.nativeLogin.onLoginScene();
    requestAddress();
    // A saved record counts only if it has a login type and the configuration allows automatic
    // sign-in.
    if (m_services.gameData.getGameData<Json>("logininfo")["loginType"].isSet() && m_services.config.APP_AUTOLOGIN)
        autoUpdate();
    else
        enterArena();
}

void LoginScene::onBackKey()
{
    if (m_takesBackKey)
        keypadBackFunc();
}

// --- The screen

void LoginScene::buildButtons()
{
    m_services.ui.onClick(m_guest.node, [this] {
        // The overlay comes first because the sign-in may have to wait up to connectionWait for
        // the connection.
        showLoading(true);
        OnekeyLogin();
    });
    m_services.ui.onClick(m_facebook.node, [this] { faceBookLogin(); });
    m_services.ui.onClick(m_line.node, [this] { LineLogin(); });
    m_guest.node.setVisible(m_services.switches.isTourist());

    const auto showBonus = [this](const QString& bonus) {
        for (const Node& button : {m_facebook.node, m_line.node})
            button.find<Label>("imgSubs/txt").setText(bonus);
    };
    m_services.config.autoSwitch({.Thailand = [&] { showBonus("+5K"); }, .English = [&] { showBonus("+5000"); }});
}

void LoginScene::addTestLogin()
{
    find("testLogin").show();
    m_services.ui.onClick(find("btnTest"), [this] {
        // The typed id travels as the replacement id of a guest sign-in; an empty field does
        // nothing.
        const QString id = find<EditBox>("testId").text();
        if (id.isEmpty())
            return;
        showLoading(true);
        OnekeyLogin(id);
    });
}

LoginScene::Sliding LoginScene::parked(const QString& name) const
{
    const Node node = find(name);
    // The home position must be read before the node is moved, as enterArena slides back to it.
    const Point home = node.position();
    // With a design width of 1280, a node 200 wide goes to x 1380, which puts its left edge at
    // 1280 if its anchor is central.
    node.setX(designSize.width() + node.width() / 2);
    node.setOpacity(0);
    return {node, home};
}

void LoginScene::enterArena() const
{
    m_panel.node.run(sequence(slideTo(m_panel.home, 300ms), call([this] {
                                  find("imgIcon").show();
                                  // std::exchange returns the wait before raising it, so the
                                  // buttons start after 0, 100 and 200 ms, once the panel has
                                  // arrived.
                                  for (Millis wait = 0ms; const Sliding* button : {&m_guest, &m_facebook, &m_line})
                                      button->node.run(sequence(delay(std::exchange(wait, wait + 100ms)),
                                                                slideTo(button->home, 200ms)));
                              })));
}

void LoginScene::showLoading(bool show)
{
    // Removing the previous overlay first means that repeated calls with true leave only one.
    m_loadingLayer.remove();
    if (show)
        m_loadingLayer = add<WaitingOverlay>(stage(), m_services.config).node();
    // The guest button depends on the switch here too, or the end of loading would reveal it where
    // guests are turned off.
    m_guest.node.setVisible(!show && m_services.switches.isTourist());
    m_facebook.node.setVisible(!show);
    m_line.node.setVisible(!show);
}

void LoginScene::showFail(const QString& textKey)
{
    // After an automatic sign-in the buttons are still beyond the edge.
    enterArena();
    showLoading(false);
    // One closure serves all three callbacks, whatever arguments they pass: each way out of the
    // dialog asks for the address again, and so connects anew.
    const auto retry = owner().guard([this](auto...) { requestAddress(); });
    m_services.dialogs.showDialog(routes::TipsDialogS, {.labTxt = m_services.texts(textKey),
                                                        .btnList = TipsData::twoButtons(),
                                                        .cbOk = retry,
                                                        .cbCancel = retry,
                                                        .cbClose = retry});
}

void LoginScene::keypadBackFunc()
{
    if (m_services.dialogs.passBackKey())
        return;
    m_services.functions.askToQuit();
}

// --- Connecting

void LoginScene::requestAddress()
{
    requestStartUpConfig(m_services, this, {{"imei", m_services.device.shell.deviceId()}}, [this](const Json& data) {
        const auto server = serverRecordOf(data);
        const auto hall = HallServer::decode(data);
        // Both records have to read before anything is stored. Otherwise no connection is opened,
        // and a waiting sign-in ends in showFail when its time is up.
        if (!server || !hall) {
            m_services.log.w("login.beforeLogin names no hall server");
            return;
        }
        m_services.gameData.setGameData("server", *server);
        const ServerAddresses addresses = m_services.addresses();
        m_services.config.GAMELOGO_PREF = addresses.gameLogo;
        m_services.config.HEAD_URL_PREF = addresses.face;
        // A reply without readable update news falls back to the defaults, so it does not keep the
        // player from connecting.
        m_services.config.newVersion = UpdateNews::decode(data["upd"]).value_or(UpdateNews{}).newVersion;
        ConnectSocket(hall->host, hall->port);
    });
}

void LoginScene::ConnectSocket(const QString& ip, quint16 port)
{
    m_services.signIn.connect(
        ip, port, this, [this](const Packet* reply) { onLoginSuccess(reply); },
        [this](const Packet* reply) { onLoginFailed(reply); });
}

bool LoginScene::isConnected() const
{
    return m_services.userInfo.isConnect && m_services.signIn.isConnected();
}

// The wait is not cut short by a connection that opens earlier.
void LoginScene::whenConnected(const Callback& send)
{
    if (isConnected())
        return send();
    // The connection is checked again at the end of the wait: if it is open the sign-in is sent,
    // otherwise the player sees the failure dialog.
    m_services.clock.after(this, connectionWait, [this, send] { isConnected() ? send() : showFail("try_again"); });
}

// --- Signing in

void LoginScene::autoUpdate()
{
    m_autoLoginTimer.cancel();
    showLoading(true);
    m_autoLoginTimer = m_services.clock.every(this, autoLoginPeriod, [this] { autoLogin(); });
}

void LoginScene::autoLogin()
{
    // The count is tested before it is raised, so ticks one to four may sign in, with the count at
    // 0 to 3. The fifth finds 4, stops the timer and brings in the buttons, about ten seconds
    // after the start.
    if (m_autologinCount > autologinMaxCount) {
        m_autoLoginTimer.cancel();
        enterArena();
        return showLoading(false);
    }
    ++m_autologinCount;
    if (!isConnected())
        return;
    // The timer must stop before the sign-in, or the next tick would send a second one while the
    // first is unanswered.
    m_autoLoginTimer.cancel();
    const auto saved = m_services.gameData.getGameData<Json>("logininfo");
    // A type that does not read as a number counts as guest, which needs no token. The others
    // reuse the saved token, and an empty one leads to showFail.
    if (const int loginType = saved["loginType"].intOr(LoginType::Guest); loginType == LoginType::Guest)
        OnekeyLogin();
    else
        login(saved["logintoken"].text(), loginType);
}

void LoginScene::OnekeyLogin(const std::optional<QString>& replacementId)
{
    whenConnected([this, replacementId] { sendLogin(LoginType::Guest, {}, replacementId); });
}

void LoginScene::faceBookLogin()
{
    socialLogin(LoginType::Facebook);
}

void LoginScene::LineLogin()
{
    socialLogin(LoginType::Line);
}

void LoginScene::socialLogin(int loginType)
{
    showLoading(true);
    const auto onToken = [this, loginType](const std::optional<QString>& token) {
        login(token.value_or(QString()), loginType);
    };
    // A false return is treated like an answer without a token: login() then gets an empty text
    // and reports the failure, so the overlay does not stay up.
    if (!m_services.nativeLogin.socialLogin(this, loginType, onToken))
        onToken(std::nullopt);
}

void LoginScene::login(const QString& token, int loginType)
{
    if (token.isEmpty() || token == "0")
        return showFail("failed_to_connect_to_facebook");
    whenConnected([this, token, loginType] { sendLogin(loginType, token, {}); });
}

void LoginScene::sendLogin(int loginType, const QString& token, const std::optional<QString>& replacementId)
{
    // Only the type is changed in the stored record; its other fields are written back as they
    // were.
    QJsonObject lastLogin = m_services.gameData.getGameData<Json>("LoginMsg").value().toObject();
    lastLogin["loginType"] = loginType;
    m_services.gameData.setGameData("LoginMsg", Json(lastLogin));
    m_services.userInfo.loginType = loginType;
    // Set before sending, so that an answer arriving during the call already counts as awaited.
    m_awaitsReply = true;
    m_services.signIn.sendLogin(loginType, token, replacementId);
    m_services.gameData.setLoginInfo(loginType, token);
}

void LoginScene::onLoginSuccess(const Packet* reply)
{
    // A null reply is a time-out. One that nobody awaits is dropped, an awaited one goes on to the
    // failure path, and a real reply passes even if the flag was not set. The flag is cleared in
    // all three cases.
    if (!std::exchange(m_awaitsReply, false) && !reply)
        return;
    showLoading(false);
    if (!reply)
        return onLoginFailed(nullptr);
    m_services.userInfo._roomId = 0;
    m_services.app.enterScene(routes::HallScene);
    m_services.signIn.removeLoginCall();
}

void LoginScene::onLoginFailed(const Packet* reply)
{
    // With no reply, or one that is not JSON, the refusal is empty: its code reads as 0 and falls
    // to the default branch.
    const Json refusal = (reply ? reply->readJson() : std::nullopt).value_or(Json());
    const Json data = refusal["data"];
    if (reply)
        m_services.log.i("sign-in refused:", refusal);
    switch (refusal["code"].intOr(0)) {
    case chooseAgain:
        // After an automatic sign-in the buttons are still parked off screen, so the player could
        // not choose without this slide.
        enterArena();
        return showLoading(false);
    case banned:
        m_services.dialogs.showDialog(
            routes::NoLoginLayer,
            {.id = data["uid"].isSet() ? std::optional(textOf(data["uid"], bound::key)) : std::nullopt,
             .time = data["sealtime"].integer(),
             .reason = m_services.texts("account_abnormal")});
        return;
    case maintenance:
        return showMaintenanceNotice(m_services, data);
    default:
        return showFail("login_failed");
    }
}

} // namespace quorvel
