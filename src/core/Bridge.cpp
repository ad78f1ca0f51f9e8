/*
 * Turns each operation into a pair of native calls, Android's first and iOS's second, and lets the
 * native caller run the one that fits the platform. Android methods take a flat list of arguments,
 * iOS methods one record with named fields, so the same values are laid out twice. Results come
 * back directly, through a callback tied to its owner, or through the shell's signals, to which
 * the iOS callbacks here forward their reports. The bridge itself keeps no state between calls.
 */
#include "core/Bridge.h"

#include "core/GameDataUtil.h"
#include "core/Logger.h"

#include <QCryptographicHash>

namespace quorvel {
namespace {

using enum NativeTarget;
using Record = QJsonObject;

// Stands in the arguments or the record at the place where the callback belongs. Its position on
// Android and its key on iOS differ by method, so neither can be made uniform here.
constexpr auto slot = NativeCall::callbackSlot;
constexpr const char* fallbackMachineId = "5A1C0E7B93D24F68A0B7C3E19D46F285";
constexpr const char* fallbackAddress = "192.168.1.1";

// For Android methods that take a table as one JSON text, where iOS takes the object itself.
QString textOf(const QJsonValue& table)
{
    return Json(table).encode();
}

// Ties the callback to its owner. An empty one becomes a callback that ignores its result, because
// these calls have a slot that needs something to fill it.
NativeCallback owned(const Owner& owner, NativeCallback callback)
{
    return callback ? owner.guard(std::move(callback)) : NativeCallback([](const Json&) {});
}

} // namespace

Bridge::Bridge(NativeCaller native, const GameDataUtil& gameData, Logger& log, QString writableDirectory)
    : m_native(native), m_gameData(gameData), m_log(log), m_writableDirectory(std::move(writableDirectory))
{}

NativeResult Bridge::startBattery() const
{
    // Only the "data" field of the iOS report is passed on. The callback captures the shell and
    // not this bridge, so it does not depend on the bridge's lifetime.
    return m_native(
        {"registerBattery", {}, AndroidDevice}, {"startBattery", Record{{"callback", slot}}, IosDevice},
        onIos([&shell = m_native.shell()](const Json& report) { shell.updateBattery.notify(report["data"]); }));
}

NativeResult Bridge::closeBattery() const
{
    return m_native({"unRegisterBattery", {}, AndroidDevice}, {"closeBattery", {}, IosDevice});
}

NativeResult Bridge::startNetWork() const
{
    // Unlike the battery, the whole report is passed on, and the iOS key for the callback is
    // "listener".
    return m_native({"registerNetWork", {}, AndroidDevice}, {"startNetwork", Record{{"listener", slot}}, IosDevice},
                    onIos([&shell = m_native.shell()](const Json& report) { shell.updateNetWork.notify(report); }));
}

NativeResult Bridge::closeNetWork() const
{
    return m_native({"unRegisterNetWork", {}, AndroidDevice}, {"closeNetWork", {}, IosDevice});
}

NativeResult Bridge::openLocation() const
{
    // The empty second call names no iOS method, so this is for Android alone.
    return m_native({"registerLocation", {}, AndroidUtilities}, {});
}

NativeResult Bridge::closeLocation() const
{
    return m_native({"unregisterLocation", {}, AndroidUtilities}, {});
}

NativeResult Bridge::shakeOneTime() const
{
    // Any setting other than 1 returns an empty result without reaching the phone.
    if (m_gameData.getGameData<int>("Shock") != 1)
        return {};
    return m_native({"startVibrator", {}, AndroidDevice}, {"shakeOneTime", {}, IosDevice});
}

bool Bridge::copyToClipboard(const QString& text) const
{
    const auto [ok, value] =
        m_native({"CopyToClipboard", {text}, AndroidUtilities}, {"copyToClipboard", Record{{"msg", text}}});
    // On iOS a call that went through can still answer 0 for a failed copy, so both are checked.
    // On Android the call going through is enough.
    return ok && !(m_native.isIos() && value.integer() == 0);
}

NativeResult Bridge::goToAppStore() const
{
    return m_native({"goToAppStore"}, {"goToAppStore"});
}

bool Bridge::checkAppExist(const QString& app) const
{
    const auto [ok, value] = m_native({"checkAppExist", {app}}, {"checkAppExist", Record{{"packageName", app}}});
    // The platforms answer differently: iOS must return exactly 1, so 0 means absent, while on
    // Android any value that is set means the app is there.
    return ok && (m_native.isIos() ? value.integer() == 1 : value.isSet());
}

NativeResult Bridge::shareFacebookNote(const QString& url, const QString& content) const
{
    return m_native({"shareFacebookNote", {url, content}},
                    {"shareFacebookNote", Record{{"url", url}, {"content", content}}});
}

NativeResult Bridge::shareFacebookMessenger(const QString& title, const QString& url, const QString& btnStr,
                                            const QString& pageId, const QString& iconUrl, const QString& content) const
{
    const Record record{{"title", title},   {"url", url},         {"btnStr", btnStr},
                        {"pageId", pageId}, {"iconUrl", iconUrl}, {"content", content}};
    return m_native({"shareFacebookMessenger", {title, url, btnStr, pageId, iconUrl, content}},
                    {"shareFacebookMessenger", record});
}

NativeResult Bridge::shareFacebookPhoto(const QString& path) const
{
    // The method names differ here, so a change to one platform's name must not be copied to the
    // other.
    return m_native({"onFaceBookSDKShare", {path}}, {"FaceBookShare", Record{{"path", path}}});
}

NativeResult Bridge::shareLine(const QString& title, const QString& content) const
{
    return m_native({"shareLine", {title, content}}, {"shareLine", Record{{"title", title}, {"content", content}}});
}

NativeResult Bridge::shareLinePhoto(const QString& path) const
{
    return m_native({"shareLinePhoto", {path}}, {"shareLinePhoto", Record{{"imgPath", path}}});
}

NativeResult Bridge::savePhoto(Owner owner, const QString& path, std::function<void(bool saved)> onIosResult) const
{
    // Only the exact text "Succ" counts as saved; any other or missing result reports false. On
    // Android `onIos` drops the callback, so `onIosResult` is not called there.
    return m_native(
        {"onSavephoto", {path}}, {"savePhoto", Record{{"path", path}, {"callback", slot}}},
        onIos(owner.guard([onIosResult](const Json& event) { onIosResult(event["result"].text() == "Succ"); })));
}

NativeResult Bridge::openCamera() const
{
    return pickPicture("openCamera", "openCamera");
}

NativeResult Bridge::openPhotoIsClip(bool crop) const
{
    // With cropping, the method is "openPhotoClip" on Android but "openPhotoAndClip" on iOS;
    // without it, both share one name.
    return crop ? pickPicture("openPhotoClip", "openPhotoAndClip") : pickPicture("openPhotoDir", "openPhotoDir");
}

QString Bridge::getMachineId() const
{
    const auto [ok, uuid] = m_native({"getUUID"}, {"getUUID"});
    // The fallback is returned as it stands, not hashed, and is the same on every device where the
    // call fails. Otherwise the id is the MD5 of the native id, as 32 lowercase hex digits.
    if (!ok)
        return fallbackMachineId;
    return QCryptographicHash::hash(uuid.text().toUtf8(), QCryptographicHash::Md5).toHex();
}

QString Bridge::getClientIpAdress() const
{
    const auto [ok, address] = m_native({"getHostAdress"}, {"getHostAdress"});
    // A failed call gives the fixed fallback address, so the caller cannot tell it from a real
    // answer.
    return ok ? address.text() : fallbackAddress;
}

QString Bridge::getExtralDocPath() const
{
    // With no iOS method named, the writable directory serves there, as it does when Android's
    // call fails.
    const auto [ok, path] = m_native({"getSDCardDocPath"}, {});
    return ok ? path.text() : m_writableDirectory;
}

void Bridge::triggerPickImg(Owner owner, NativeCallback callback, bool crop) const
{
    // Without a callback, text results go to the debug log and others are dropped. This must come
    // before `owned`, which would otherwise put in a callback that does nothing. The logger is
    // captured by reference and has to outlive the request.
    if (!callback) {
        callback = [&log = m_log](const Json& result) {
            if (result.isText())
                log.d(result);
        };
    }
    m_native({"pickImg", {slot, crop}}, {"pickImg", Record{{"scriptHandler", slot}, {"needClip", crop}}},
             owned(owner, std::move(callback)));
}

void Bridge::thirdPartyConfig(int platform, QJsonObject settings) const
{
    // Encoded before the platform is inserted, since Android gets the platform as an argument of
    // its own. For platform 3 and {"a":1}, Android receives 3 and {"a":1}, while iOS receives
    // {"a":1,"_nidx":3}. `settings` is a copy, so the caller's object stays unchanged.
    const QString text = textOf(settings);
    settings.insert("_nidx", platform);
    m_native({"thirdPartyConfig", {platform, text}}, {"thirdPartyConfig", settings});
}

void Bridge::configSocial(const QJsonObject& record) const
{
    const Json fields(record);
    // Android gets just these three fields, in this order; iOS gets the whole record, with
    // whatever else it holds.
    m_native({"socialShareConfig", {fields["title"].text(), fields["content"].text(), fields["url"].text()}},
             {"socialShareConfig", record});
}

NativeResult Bridge::thirdPartyLogin(Owner owner, int platform, NativeCallback callback) const
{
    return m_native({"thirdLogin", {platform, slot}},
                    {"thirdLogin", Record{{"_nidx", platform}, {"scriptHandler", slot}}},
                    owned(owner, std::move(callback)));
}

NativeResult Bridge::startShare(Owner owner, NativeCallback callback) const
{
    // Android's method is "share", the name `customShare` also calls; the two differ there only in
    // their arguments, here the callback alone.
    return m_native({"share", {slot}, WeChatEntry}, {"startShare", Record{{"scriptHandler", slot}}},
                    owned(owner, std::move(callback)));
}

void Bridge::customShare(Owner owner, const QString& title, const QString& url, const QString& content,
                         NativeCallback callback, int shareType) const
{
    const Record record{
        {"title", title}, {"content", content}, {"url", url}, {"shareType", shareType}, {"callback", slot}};
    // Android receives neither the callback nor `shareType`, so a caller there must not wait for a
    // result. Note the order of its arguments: the url comes before the content.
    m_native({"share", {title, url, content}, WeChatEntry}, {"share", record},
             onIos(owned(owner, std::move(callback))));
}

NativeResult Bridge::shareToTarget(Owner owner, int target, const QString& title, const QString& content,
                                   const QString& url, const QString& image, bool imageOnly,
                                   NativeCallback callback) const
{
    const Record record{{"target", target}, {"title", title},         {"content", content},   {"url", url},
                        {"img", image},     {"imageOnly", imageOnly}, {"scriptHandler", slot}};
    // Android takes `imageOnly` as the text "true" or "false", while the iOS record keeps it a
    // boolean.
    return m_native({"shareToTarget", {target, title, content, url, image, imageOnly ? "true" : "false", slot}},
                    {"shareToTarget", record}, owned(owner, std::move(callback)));
}

NativeResult Bridge::thirdPartyPay(Owner owner, int platform, const QJsonObject& pay, NativeCallback callback) const
{
    // iOS wants "info" as JSON text inside the record, so a copy is changed and `pay` stays whole
    // for Android's encoding below. The platform and the slot are inserted last and replace fields
    // of the same name in `pay`.
    Record record = pay;
    record.insert("info", textOf(pay.value("info")));
    record.insert("_nidx", platform);
    record.insert("scriptHandler", slot);
    return m_native({"thirdPartyPay", {platform, textOf(pay), slot}}, {"thirdPartyPay", record},
                    owned(owner, std::move(callback)));
}

NativeResult Bridge::getPayList(Owner owner, const QString& token, NativeCallback callback) const
{
    return m_native({"getPayList", {token, slot}}, {"getPayList", Record{{"token", token}, {"scriptHandler", slot}}},
                    owned(owner, std::move(callback)));
}

NativeResult Bridge::isPlatformInstalled(int platform) const
{
    return m_native({"isPlatformInstalled", {platform}}, {"isPlatformInstalled", Record{{"_nidx", platform}}});
}

NativeResult Bridge::saveImgToSystemGallery(const QString& path, const QString& name) const
{
    return m_native({"saveImgToSystemGallery", {path, name}},
                    {"saveImgToSystemGallery", Record{{"_filepath", path}, {"_filename", name}}});
}

NativeResult Bridge::checkRecordPermission() const
{
    return m_native({"isHaveRecordPermission"}, {"isHaveRecordPermission", Record{}});
}

NativeResult Bridge::requestLocation(Owner owner, NativeCallback callback) const
{
    return m_native({"requestLocation", {slot}}, {"requestLocation", Record{{"scriptHandler", slot}}},
                    owned(owner, std::move(callback)));
}

NativeResult Bridge::metersBetweenLocation(const QJsonObject& locations) const
{
    // There is no callback: the answer is the result of the call itself.
    return m_native({"metersBetweenLocation", {textOf(locations)}}, {"metersBetweenLocation", locations});
}

NativeResult Bridge::requestContact(Owner owner, NativeCallback callback) const
{
    return m_native({"requestContact", {slot}}, {"requestContact", Record{{"scriptHandler", slot}}},
                    owned(owner, std::move(callback)));
}

NativeResult Bridge::openBrowser(const QString& url) const
{
    return m_native({"openBrowser", {url}}, {"openBrowser", Record{{"url", url}}});
}

NativeResult Bridge::getSchemeStartInfo() const
{
    return m_native({"getSchemeStartInfo", {}, AndroidUtilities}, {"getSchemeStartInfo"});
}

NativeResult Bridge::startNotificationService() const
{
    return m_native({"startNotification", {}, AndroidDevice}, {});
}

NativeResult Bridge::startGoogleMapsLocation() const
{
    return m_native({"googleMapsLocation", {}, AndroidDevice}, {});
}

NativeResult Bridge::startShakeSound() const
{
    // The empty first call names no Android method, so this and its stop are for iOS alone.
    return m_native({}, {"startShakeSound", {}, IosDevice});
}

NativeResult Bridge::stopShakeSound() const
{
    return m_native({}, {"stopShakeSound", {}, IosDevice});
}

// Shared by the camera and the album. Android's methods live in the image cropping class and get
// no callback from here; on iOS the path is forwarded to the shell's signal.
NativeResult Bridge::pickPicture(const char* androidMethod, const char* iosMethod) const
{
    return m_native({androidMethod, {}, ImageCrop}, {iosMethod, Record{{"callback", slot}}},
                    onIos([&shell = m_native.shell()](const Json& result) {
                        // A reply without a path as text is dropped, so listeners hear nothing of
                        // it.
                        if (result["path"].isText())
                            shell.updataIcon.notify(result["path"].text());
                    }));
}

// Gives an empty callback on any platform but iOS. Use it only where the Android arguments hold no
// slot.
NativeCallback Bridge::onIos(NativeCallback callback) const
{
    return m_native.isIos() ? std::move(callback) : NativeCallback();
}

} // namespace quorvel
