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
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QFileInfo>
#include <QPixmap>
#include <QProcess>
#include <QQuickWindow>
#include <QTemporaryDir>

#include <cstdio>
#include <map>
#include <optional>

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

// The local server, as a program of its own, for as long as this lives.
class LocalServer {
public:
    explicit LocalServer(const QString& program)
    {
        m_process.setProgram(QFileInfo(program).dir().filePath("quorvel-server"));
        m_process.start();
        if (m_process.waitForReadyRead(30'000))
            web = QString::fromUtf8(m_process.readLine()).trimmed();
    }
    ~LocalServer()
    {
        m_process.terminate();
        m_process.waitForFinished(10'000);
    }

    QString web;

private:
    QProcess m_process;
};

// Runs this program in one of its child modes; the last line it prints, or nothing when it failed.
struct Run {
    std::optional<QByteArray> lastLine;
    double millisToFirstLine = 0;
    double millisToLastLine = 0;
};

// In that home, or in a new one.
// On a display, the window is real and the renderer is the one that the client picks, as under ./run.
// `extra` is added to the child's environment.
inline Run runChild(const QString& program, const QString& mode, const QString& web, const QString& home = {},
                    const QString& display = {}, const std::map<QString, QString>& extra = {})
{
    const QTemporaryDir fresh;
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    if (display.isEmpty()) {
        environment.insert("QT_QPA_PLATFORM", "offscreen");
        environment.insert("QT_QUICK_BACKEND", "software");
    } else {
        environment.insert("QUORVEL_DISPLAY", display);
        environment.remove("QT_QUICK_BACKEND");
    }
    environment.insert("QUORVEL_HOME", home.isEmpty() ? fresh.path() : home);
    environment.insert("QUORVEL_WEB", web);
    for (const auto& [name, value] : extra)
        environment.insert(name, value);
    QProcess process;
    process.setProcessEnvironment(environment);
    process.setProcessChannelMode(QProcess::ForwardedErrorChannel);
    QElapsedTimer timer;
    timer.start();
    process.start(program, {"--child", mode});
    Run run;
    QByteArray output;
    if (process.waitForReadyRead(60'000))
        run.millisToFirstLine = run.millisToLastLine = double(timer.nsecsElapsed()) / 1e6;
    for (output = process.readAll(); process.waitForReadyRead(120'000); output += process.readAll())
        run.millisToLastLine = double(timer.nsecsElapsed()) / 1e6;
    process.waitForFinished(120'000);
    const QList<QByteArray> lines = (output + process.readAll()).trimmed().split('\n');
    if (process.exitStatus() == QProcess::NormalExit && process.exitCode() == 0 && !lines.back().isEmpty())
        run.lastLine = lines.back();
    return run;
}

} // namespace quorvel::bench
