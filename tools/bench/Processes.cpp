#include "Children.h"
#include "Figures.h"
#include "Race.h"

#include "Regulars.h"
#include "Screens.h"
#include "core/UserInfo.h"
#include "routes/Scenes.h"

#include <QElapsedTimer>
#include <QTemporaryDir>
#include <QThread>
#include <QTimer>

#include <QDirIterator>

#include <sys/resource.h>
#include <unistd.h>

namespace quorvel::bench {
namespace {

constexpr Millis stillSpan = 5s;
constexpr Millis settleSpan = 3s;
constexpr Millis idleSpan = 10s;
// The exchange button's carousel slides its captions for about half a minute after the lobby comes, and then goes.
constexpr Millis longestWelcome = 60s;
// The login scene has slid in and its buttons have come up.
constexpr Millis stillAfter = 4s;

int firstFrameEmpty()
{
    QQuickWindow window;
    window.resize(1280, 720);
    QObject::connect(&window, &QQuickWindow::frameSwapped, [] {
        say("frame");
        QCoreApplication::exit(0);
    });
    window.show();
    return QCoreApplication::exec();
}

// The first picture on the screen is the launch's, when an earlier start kept one; the first scene's frame follows.
int firstFrameClient()
{
    RealClient client([](const Launch& launch) {
        if (launch.shown())
            say("launch");
    });
    QObject::connect(&client.window(), &QQuickWindow::frameSwapped, [said = false]() mutable {
        if (std::exchange(said, true))
            return;
        say("frame");
        // What a start does right after its first frame, keeping that frame for the next, is done before the end.
        QTimer::singleShot(100ms, [] { QCoreApplication::exit(0); });
    });
    return QCoreApplication::exec();
}

int memoryEmpty()
{
    QQuickWindow window;
    window.resize(1280, 720);
    QObject::connect(&window, &QQuickWindow::frameSwapped, [] {
        say(QByteArray::number(statusMegabytes("VmRSS")));
        QCoreApplication::exit(0);
    });
    window.show();
    return QCoreApplication::exec();
}

// What the processes below this one hold, in megabytes of their proportional share: the web engine's.
double descendantsMegabytes()
{
    std::map<qint64, qint64> parents;
    for (QDirIterator each("/proc", QDir::Dirs | QDir::NoDotAndDotDot); each.hasNext();) {
        const QString name = QFileInfo(each.next()).fileName();
        bool isNumber = false;
        const qint64 pid = name.toLongLong(&isNumber);
        QFile stat("/proc/" + name + "/stat");
        if (!isNumber || !stat.open(QIODevice::ReadOnly))
            continue;
        // After the name in parentheses, which may hold blanks: the state, then the parent.
        const QByteArray line = stat.readAll();
        const QList<QByteArray> fields = line.mid(line.lastIndexOf(')') + 2).split(' ');
        if (fields.size() > 1)
            parents[pid] = fields[1].toLongLong();
    }
    const auto isBelowThis = [&](qint64 pid) {
        for (int depth = 0; depth < 16 && pid > 1; ++depth) {
            const auto parent = parents.find(pid);
            if (parent == parents.end())
                return false;
            if (parent->second == getpid())
                return true;
            pid = parent->second;
        }
        return false;
    };
    double megabytes = 0;
    for (const auto& [pid, parent] : parents) {
        QFile rollup(QString("/proc/%1/smaps_rollup").arg(pid));
        if (!isBelowThis(pid) || !rollup.open(QIODevice::ReadOnly))
            continue;
        for (const QByteArray& line : rollup.readAll().split('\n')) {
            if (line.startsWith("Pss:"))
                megabytes += line.mid(4).trimmed().split(' ').front().toDouble() / 1024;
        }
    }
    return megabytes;
}

// The lobby, a hand of each game with the lobby between them, and every bound dialog, each closed again. Prints what
// this process holds once it is back in the lobby with nothing open and has settled, its peak, and what it could not
// visit.
int memoryClient()
{
    tuneAllocator();
    ManualClock clock;
    server::Server server(clock);
    std::optional<Player> player;
    player.emplace(clock, server);
    player->signInAsGuest();
    player->setDrawing(true);
    player->wait(2s);
    QStringList missing;
    if (!player->services().app.boundPaths().contains(routes::HallScene.path))
        missing.append("lobby (not built yet)");
    QStringList played;
    std::mt19937 random(1);
    for (Game& game : regulars(*player, server)) {
        game.regular->join();
        game.regular->playHand(random);
        game.regular->leave();
        played.append(game.name);
    }
    const QStringList scenes = player->services().app.boundPaths();
    for (const auto& [name, scene] :
         {std::pair{"zjh", routes::GameScene_jindian.path}, std::pair{"dzpk", routes::GameScene_dzpk.path},
          std::pair{"hundreds", routes::GameScene_hundreds.path}}) {
        if (!played.contains(name))
            missing.append(QString(name) + (scenes.contains(scene) ? " (no tool plays it yet)" : " (not built yet)"));
    }
    // The same client for as long as it stays in the lobby, as a player's would be.
    QStringList unopened;
    bool first = true;
    const auto inTheLobby = [&]() -> Player& {
        if (!std::exchange(first, false)) {
            player.reset();
            player.emplace(clock, server);
            player->signInAsGuest();
            player->setDrawing(true);
        }
        clearOffers(*player);
        return *player;
    };
    openEachDialog(inTheLobby, {}, [&](const QString& path, std::optional<double> millis) {
        if (!millis)
            unopened.append(path.section(u'.', -1));
    });
    if (!unopened.isEmpty())
        missing.append("the dialogs " + unopened.join(", ") + ", which did not open");
    if (player->hasExited || !player->services().app.isRunning(routes::HallScene))
        inTheLobby();
    player->services().dialogs.CleanupAllDialog();
    // A window draws the lobby once the dialogs have gone, and the scene graph lets go of what they showed only then;
    // the manual clock never waits long enough for the window's own frame.
    player->wait(1s);
    (void)player->picture();
    player->wait(5s);
    say(QByteArray::number(statusMegabytes("VmRSS")) + ' ' + QByteArray::number(peakMegabytes()) + ' ' +
        missing.join(", ").toUtf8());
    return 0;
}

// What this process holds, in megabytes of its proportional share, as the engine's processes are counted.
double ownMegabytes()
{
    QFile rollup("/proc/self/smaps_rollup");
    if (!rollup.open(QIODevice::ReadOnly))
        return 0;
    for (const QByteArray& line : rollup.readAll().split('\n')) {
        if (line.startsWith("Pss:"))
            return line.mid(4).trimmed().split(' ').front().toDouble() / 1024;
    }
    return 0;
}

// Lets the page program work on the real clock, and the client with it.
void pump(Player& player, Millis span)
{
    QElapsedTimer waited;
    waited.start();
    while (waited.elapsed() < span.count()) {
        QCoreApplication::processEvents();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        player.wait(50ms);
        QThread::msleep(20);
    }
}

// A guest signed in against a server of its own, drawing, with no offer over the lobby.
struct InTheLobby {
    InTheLobby()
    {
        player.signInAsGuest();
        player.setDrawing(true);
        clearOffers(player);
    }

    ManualClock clock;
    server::Server server{clock};
    Player player{clock, server};
};

// Signs in and opens the activity that is a web page, then closes it by its close control. Prints what the client and
// the processes below it hold more than with the activities on show before the page, with the page on show, and 5 s
// after it closed.
int webPageChild()
{
    tuneAllocator();
    InTheLobby lobby;
    Player& player = lobby.player;
    double before = 0;
    const bool opened = bool(openWebActivity(player, [&] {
        pump(player, 2s);
        before = ownMegabytes() + descendantsMegabytes();
    }));
    if (!opened)
        return 1;
    pump(player, 2s);
    const double open = ownMegabytes() + descendantsMegabytes();
    if (!player.sees("btnClose"))
        return 1;
    player.tap("btnClose");
    pump(player, 5s);
    if (player.sees("pnlScreen"))
        return 1;
    const double left = ownMegabytes() + descendantsMegabytes();
    say(QByteArray::number(open - before, 'f', 1) + ' ' + QByteArray::number(left - before, 'f', 1));
    return 0;
}

// Signs in, and prints the milliseconds from the tap on the activity that is a web page to the page drawn.
int webView()
{
    tuneAllocator();
    InTheLobby lobby;
    const std::optional<double> millis = openWebActivity(lobby.player);
    if (!millis)
        return 1;
    say(QByteArray::number(*millis, 'f', 1));
    return 0;
}

int still()
{
    RealClient client;
    int frames = 0;
    bool counting = false;
    QObject::connect(&client.window(), &QQuickWindow::frameSwapped, [&] { frames += counting; });
    QTimer poll;
    QElapsedTimer sinceLogin;
    QObject::connect(&poll, &QTimer::timeout, [&] {
        if (!sinceLogin.isValid() && client.app.services().app.isRunning(routes::LoginScene))
            sinceLogin.start();
        if (!sinceLogin.isValid())
            return;
        if (!counting && sinceLogin.elapsed() >= stillAfter.count()) {
            counting = true;
            frames = 0;
        }
        if (counting && sinceLogin.elapsed() >= (stillAfter + stillSpan).count()) {
            say(QByteArray::number(frames));
            QCoreApplication::exit(0);
        }
    });
    poll.start(50);
    return QCoreApplication::exec();
}

// The CPU time of this process so far, in milliseconds.
double cpuMillis()
{
    rusage usage{};
    getrusage(RUSAGE_SELF, &usage);
    const auto millis = [](const timeval& time) { return time.tv_sec * 1e3 + time.tv_usec / 1e3; };
    return millis(usage.ru_utime) + millis(usage.ru_stime);
}

// Signs in as a guest, waits in the lobby or at a three-card table while it settles, and prints the share of one core
// that the client used over the next 10 s, the frames that it drew meanwhile and the processor's milliseconds a frame.
// The lobby has settled once its welcome has played out: only its endless motion is left, as for a player who stays.
int idle(bool atTable)
{
    RealClient client;
    Services& services = client.app.services();
    const auto welcoming = [&] {
        const Weak<Scene> scene = client.stage.runningScene();
        const Node pill = scene ? scene.node().findIfAny("btnExchange/animBg") : Node();
        return pill && pill.isVisible();
    };
    enum class Step { ToLogin, ToLobby, ToTable, Settling, Measuring } step = Step::ToLogin;
    QElapsedTimer since;
    double cpuAtStart = 0;
    int frames = 0;
    QObject::connect(&client.window(), &QQuickWindow::frameSwapped, [&] { frames += step == Step::Measuring; });
    QTimer poll;
    QObject::connect(&poll, &QTimer::timeout, [&] {
        if (step == Step::ToLogin && services.app.isRunning(routes::LoginScene) && services.signIn.isConnected()) {
            step = Step::ToLobby;
            services.signIn.sendLogin(LoginType::Guest);
        } else if (step == Step::ToLobby && services.app.isRunning(routes::HallScene)) {
            step = atTable ? Step::ToTable : Step::Settling;
            if (atTable)
                services.functions.EnterGameReq(3001, 1, 1);
            since.start();
        } else if (step == Step::ToTable && services.isAtTable()) {
            step = Step::Settling;
            since.start();
        } else if (step == Step::Settling && since.elapsed() >= settleSpan.count() &&
                   (atTable || !welcoming() || since.elapsed() >= longestWelcome.count())) {
            step = Step::Measuring;
            cpuAtStart = cpuMillis();
            since.start();
        } else if (step == Step::Measuring && since.elapsed() >= idleSpan.count()) {
            const double spent = cpuMillis() - cpuAtStart;
            say(QByteArray::number(100 * spent / double(since.elapsed())) + ' ' + QByteArray::number(frames) + ' ' +
                QByteArray::number(frames > 0 ? spent / frames : 0.0, 'f', 2));
            QCoreApplication::exit(0);
        }
    });
    poll.start(100);
    return QCoreApplication::exec();
}

} // namespace

int child(const QString& mode)
{
    const std::map<QString, std::function<int()>> modes{
        {"first-frame-empty", firstFrameEmpty},
        {"first-frame-client", firstFrameClient},
        {"memory-empty", memoryEmpty},
        {"memory-client", memoryClient},
        {"web-view", webView},
        {"web-page-memory", webPageChild},
        {"still", still},
        {"idle-lobby", [] { return idle(false); }},
        {"idle-table", [] { return idle(true); }},
        {"burst", burstChild},
        {"watch-start", watchStart},
        {"empty-window", emptyWindow},
    };
    const auto found = modes.find(mode);
    return found == modes.end() ? 2 : found->second();
}

Sample firstFrameRatio(const QString& program)
{
    const LocalServer server(program);
    // The start of a player who has been here before: the first start unpacks what the program ships with.
    const QTemporaryDir home;
    runChild(program, "first-frame-client", server.web, home.path());
    const Run empty = runChild(program, "first-frame-empty", server.web);
    const Run client = runChild(program, "first-frame-client", server.web, home.path());
    if (!empty.lastLine || !client.lastLine || empty.millisToFirstLine <= 0)
        return {.note = "a window drew no frame"};
    return {.value = client.millisToFirstLine / empty.millisToFirstLine,
            .note = QString("the client's %1 ms, its first scene's %2")
                        .arg(client.millisToFirstLine, 0, 'f', 0)
                        .arg(client.millisToLastLine, 0, 'f', 0),
            .reference = empty.millisToFirstLine};
}

Sample stillFrames(const QString& program)
{
    const LocalServer server(program);
    const Run run = runChild(program, "still", server.web);
    if (!run.lastLine)
        return {.note = "the login scene never came"};
    return {.value = run.lastLine->toDouble(), .note = "on the login scene"};
}

Sample idleCpu(const QString& program, bool atTable)
{
    const VirtualDisplay display;
    if (display.display.size() < 2)
        return {.note = "Xvfb did not start"};
    const LocalServer server(program);
    const Run run = runChild(program, atTable ? "idle-table" : "idle-lobby", server.web, {}, display.display);
    if (!run.lastLine)
        return {.note = atTable ? "the table never came" : "the lobby never came"};
    const QList<QByteArray> figures = run.lastLine->split(' ');
    return {.value = figures.value(0).toDouble(),
            .note = QString("of one core over 10 s, in a real window; %1 frames drawn, %2 ms of processor time a frame")
                        .arg(figures.value(1).toInt())
                        .arg(figures.value(2).toDouble(), 0, 'f', 2)};
}

Sample memoryOverFloor(const QString& program)
{
    const Run empty = runChild(program, "memory-empty", {});
    const Run client = runChild(program, "memory-client", {});
    if (!empty.lastLine || !client.lastLine)
        return {.note = "a child did not finish"};
    const QString line = QString::fromUtf8(*client.lastLine);
    const double floor = empty.lastLine->toDouble();
    const double resident = line.section(u' ', 0, 0).toDouble();
    const double peak = line.section(u' ', 1, 1).toDouble();
    const QString missing = line.section(u' ', 2);
    QString note = QString("resident over an empty window's %1 MB, back in the lobby with nothing open; %2 MB over it "
                           "at the peak")
                       .arg(floor, 0, 'f', 1)
                       .arg(peak - floor, 0, 'f', 1);
    if (!missing.isEmpty())
        note += "; without " + missing;
    return {.value = resident - floor, .note = note};
}

Sample webPageMemory(const QString& program, bool left)
{
    const Run run = runChild(program, "web-page-memory", {});
    if (!run.lastLine)
        return {.note = "no activity page was drawn and closed"};
    const QList<QByteArray> figures = run.lastLine->split(' ');
    if (left)
        return {.value = figures.value(1).toDouble(),
                .note = "the client's and the page's processes, 5 s after the page closed"};
    return {.value = figures.value(0).toDouble(),
            .note = "the client's and the page's processes, with the page on show"};
}

// A process of its own, so that the engine starts with the page as it does for a player.
Sample webViewOpening(const QString& program)
{
    const Run run = runChild(program, "web-view", {});
    if (!run.lastLine)
        return {.note = "no activity page was drawn"};
    return {.value = run.lastLine->toDouble(), .note = "the engine's start included"};
}

} // namespace quorvel::bench
