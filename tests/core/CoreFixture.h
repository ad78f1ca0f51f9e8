// The core services on a test device.
#pragma once

#include "core/CoreServices.h"
#include "support/TestDevice.h"
#include "support/Testing.h"

namespace quorvel {

// The device is a base so that it is there before the services are.
struct ClockedDevice {
    explicit ClockedDevice(const Deployment& deployment) : testDevice(manualClock, deployment) {}

    ManualClock manualClock;
    TestDevice testDevice;
};

struct TestCore : ClockedDevice, CoreServices {
    explicit TestCore(const Deployment& deployment = {}) : ClockedDevice(deployment), CoreServices(testDevice) {}

    ScriptedShell& phone = testDevice.phone;
    RecordedAudio& speaker = testDevice.speaker;
};

struct CoreTest : ::testing::Test, Lifetime, TestCore {};

inline Json json(const QByteArray& text)
{
    return Json::parse(text).value();
}

// Keeps what a logger writes.
struct LogLines final : LogOutput, Lifetime, QStringList {
    explicit LogLines(Logger& log) { log.addOutputFunc(this, *this); }
    void print(const QString& line, const std::source_location&) override { append(line); }
};

} // namespace quorvel
