#include "platform/SimulatedShell.h"

#include "platform/Credentials.h"
#include "platform/Files.h"

#include <QJsonObject>
#include <QSysInfo>

namespace quorvel {
namespace {

constexpr Millis answerDelay = 100ms;
constexpr Millis batteryPeriod = 60s;
constexpr int methodNotFound = -3;
constexpr int facebookLoginType = 3;

// The apps of a phone that has Facebook, Messenger and LINE: by package name on Android, by URL scheme on iOS.
const QStringList installedApps{"com.facebook.katana",       "com.facebook.orca",
                                "jp.naver.line.android",     "fb://",
                                "fb-messenger-share-api://", "line://"};

// Android answers yes with a boolean, iOS with a number.
NativeResult yes(const NativeCall& call)
{
    return {true, Json(call.isIos() ? QJsonValue(1) : QJsonValue(true))};
}

QString textOf(const QJsonObject& record)
{
    return Json(record).encode();
}

} // namespace

SimulatedShell::SimulatedShell(Clock& clock, Credentials& credentials) : m_clock(clock), m_credentials(credentials)
{
    offerSignIn();
    offerPayments();
    offerReports();
    offerSharing();
    offerActions({"startVibrator", "shakeOneTime", "startShakeSound", "stopShakeSound", "goToAppStore", "openBrowser",
                  "CopyToClipboard", "copyToClipboard", "openCamera", "openPhotoClip", "openPhotoAndClip",
                  "openPhotoDir"},
                 {});
}

NativeResult SimulatedShell::call(const NativeCall& call)
{
    const Method method = m_methods.value(call.method);
    return method ? method(call) : NativeResult{false, Json(methodNotFound)};
}

QString SimulatedShell::deviceId()
{
    return QString::fromLatin1(m_credentials.value(Credentials::deviceIdKey));
}

void SimulatedShell::offerActions(const QStringList& names, const std::function<void(const NativeCall&)>& action)
{
    for (const QString& name : names) {
        offer(name, [action](const NativeCall& call) {
            if (action)
                action(call);
            return yes(call);
        });
    }
}

void SimulatedShell::answer(const NativeCall& call, const QString& android, const QJsonObject& ios)
{
    if (call.callback)
        later([callback = call.callback, value = call.isIos() ? Json(ios) : Json(android)] { callback(value); });
}

void SimulatedShell::later(Callback callback)
{
    m_clock.after(this, answerDelay, std::move(callback));
}

QString SimulatedShell::textArgument(const NativeCall& call, qsizetype position, const QString& name)
{
    return (call.isIos() ? call.arguments[name] : call.arguments.at(position)).text();
}

bool SimulatedShell::saveToAlbum(const QString& path)
{
    return files::isFileExist(path);
}

void SimulatedShell::offerSignIn()
{
    offer("getUUID", [this](const NativeCall&) { return NativeResult{true, Json(deviceId())}; });
    offerActions({"onLoginScene"}, [this](const NativeCall& call) {
        const QJsonObject phone{{"model", QSysInfo::prettyProductName()}, {"realPhone", false}};
        answer(call, textOf(phone), phone);
    });
    offerActions({"onFaceBookSDKLogin"}, [this](const NativeCall& call) { signIn(call, "facebook"); });
    offerActions({"onLineSDKLogin"}, [this](const NativeCall& call) { signIn(call, "line"); });
    offerActions({"handleLogin"}, [this](const NativeCall& call) {
        signIn(call, call.arguments["loginType"].integer() == facebookLoginType ? "facebook" : "line");
    });
}

void SimulatedShell::signIn(const NativeCall& call, const QString& network)
{
    const QJsonObject result{{"result", "Succ"}, {"accessToken", "local:" + network + u':' + deviceId()}};
    answer(call, textOf(result), result);
}

void SimulatedShell::offerPayments()
{
    offerActions({"purchaseAnItem"}, [this](const NativeCall& call) { answer(call, "success", {{"result", "Succ"}}); });
    offerActions({"payBySMSV2", "payByCashcard", "payByWallet"}, [this](const NativeCall& call) {
        answer(call, "200", {{"code", "200"}});
    });
}

void SimulatedShell::offerReports()
{
    offerActions({"registerBattery", "startBattery"}, [this](const NativeCall& call) {
        m_batteryReports.renew();
        m_clock.after(m_batteryReports, answerDelay, [this, call] { reportBattery(call); });
    });
    offerActions({"unRegisterBattery", "closeBattery"}, [this](const NativeCall&) { m_batteryReports.renew(); });
    offerActions({"registerNetWork", "startNetwork"}, [this](const NativeCall& call) {
        const QJsonObject report{{"type", static_cast<int>(netType().value_or(NetType::NotReachable))}, {"value", 100}};
        if (call.isIos())
            answer(call, {}, report);
        else
            later([this, report] { updateNetWork.notify(Json(textOf(report))); });
    });
    // There is no position to report, and none is made up.
    offerActions({"unRegisterNetWork", "closeNetWork", "registerLocation", "unregisterLocation"}, {});
}

void SimulatedShell::reportBattery(const NativeCall& call)
{
    m_clock.after(m_batteryReports, batteryPeriod, [this, call] { reportBattery(call); });
    const QString level = QString::number(batteryPercent());
    if (call.callback)
        call.callback(Json(QJsonObject{{"data", level}}));
    else
        updateBattery.notify(Json(level));
}

void SimulatedShell::offerSharing()
{
    offer("checkAppExist", [](const NativeCall& call) {
        const bool installed = installedApps.contains(textArgument(call, 0, "packageName"));
        return NativeResult{true, call.isIos() ? Json(installed ? 1 : 0) : Json(installed)};
    });
    offerActions({"shareFacebookNote", "shareFacebookMessenger", "shareLine", "shareLinePhoto", "onFaceBookSDKShare",
                  "FaceBookShare"},
                 {});
    offerActions({"onSavephoto", "savePhoto"}, [this](const NativeCall& call) {
        const bool saved = saveToAlbum(textArgument(call, 0, "path"));
        if (call.isIos())
            answer(call, {}, {{"result", saved ? "Succ" : "fail"}});
        else
            later([this, saved] { saveImgRuselt.notify(saved ? "success" : "fail"); });
    });
}

} // namespace quorvel
