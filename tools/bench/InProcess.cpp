#include "Figures.h"

#include "../tour/Crawler.h"
#include "References.h"
#include "Regulars.h"
#include "Screens.h"
#include "routes/Scenes.h"
#include "server/hundreds/Game.h"
#include "ui/Rain.h"
#include "wire/PacketParser.h"

#include <QElapsedTimer>
#include <QTemporaryDir>

#include <sys/resource.h>

namespace quorvel::bench {
namespace {

constexpr Millis frame = 16ms;

double millisSince(const QElapsedTimer& timer)
{
    return double(timer.nsecsElapsed()) / 1e6;
}

// The CPU time of this thread so far: what a time on the wall took of the processor, the rest being the wait for it
// on a busy machine.
double threadCpuMillis()
{
    rusage usage{};
    getrusage(RUSAGE_THREAD, &usage);
    const auto millis = [](const timeval& time) { return double(time.tv_sec) * 1e3 + double(time.tv_usec) / 1e3; };
    return millis(usage.ru_utime) + millis(usage.ru_stime);
}

double percentile99(std::vector<double> values)
{
    if (values.empty())
        return 0;
    std::ranges::sort(values);
    return values[std::min(values.size() - 1, values.size() * 99 / 100)];
}

// A client on a manual clock: time passes only as fast as the client can work.
struct Bench {
    ManualClock clock;
    server::Server server{clock};
    std::optional<Player> player;
    // A new device, or the same one again.
    Player& start(const QString& home = {})
    {
        player.reset();
        player.emplace(clock, server, Deployment{.home = home});
        return *player;
    }
};

bool isBound(Player& player, const char* path)
{
    return player.services().app.boundPaths().contains(path);
}

} // namespace

double median(std::vector<double> values)
{
    std::ranges::sort(values);
    const size_t middle = values.size() / 2;
    return values.size() % 2 ? values[middle] : (values[middle - 1] + values[middle]) / 2;
}

Sample toLobby()
{
    Bench bench;
    const QTemporaryDir home;
    Player& first = bench.start(home.path());
    if (!isBound(first, routes::HallScene.path))
        return {.note = "the lobby scene is not bound yet"};
    first.signInAsGuest();
    first.wait(1s);

    // Time on the manual clock is free: what is measured is the client's own work, from making its parts to the
    // drawn lobby, without the wait before auto-login.
    QElapsedTimer timer;
    timer.start();
    Player& returning = bench.start(home.path());
    returning.app.run();
    if (!returning.waitUntil([&] { return returning.services().app.isRunning(routes::HallScene); }, 10s, 10ms))
        return {.note = "the returning player never reached the lobby"};
    (void)returning.picture();
    return {.value = millisSince(timer)};
}

namespace {

struct Slowest {
    double millis = 0;
    QString which;
    // Of the slowest, when it was measured.
    double cpuMillis = 0;

    void take(double taken, const QString& name, double cpu = 0)
    {
        if (taken > millis || which.isEmpty()) {
            millis = taken;
            which = name;
            cpuMillis = cpu;
        }
    }
};

} // namespace

// Every dialog that the route registry holds: those that the taps of the crawl reach, with what their callers give
// them, and each of the rest opened once by its path with an empty record, over the lobby of a signed-in player. Each
// is judged by what it takes over an empty dialog opened by its path over the lobby, before the walk and after it.
Sample dialogOpening()
{
    constexpr int referenceOpenings = 5;
    // The slowest of the walk are opened again, each as often, and judged by the median of those openings: a busy
    // machine makes some opening of the walk slow, but not the same one every time.
    constexpr int retimed = 5;
    constexpr int reopenings = 3;
    Bench bench;
    std::map<QString, double> walked;
    const auto opened = [&](const QString& path, double millis) { walked[path] = std::max(walked[path], millis); };
    const auto inTheLobby = [&]() -> Player& {
        Player& player = bench.start();
        player.signInAsGuest();
        clearOffers(player);
        return player;
    };
    Reference reference;
    const auto openReference = [&](Player& player) {
        for (int opening = 0; opening < referenceOpenings; ++opening)
            reference.add(emptyDialogMillis(player));
    };
    openReference(inTheLobby());

    Crawler crawler({.restart = [&]() -> Player& { return bench.start(); }, .opened = opened});
    crawlEverywhere(crawler, bench.server, gameNames(bench.start(), bench.server));
    const size_t tapped = walked.size();

    QStringList unopened;
    QStringList leaveOut{emptyDialogPath};
    for (const auto& [path, millis] : walked)
        leaveOut.append(path);
    openEachDialog(inTheLobby, leaveOut, [&](const QString& path, std::optional<double> millis) {
        if (millis)
            opened(path, *millis);
        else
            unopened.append(path.section(u'.', -1));
    });
    if (walked.empty())
        return {.note = "no dialog opened"};

    std::vector<std::pair<double, QString>> slowestFirst;
    for (const auto& [path, millis] : walked)
        slowestFirst.emplace_back(millis, path);
    std::ranges::sort(slowestFirst, std::greater());
    slowestFirst.resize(std::min(slowestFirst.size(), size_t(retimed)));
    QStringList others = bench.start().services().dialogs.boundPaths();
    std::map<QString, std::vector<double>> again;
    for (const auto& [millis, path] : slowestFirst)
        others.removeAll(path);
    for (int round = 0; round < reopenings; ++round) {
        openEachDialog(inTheLobby, others, [&](const QString& path, std::optional<double> millis) {
            if (millis)
                again[path].push_back(*millis);
        });
    }
    Slowest slowest;
    for (const auto& [millis, path] : slowestFirst)
        slowest.take(again[path].empty() ? millis : median(again[path]), path.section(u'.', -1));
    openReference(inTheLobby());
    QString note = QString("%1 %2 ms; %3 dialogs, %4 by a tap")
                       .arg(slowest.which)
                       .arg(slowest.millis, 0, 'f', 1)
                       .arg(walked.size())
                       .arg(tapped);
    if (!unopened.isEmpty())
        note += "; never opened: " + unopened.join(", ");
    return {.value = slowest.millis - reference.millis(), .note = note, .reference = reference.millis()};
}

// From the join reply to the table built, at each game; the tutorial's table, which no reply opens, from the asking.
// Each is judged by what it takes over an empty scene put in its place, in the same client, after it.
Sample tableOpening()
{
    constexpr int referenceOpenings = 3;
    Bench bench;
    Slowest slowest;
    Reference reference;
    const auto time = [&](const QString& name, const std::function<void(Player&)>& join) -> bool {
        Player& player = bench.start();
        player.signInAsGuest();
        Lifetime watch;
        QElapsedTimer timer;
        double cpuAtStart = 0;
        std::optional<double> took;
        double tookCpu = 0;
        const QStringList scenes = player.services().app.boundPaths();
        // The reply is being handled when the table's route is asked for.
        player.services().app.opening.listen(watch, [&](const QString& path) {
            if (scenes.contains(path) && path != routes::HallScene.path) {
                timer.start();
                cpuAtStart = threadCpuMillis();
            }
        });
        player.stage.sceneChanged.listen(watch, [&] {
            if (timer.isValid() && !took) {
                took = millisSince(timer);
                tookCpu = threadCpuMillis() - cpuAtStart;
            }
        });
        join(player);
        watch.end();
        if (!took)
            return false;
        slowest.take(*took, name, tookCpu);
        for (int opening = 0; opening < referenceOpenings; ++opening)
            reference.add(emptySceneMillis(player));
        return true;
    };
    for (const QString& name : gameNames(bench.start(), bench.server)) {
        if (!time(name, [&](Player& player) { joinGame(player, bench.server, name); }))
            return {.note = name + " never opened"};
    }
    if (isBound(bench.start(), routes::GuideScene.path) &&
        !time("tutorial", [](Player& player) { player.services().app.enterScene(routes::GuideScene); }))
        return {.note = "the tutorial never opened"};
    if (slowest.which.isEmpty())
        return {.note = "no game's table is bound yet"};
    return {.value = slowest.millis - reference.millis(),
            .note = QString("%1 %2 ms, %3 ms of it on the processor")
                        .arg(slowest.which)
                        .arg(slowest.millis, 0, 'f', 1)
                        .arg(slowest.cpuMillis, 0, 'f', 1),
            .reference = reference.millis()};
}

Sample frameWork()
{
    Bench bench;
    bench.clock.setFrameInterval(frame);
    std::vector<double> rain;
    {
        Player& player = bench.start();
        player.openEmptyScene();
        GoldAnimation(player.stage.runningScene().node(), player.services().sound);
        for (Millis passed = 0ms; passed < 2500ms; passed += frame) {
            QElapsedTimer timer;
            timer.start();
            player.wait(frame);
            rain.push_back(millisSince(timer));
        }
    }

    Player& player = bench.start();
    if (!isBound(player, routes::GameScene_hundreds.path))
        return {.value = percentile99(rain), .note = "coin rain only: the Hundreds table is not bound"};
    player.signInAsGuest();
    auto games = regulars(player, bench.server);
    const auto hundreds = std::ranges::find(games, "hundreds", &Game::name);
    hundreds->regular->join();
    if (!player.waitUntil([&] { return player.canTap("area1"); }, 70s))
        return {.note = "the Hundreds table never took bets"};
    // The crowd brings a few dozen chips; the own player the rest, a chip a tap.
    player.tap("btnChip1");
    for (int i = 0; i < 560 && player.canTap("area1"); ++i)
        player.tap("area" + QString::number(1 + i % 4));
    if (!player.waitUntil([&] { return !player.canTap("area1"); }, 30s))
        return {.note = "the Hundreds betting never closed"};
    const auto chips = player.find("chips").children().size();
    std::vector<double> settlement;
    while (!player.sees("nextRound") && settlement.size() < 3000) {
        QElapsedTimer timer;
        timer.start();
        player.wait(frame);
        settlement.push_back(millisSince(timer));
    }
    return {.value = std::max(percentile99(rain), percentile99(settlement)),
            .note = QString("rain %1, settlement of %2 chips %3")
                        .arg(percentile99(rain), 0, 'f', 2)
                        .arg(chips)
                        .arg(percentile99(settlement), 0, 'f', 2)};
}

Sample parsing()
{
    Bench bench;
    Player& player = bench.start();
    player.openEmptyScene();
    constexpr Command probe{102, 9999};
    constexpr int count = 200'000;
    int handled = 0;
    Lifetime owner;
    const auto registration = player.services().link.listenFor(owner, probe, [&handled] { ++handled; });
    const QByteArray one = *PacketBuilder(probe, QByteArray(48, 'x')).writeEnd();
    QByteArray stream;
    for (int i = 0; i < count; ++i)
        stream += one;

    PacketParser parser;
    QElapsedTimer timer;
    timer.start();
    // As a socket hands them over: in segments that cut packets apart.
    constexpr qsizetype segment = 1460;
    for (qsizetype at = 0; at < stream.size(); at += segment) {
        for (const Packet& packet :
             parser.read(QByteArrayView(stream).sliced(at, std::min(segment, stream.size() - at))).packets)
            hallOf(player.services()).handlePacket(packet);
    }
    const double ns = double(timer.nsecsElapsed()) / count;
    if (handled != count)
        return {.note = QString("%1 of %2 packets reached their handler").arg(handled).arg(count)};
    return {.value = ns};
}

} // namespace quorvel::bench
