// Makes a native call in the form of the platform that the client follows.
#pragma once

#include "platform/Deployment.h"
#include "platform/NativeShell.h"

#include <QJsonArray>
#include <QJsonObject>

namespace quorvel {

class Logger;

// Either form may be left empty, where a platform has no such call.
struct AndroidCall {
    const char* method = nullptr;
    QJsonArray arguments;
    NativeTarget target = NativeTarget::Activity;
};

struct IosCall {
    const char* method = nullptr;
    std::optional<QJsonObject> record;
    NativeTarget target = NativeTarget::AppController;
};

class NativeCaller {
public:
    NativeCaller(NativeShell& shell, Platform platform, Logger& log) : m_shell(shell), m_platform(platform), m_log(log)
    {}

    // Off a phone, and where the platform has no such call, nothing is called and the result is not ok.
    // A call that the shell fails is logged.
    NativeResult operator()(const AndroidCall& android, const IosCall& ios, NativeCallback callback = {}) const;

    bool isIos() const { return m_platform == Platform::Ios; }
    NativeShell& shell() const { return m_shell; }

    // Android sends a record as JSON text.
    static Json recordOf(const Json& answer);

private:
    NativeShell& m_shell;
    Platform m_platform;
    Logger& m_log;
};

} // namespace quorvel
