// One set of names for the phone's services, on Android and on iOS. Elsewhere every operation does nothing.
#pragma once

#include "core/NativeCaller.h"

namespace quorvel {

class GameDataUtil;

class Bridge {
public:
    Bridge(NativeCaller native, const GameDataUtil& gameData, Logger& log, QString writableDirectory);

    // Reports run from start to close, and arrive through the shell's signals.
    NativeResult startBattery() const;
    NativeResult closeBattery() const;
    NativeResult startNetWork() const;
    NativeResult closeNetWork() const;
    NativeResult openLocation() const;
    NativeResult closeLocation() const;

    // Only while the player has vibration on.
    NativeResult shakeOneTime() const;
    // Whether it was copied.
    bool copyToClipboard(const QString& text) const;
    NativeResult goToAppStore() const;
    // By package name on Android, by URL scheme on iOS.
    bool checkAppExist(const QString& app) const;

    NativeResult shareFacebookNote(const QString& url, const QString& content) const;
    NativeResult shareFacebookMessenger(const QString& title, const QString& url, const QString& btnStr,
                                        const QString& pageId, const QString& iconUrl, const QString& content) const;
    NativeResult shareFacebookPhoto(const QString& path) const;
    NativeResult shareLine(const QString& title, const QString& content) const;
    NativeResult shareLinePhoto(const QString& path) const;
    // Only iOS calls back, with whether the picture reached the album; Android reports through `saveImgRuselt`.
    NativeResult savePhoto(Owner owner, const QString& path, std::function<void(bool saved)> onIosResult) const;

    // The picture arrives through the shell's `updataIcon`.
    NativeResult openCamera() const;
    NativeResult openPhotoIsClip(bool crop) const;

    // The rest of the native contract, which no screen uses.
    QString getMachineId() const;
    QString getClientIpAdress() const;
    QString getExtralDocPath() const;
    void triggerPickImg(Owner owner, NativeCallback callback = {}, bool crop = false) const;
    void thirdPartyConfig(int platform, QJsonObject settings) const;
    void configSocial(const QJsonObject& record) const;
    NativeResult thirdPartyLogin(Owner owner, int platform, NativeCallback callback) const;
    NativeResult startShare(Owner owner, NativeCallback callback) const;
    void customShare(Owner owner, const QString& title, const QString& url, const QString& content,
                     NativeCallback callback, int shareType = 0) const;
    NativeResult shareToTarget(Owner owner, int target, const QString& title, const QString& content,
                               const QString& url, const QString& image, bool imageOnly, NativeCallback callback) const;
    NativeResult thirdPartyPay(Owner owner, int platform, const QJsonObject& pay, NativeCallback callback) const;
    NativeResult getPayList(Owner owner, const QString& token, NativeCallback callback) const;
    NativeResult isPlatformInstalled(int platform) const;
    NativeResult saveImgToSystemGallery(const QString& path, const QString& name) const;
    NativeResult checkRecordPermission() const;
    NativeResult requestLocation(Owner owner, NativeCallback callback) const;
    NativeResult metersBetweenLocation(const QJsonObject& locations) const;
    NativeResult requestContact(Owner owner, NativeCallback callback) const;
    NativeResult openBrowser(const QString& url) const;
    NativeResult getSchemeStartInfo() const;
    NativeResult startNotificationService() const;
    NativeResult startGoogleMapsLocation() const;
    NativeResult startShakeSound() const;
    NativeResult stopShakeSound() const;

private:
    NativeResult pickPicture(const char* androidMethod, const char* iosMethod) const;
    // Android's reports need no callback.
    NativeCallback onIos(NativeCallback callback) const;

    NativeCaller m_native;
    const GameDataUtil& m_gameData;
    Logger& m_log;
    QString m_writableDirectory;
};

} // namespace quorvel
