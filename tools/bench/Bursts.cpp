// Floods from a hostile server: the benchmark hosts the server and sends each burst in one write; the client, signed in
// and in its lobby in a real window, tells what its memory rose to and the longest it went without drawing a frame.
#include "Children.h"
#include "Figures.h"
#include "driver/ServicesForTests.h"

#include "routes/Scenes.h"
#include "server/Server.h"
#include "wire/Commands.h"

#include <QElapsedTimer>
#include <QEventLoop>
#include <QTemporaryDir>
#include <QTimer>

#include <random>

namespace quorvel::bench {
namespace {

// After each burst, on a command that nothing registers: all before it has been handled once it comes.
constexpr Command marker{999, 999};
constexpr int signInPackets = 30'000;
constexpr int randomBodies = 20'000;
constexpr std::array signInCommands{CMD::SERVER_LOGIN_ELIMINATE, CMD::SERVER_LOGIN_FAILED, CMD::SERVER_LOGIN_SUCCESS};
// The lobby settles after it comes, and the client has drawn what a burst leaves when it reports.
constexpr Millis settleSpan = 3s;
constexpr Millis afterBurst = 500ms;
// Once it is ready, a frame is asked for at this beat, as a running animation would: a lobby with nothing moving
// draws nothing, and a gap between its frames would be its stillness, not the time the bursts held it up.
constexpr Millis frameAsked = 16ms;

QByteArray packet(Command cmd, const QByteArray& body = {})
{
    return PacketBuilder(cmd, body).writeEnd().value_or(QByteArray());
}

// A body that no server should send: bytes, JSON with codes and texts of any kind, or fields of a message with any
// values.
QByteArray randomBody(std::mt19937& random)
{
    const auto text = [&](int most) {
        QByteArray bytes(int(random() % most), Qt::Uninitialized);
        for (char& byte : bytes)
            byte = char(random());
        return bytes;
    };
    switch (random() % 3) {
    case 0:
        return text(300);
    case 1: {
        static constexpr std::array codes{200, 0, -1, 201, 500, 403};
        return QByteArray(R"({"code":)") + QByteArray::number(codes[random() % codes.size()]) + R"(,"msg":")" +
               text(40).toBase64() + R"(","data":{"money":)" + QByteArray::number(qint64(random()) - (1ll << 31)) +
               R"(,"type":)" + QByteArray::number(int(random() % 8)) + "}}";
    }
    default: {
        QByteArray body;
        const int fields = int(random() % 8);
        for (int i = 0; i < fields; ++i) {
            body += char((1 + random() % 15) << 3);
            for (quint64 value = random() * quint64(random()); value > 0x7f; value >>= 7)
                body += char(value | 0x80);
            body += char(random() % 0x80);
        }
        return body;
    }
    }
}

struct Burst {
    QString name;
    QByteArray bytes;
};

std::vector<Burst> bursts(const std::vector<Command>& registered)
{
    std::vector<Burst> all;
    for (const Command cmd : signInCommands) {
        const QByteArray one = packet(cmd);
        all.push_back({cmd.key(), one.repeated(signInPackets)});
    }
    std::mt19937 random(1);
    Burst bodies{.name = "random bodies"};
    for (int i = 0; i < randomBodies && !registered.empty(); ++i)
        bodies.bytes += packet(registered[size_t(i) % registered.size()], randomBody(random));
    all.push_back(std::move(bodies));
    for (Burst& burst : all)
        burst.bytes += packet(marker);
    return all;
}

struct Measured {
    double peakMb = 0;
    double stallMs = 0;
    QString worstPeak;
    QString worstStall;
    int dialogs = 0;
};

std::optional<Measured> runBursts(const QString& program)
{
    const VirtualDisplay display;
    if (display.display.size() < 2)
        return std::nullopt;
    SystemClock clock;
    server::Server server(clock);
    const QTemporaryDir home;
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.insert("QUORVEL_DISPLAY", display.display);
    environment.remove("QT_QUICK_BACKEND");
    environment.insert("QUORVEL_HOME", home.path());
    environment.insert("QUORVEL_WEB", server.web.base());
    QProcess child;
    child.setProcessEnvironment(environment);
    child.setProcessChannelMode(QProcess::ForwardedErrorChannel);

    std::vector<Burst> toSend;
    size_t next = 0;
    Measured measured;
    bool finished = false;
    QEventLoop loop;
    QObject::connect(&child, &QProcess::readyReadStandardOutput, [&] {
        while (child.canReadLine()) {
            const QList<QByteArray> words = child.readLine().trimmed().split(' ');
            if (words[0] == "ready") {
                std::vector<Command> registered;
                for (const QByteArray& word : words.mid(1)) {
                    if (const QList<QByteArray> ids = word.split(','); ids.size() == 2)
                        registered.push_back({quint16(ids[0].toUInt()), quint16(ids[1].toUInt())});
                }
                toSend = bursts(registered);
            } else if (words[0] == "burst" && words.size() == 4 && next > 0) {
                const QString& name = toSend[next - 1].name;
                if (const double peak = words[1].toDouble(); peak >= measured.peakMb)
                    measured.peakMb = peak, measured.worstPeak = name;
                if (const double stall = words[2].toDouble(); stall >= measured.stallMs)
                    measured.stallMs = stall, measured.worstStall = name;
                measured.dialogs = std::max(measured.dialogs, words[3].toInt());
            } else {
                continue;
            }
            if (next == toSend.size()) {
                finished = true;
                loop.quit();
            } else {
                server.hall.sendRaw(toSend[next++].bytes);
            }
        }
    });
    QObject::connect(&child, &QProcess::finished, &loop, &QEventLoop::quit);
    QTimer::singleShot(240'000, &loop, &QEventLoop::quit);
    child.start(program, {"--child", "burst"});
    loop.exec();
    child.kill();
    child.waitForFinished(10'000);
    return finished ? std::optional(measured) : std::nullopt;
}

// Both figures come of one run: the first to ask for its nth run makes it, the other takes the same.
Sample fromRun(const QString& program, size_t& asked, const std::function<Sample(const Measured&)>& figure)
{
    static std::vector<std::optional<Measured>> runs;
    if (asked == runs.size())
        runs.push_back(runBursts(program));
    const std::optional<Measured>& run = runs[asked++];
    if (!run)
        return {.note = "the client did not take every burst"};
    return figure(*run);
}

} // namespace

Sample burstPeak(const QString& program)
{
    static size_t asked = 0;
    return fromRun(program, asked, [](const Measured& run) {
        return Sample{.value = run.peakMb,
                      .note = QString("over the signed-in lobby, most at %1; at most %2 dialogs at once")
                                  .arg(run.worstPeak)
                                  .arg(run.dialogs)};
    });
}

Sample burstStall(const QString& program)
{
    static size_t asked = 0;
    return fromRun(program, asked, [](const Measured& run) {
        return Sample{.value = run.stallMs, .note = QString("longest at %1, in a real window").arg(run.worstStall)};
    });
}

// Signs in as a guest, settles in the lobby, says "ready" with the commands that it has handlers for, and after each
// burst "burst PEAK STALL DIALOGS": the peak of its memory over the lobby's in MB, the longest gap between two frames
// in ms while a frame is asked for every 16 ms, and the dialogs it holds.
int burstChild()
{
    RealClient client;
    Services& services = client.app.services();
    enum class Step { ToLogin, ToLobby, Settling, Ready } step = Step::ToLogin;
    QElapsedTimer since;
    QTimer poll;
    QTimer animating;
    animating.setInterval(frameAsked);
    QObject::connect(&animating, &QTimer::timeout, &client.window(), [&] { client.window().update(); });
    double lobbyMb = 0;
    QElapsedTimer sinceFrame;
    double longestGap = 0;
    const auto gapNow = [&] { return double(sinceFrame.nsecsElapsed()) / 1e6; };
    QObject::connect(&client.window(), &QQuickWindow::frameSwapped, [&] {
        if (sinceFrame.isValid())
            longestGap = std::max(longestGap, gapNow());
        sinceFrame.start();
    });
    QObject::connect(&poll, &QTimer::timeout, [&] {
        if (step == Step::ToLogin && services.app.isRunning(routes::LoginScene) && services.signIn.isConnected()) {
            step = Step::ToLobby;
            services.signIn.sendLogin(LoginType::Guest);
        } else if (step == Step::ToLobby && services.app.isRunning(routes::HallScene)) {
            step = Step::Settling;
            since.start();
        } else if (step == Step::Settling && since.elapsed() >= settleSpan.count()) {
            step = Step::Ready;
            poll.stop();
            lobbyMb = statusMegabytes("VmRSS");
            restartPeak();
            animating.start();
            longestGap = 0;
            QByteArray line = "ready";
            for (const Command cmd : hallOf(services).registeredCommands())
                line += ' ' + cmd.key().toUtf8();
            say(line);
        }
    });
    poll.start(100);
    Lifetime listening;
    socketOf(services).delivered().listen(listening, [&](const Packet& packet) {
        if (packet.cmd() != marker)
            return;
        QTimer::singleShot(afterBurst, [&] {
            const double stall = std::max(longestGap, gapNow());
            say("burst " + QByteArray::number(peakMegabytes() - lobbyMb, 'f', 1) + ' ' +
                QByteArray::number(stall, 'f', 0) + ' ' + QByteArray::number(services.dialogs.getDialogCount()));
            restartPeak();
            longestGap = 0;
        });
    });
    return QCoreApplication::exec();
}

} // namespace quorvel::bench
