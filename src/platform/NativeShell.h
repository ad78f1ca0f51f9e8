// The native side of the app: everything that the client asks of a phone, and everything that a phone reports.
#pragma once

#include "base/Json.h"
#include "base/Signal.h"

namespace quorvel {

enum class NativeTarget {
    Activity,
    AndroidDevice,
    AndroidUtilities,
    ImageCrop,
    WeChatEntry,
    AppController,
    IosDevice,
};

// Gets one text on Android and one record on iOS, on the game's thread, and may be called more than once.
using NativeCallback = std::function<void(const Json&)>;

struct NativeCall {
    // Stands among the arguments where the callback is passed.
    static constexpr QJsonValue::Type callbackSlot = QJsonValue::Null;

    NativeTarget target;
    QString method;
    Json arguments; // Android: an array, in order. iOS: one record, or absent.
    NativeCallback callback;

    bool isIos() const { return target == NativeTarget::AppController || target == NativeTarget::IosDevice; }
};

struct NativeResult {
    bool ok = false;
    Json value; // What the method returned, or an error code when the call failed.
};

enum class NetType { NotReachable = 1, WiFi = 2, Mobile = 3 };

class NativeShell {
public:
    virtual ~NativeShell() = default;

    // A missing method is a failed call, never a crash. The callback never runs before this returns.
    virtual NativeResult call(const NativeCall& call) = 0;
    // Nothing when the system cannot tell.
    virtual std::optional<NetType> netType() const = 0;
    // The same for the life of the install.
    virtual QString deviceId() = 0;

    // What the native side reports of its own accord.
    Signal<const QString&> netChanged; // "1" present, "0" lost.
    Signal<const Json&> updateNetWork;
    Signal<const Json&> updateBattery;
    Signal<const Json&> updateLocation;
    Signal<const Json&> WxShareCallback;
    Signal<const QString&> saveImgRuselt; // "success" when a picture reached the album.
    Signal<const QString&> updataIcon;    // The path of a picture that the player picked or took.

    // Set by a shell that keeps a log of its own.
    std::function<void(const QString& line)> writeLog;
};

} // namespace quorvel
