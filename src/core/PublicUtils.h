// How the client identifies itself to the servers, and how a district sets its language.
#pragma once

#include "core/Config.h"
#include "core/EventMgr.h"
#include "platform/Deployment.h"
#include "platform/NativeShell.h"

namespace quorvel {

class PublicUtils {
public:
    PublicUtils(Config& config, Platform platform, const NativeShell& shell, EventMgr& events)
        : m_config(config), m_platform(platform), m_shell(shell), m_events(events)
    {}

    Platform platform() const { return m_platform; }
    // 1 Android and Windows, 2 iOS, 4 Mac.
    int getDevicePlatom() const;
    // By the language at this moment, unlike `CHANNEL_ID`.
    int getMChanID() const;
    int getAppID() const;
    // 2 Thai, 3 Indonesian, 4 English, 0 none.
    int getLanguageID() const;
    std::optional<NetType> getNetType() const { return m_shell.netType(); }

    void setMyDistrict(const QString& district);
    void setLanguageByDistrict(const QString& district);

    // Local time: "2024-03-05 14:07:09".
    static QString getTimeStamp(qint64 epochSeconds);

    // Shorthands for posting an event and for listening to one.
    void NTF(auto event, const auto&... args) const { m_events.dispatchEvent(event, args...); }
    Registration NTF_B(auto event, auto listener, const EventOwner& node) const
    {
        return m_events.addEventListener(event, node, std::move(listener));
    }

private:
    int byPlatform(int android, int ios, int mac) const;

    Config& m_config;
    Platform m_platform;
    const NativeShell& m_shell;
    EventMgr& m_events;
};

} // namespace quorvel
