// What the benchmark's child processes share: the real client as main() makes it, an X server of their own, their
// memory, and the line by which each tells the benchmark what it measured.
#pragma once

#include "app/MyApp.h"
#include "platform/Device.h"
#include "services/Services.h"
#include "stage/Fonts.h"
#include "stage/Launch.h"
#include "stage/Stage.h"

#include <QCoreApplication>
#include <QFile>
#include <QPixmap>
#include <QProcess>
#include <QQuickWindow>

#include <cstdio>

namespace quorvel::bench {

// A field of /proc/self/status in megabytes: "VmRSS" now, "VmHWM" at the peak.
inline double statusMegabytes(const QByteArray& field)
{
    QFile status("/proc/self/status");
    if (!status.open(QIODevice::ReadOnly))
        return 0;
    for (const QByteArray& line : status.readAll().split('\n')) {
        if (line.startsWith(field + ':'))
            return line.mid(field.size() + 1).trimmed().split(' ').front().toDouble() / 1024;
    }
    return 0;
}

// Peak resident memory of this process.
inline double peakMegabytes()
{
    return statusMegabytes("VmHWM");
}

// From now on the peak counts from what is resident now.
inline void restartPeak()
{
    QFile refs("/proc/self/clear_refs");
    if (refs.open(QIODevice::WriteOnly))
        refs.write("5");
}

inline void say(const QByteArray& line)
{
    std::fputs((line + '\n').constData(), stdout);
    std::fflush(stdout);
}

// The real client, as main() makes it.
// What is to be told of the launch is told before anything after it is made.
struct RealClient {
    explicit RealClient(const std::function<void(const Launch&)>& launchDone = {})
        : launched((tuneAllocator(), listFontsAside(), launch(Deployment::fromEnvironment()))),
          device((launchDone ? launchDone(*launched) : void(), clock), Deployment::fromEnvironment()),
          stage(clock, device.resources, device.deployment.frame, launched.get()), app(device, stage)
    {
        device.resources.setSearchPaths({QCoreApplication::applicationDirPath()});
        // A player who has chosen a country before.
        app.services().gameData.setGameData("district", "USA");
        app.run();
        stage.frameShown.listen(untilFirstFrame, [this] {
            clock.after(app, 0ms,
                        [this] { stage.window().setIcon(QPixmap::fromImage(stage.gallery().image("chip/1/", 2))); });
            untilFirstFrame.end();
        });
        stage.window().setMinimumSize({640, 360});
        stage.window().show();
    }

    QQuickWindow& window() { return static_cast<QQuickWindow&>(stage.window()); }

    std::unique_ptr<Launch> launched;
    SystemClock clock;
    Device device;
    Stage stage;
    MyApp app;
    Lifetime untilFirstFrame;
};

// An X server of its own, for as long as this lives.
class VirtualDisplay {
public:
    VirtualDisplay()
    {
        m_process.setProgram("Xvfb");
        m_process.setArguments({"-displayfd", "1", "-screen", "0", "1280x720x24", "-nolisten", "tcp"});
        m_process.start();
        if (m_process.waitForReadyRead(10'000))
            display = ':' + QString::fromUtf8(m_process.readLine()).trimmed();
    }
    ~VirtualDisplay()
    {
        m_process.terminate();
        m_process.waitForFinished(10'000);
    }

    QString display;

private:
    QProcess m_process;
};

} // namespace quorvel::bench
