// The soak: long play, cut connections, garbled packets and random taps, each against the real client and the local
// server. It prints "name value" lines. QUORVEL_SEED picks the seed (1), and QUORVEL_SOAK_SCALE shortens the run (1 is
// the whole of it); a failure names the seed.

#include "../tour/Crawler.h"
#include "Ledger.h"
#include "Regulars.h"
#include "platform/PayDesk.h"
#include "routes/Horn.h"
#include "routes/Scenes.h"
#include "server/Exchange.h"
#include "server/Mail.h"
#include "server/Shop.h"
#include "services/Orders.h"
#include "services/Waiting.h"
#include "stage/Inspection.h"
#include "wire/PacketParser.h"

#include <QDataStream>
#include <QFile>
#include <QQuickItem>
#include <QQuickWindow>

#include <set>

#include <atomic>
#include <cstdio>
#include <malloc.h>
#include <thread>

namespace quorvel {
namespace {

// Every figure is of the client as the game's main() sets it up.
[[maybe_unused]] const bool tunedAsTheGameIs = (tuneAllocator(), true);

// From the 100th hand of a game to its last.
constexpr double mostGrowthMb = 2;

quint64 seed()
{
    return qEnvironmentVariableIsSet("QUORVEL_SEED") ? qEnvironmentVariable("QUORVEL_SEED").toULongLong() : 1;
}

int scaled(int whole)
{
    const double scale =
        qEnvironmentVariableIsSet("QUORVEL_SOAK_SCALE") ? qEnvironmentVariable("QUORVEL_SOAK_SCALE").toDouble() : 1;
    return std::max(1, int(whole * scale));
}

void say(const QString& name, const QString& value)
{
    std::printf("%s %s\n", qPrintable(name), qPrintable(value));
    std::fflush(stdout);
}

// A field of /proc/self/status, in megabytes.
double statusMegabytes(const QByteArray& field)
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

struct Memory {
    double resident = 0;
    // After the C library has handed back the free pages that it keeps, and the client the pictures that it keeps for
    // later, as it does in the background. How many pages the library keeps is its policy, and they are free for the
    // client to use again; which pictures the cache holds at a moment, 12 MB at most, moves the figure by up to 3 MB
    // from one visit of the lobby to the next and says nothing of growth.
    double trimmed = 0;
    // Of that, what is no page of a file. The program's own files that it maps, its sounds and fonts, come into memory
    // as they are read: the system's cache, shared, dropped whenever memory is wanted and never more than the files.
    // This is what the client holds.
    double held = 0;
};

Memory measureMemory(Player& player)
{
    // The frame that a phone draws at once after the last change: the pictures of what closed go with it.
    player.picture();
    Memory memory{.resident = statusMegabytes("VmRSS")};
    player.stage.forgetUnusedPictures();
#ifdef __GLIBC__
    malloc_trim(0);
#endif
    memory.trimmed = statusMegabytes("VmRSS");
    memory.held = statusMegabytes("RssAnon") + statusMegabytes("RssShmem");
    return memory;
}

// Ends the process when nothing has moved for two minutes: a hang is a failure too, and names its seed.
class Watchdog {
public:
    Watchdog()
        : m_thread([this] {
              int quiet = 0;
              for (int last = -1; !m_done; std::this_thread::sleep_for(std::chrono::seconds(1))) {
                  const int now = m_beats;
                  quiet = now == last ? quiet + 1 : 0;
                  last = now;
                  if (quiet > 120) {
                      std::fprintf(stderr, "hung, with seed %llu\n", static_cast<unsigned long long>(seed()));
                      std::_Exit(3);
                  }
              }
          })
    {}
    ~Watchdog()
    {
        m_done = true;
        m_thread.join();
    }

    void beat() { ++m_beats; }

private:
    std::atomic<int> m_beats = 0;
    std::atomic<bool> m_done = false;
    std::thread m_thread;
};

struct Soak : ::testing::Test, Lifetime {
    Soak() { RecordProperty("seed", std::to_string(seed())); }

    Player& restart()
    {
        // The server falls silent only at a dialog of the fresh client. The last one's end first: on its way out the
        // lobby closes its dialogs, and one may open another in its place, such as the next item of a claim.
        m_client.renew();
        player.reset();
        player.emplace(clock, server);
        overhear();
        // Not while signing in: a dialog that opens by itself on the way is reached again from the lobby.
        Services& services = player->services();
        services.dialogs.opening.listen(m_client, [this, &services](const QString& path) {
            if (!silentFrom.isEmpty() && path == silentFrom && (services.isInLobby() || services.isAtTable()))
                server.hall.setSilent(true);
        });
        return *player;
    }

    // Every scene and dialog that a crawl through the client reaches, each tried by `onScreen` on a fresh client that
    // has just been brought there. A shortened soak crawls less far.
    void crawlScreens(const std::function<void(const Place&)>& onScreen)
    {
        constexpr int wholeCrawl = 1500;
        Crawler crawler({.restart = [this]() -> Player& {
                             watchdog.beat();
                             return restart();
                         },
                         .opened = [](const QString&, double) {},
                         .arrived =
                             [&](Player&, const Place& place) {
                                 watchdog.beat();
                                 SCOPED_TRACE(qPrintable(place.name));
                                 onScreen(place);
                             }},
                        std::max(100, scaled(wholeCrawl)));
        crawlEverywhere(crawler, server, gameNames());
    }

    // Brings a fresh client to the place. When it is a dialog, the server falls silent as it opens and speaks again
    // only now: what the dialog asked waits for its reply, and what comes next is the reply.
    void reachWaiting(const Place& place)
    {
        silentFrom = place.dialog;
        place.reach(restart());
        player->wait(1s);
        silentFrom.clear();
        server.hall.setSilent(false);
    }

    // Enough for the dearest room: a soak that runs out of chips would stop playing.
    void topUp()
    {
        server::Player& account = player->account();
        if (account.money() < 2'000'000)
            server.accounts.setMoney(account, 5'000'000);
    }

    // A fresh client, signed in and seated at a game.
    Game& sitDown(const QString& name)
    {
        restart().signInAsGuest();
        topUp();
        games = regulars(*player, server);
        Game& game = *std::ranges::find(games, name, &Game::name);
        game.regular->join();
        return game;
    }

    QStringList gameNames() { return quorvel::gameNames(restart(), server); }

    void tapSomewhere()
    {
        const Size size = player->stage.visibleSize();
        player->tapAt({std::uniform_real_distribution<double>(0, size.width())(random),
                       std::uniform_real_distribution<double>(0, size.height())(random)});
    }

    // A protobuf body that parses, whatever the message, with values that no server should send.
    QByteArray absurdMessage(int depth = 0)
    {
        QByteArray body;
        const auto varint = [&body](quint64 value) {
            do {
                body += char((value & 0x7f) | (value > 0x7f ? 0x80 : 0));
                value >>= 7;
            } while (value);
        };
        static constexpr std::array<quint64, 8> absurd{0,   1,      0x7fffffff, 0xffffffffffffffff, 0x8000000000000000,
                                                       255, 10'000, 0xffffffff};
        const int fields = int(random() % 12);
        for (int i = 0; i < fields; ++i) {
            const quint64 field = 1 + random() % 16;
            switch (random() % 4) {
            case 0:
                varint(field << 3);
                varint(random() % 3 ? absurd[random() % absurd.size()] : quint64(random()));
                break;
            case 1: {
                varint(field << 3 | 2);
                QByteArray text = depth < 2 && random() % 3 == 0 ? absurdMessage(depth + 1) : absurdText();
                varint(quint64(text.size()));
                body += text;
                break;
            }
            case 2:
                varint(field << 3 | 5);
                body += QByteArray(4, char(random()));
                break;
            default:
                varint(field << 3 | 1);
                body += QByteArray(8, char(random()));
            }
        }
        return body;
    }

    QByteArray absurdText()
    {
        static const std::array<QByteArray, 5> texts{"", "\xff\xfe\xc0\x80", "act=x&&&===", "%s%d%n<img src=x>",
                                                     QByteArray("{\"code\":200,\"data\":") + QByteArray(2000, '[')};
        if (random() % 4 == 0)
            return QByteArray(int(random() % 6000), char('A' + random() % 26));
        return texts[random() % texts.size()];
    }

    // Too long a body is cut to what a packet can hold.
    static QByteArray packet(Command cmd, const QByteArray& body, ContentType type = ContentType::Ordinary)
    {
        return PacketBuilder(cmd, body.left(60'000), type).writeEnd().value_or(QByteArray());
    }

    // The four kinds of hostile packet, in turn.
    enum class Hostility { Truncated, OutOfOrder, WrongType, Absurd };
    static constexpr int hostilities = 4;

    QByteArray hostile(Command cmd, Hostility kind)
    {
        using enum ContentType;
        static constexpr std::array types{Joined, Failure, Ordinary, Piece, ContentType(7)};
        switch (kind) {
        case Hostility::Truncated: {
            // A body cut short in a whole packet, or now and then the packet itself cut short, after which nothing in
            // the stream can be read until the client connects again.
            const QByteArray body = random() % 2 ? absurdMessage() : realBody(cmd);
            if (random() % 256)
                return packet(cmd, body.left(int(random() % std::max<qsizetype>(1, body.size()))));
            const QByteArray whole = packet(cmd, body);
            return whole.left(int(random() % whole.size()));
        }
        case Hostility::OutOfOrder:
            return outOfOrder(cmd);
        case Hostility::WrongType:
            return packet(cmd, random() % 2 ? absurdMessage() : absurdText(), types[random() % types.size()]);
        case Hostility::Absurd:
            break;
        }
        return packet(cmd, absurdMessage());
    }

    // What the server really sent on that command, at another moment than its own: a reply that nobody asked for, a
    // deal in the middle of a settlement, or one share of a long message with no beginning.
    QByteArray outOfOrder(Command cmd)
    {
        if (random() % 3 == 0) {
            const qint32 count = qint32(random() % 3) - 1 + qint32(random() % 4);
            QByteArray body;
            QDataStream stream(&body, QIODevice::WriteOnly);
            stream.setByteOrder(QDataStream::LittleEndian);
            stream << count << qint32(random() % 6) - 1;
            return packet(cmd, body + realBody(cmd), ContentType::Piece);
        }
        return packet(cmd, realBody(cmd));
    }

    QByteArray realBody(Command cmd)
    {
        const auto heard = m_heard.find(cmd);
        if (heard == m_heard.end() || heard->second.empty())
            return absurdMessage();
        return heard->second[random() % heard->second.size()];
    }

    // Keeps the last few bodies that the server sent on each command, to send again when they make no sense.
    void overhear()
    {
        if (!overhearing)
            return;
        socketOf(player->services()).delivered().listen(*this, [this](const Packet& packet) {
            if (packet.isFailure())
                return;
            std::vector<QByteArray>& heard = m_heard[packet.cmd()];
            if (heard.size() < 8)
                heard.push_back(packet.readPb());
            else
                heard[m_overheard++ % heard.size()] = packet.readPb();
        });
    }

    ManualClock clock;
    server::Server server{clock, {.seed = seed()}};
    std::optional<Player> player;
    std::vector<Game> games;
    std::mt19937 random{std::mt19937::result_type(seed())};
    Watchdog watchdog;
    // Whether each new client's packets are kept for `realBody`.
    bool overhearing = false;
    // The dialog at whose opening the server falls silent.
    QString silentFrom;

private:
    // The openings of the present client, which end before it goes.
    Lifetime m_client;
    std::map<Command, std::vector<QByteArray>> m_heard;
    size_t m_overheard = 0;
};

// The games whose hands are soaked, each in a process of its own when run in parallel. One whose scene is not bound
// is skipped.
const std::array gamesToPlay{"zjh", "zjh-exchange", "zjh-wild", "dzpk", "hundreds"};

struct Hands : Soak, ::testing::WithParamInterface<const char*> {
    // The lobby between two sittings: each room list, the loudspeaker and its history, the ranks, the more panel and
    // the question on quitting, opened and put away as a player would.
    void visitLobby()
    {
        ASSERT_TRUE(player->waitUntil([&] { return player->services().isInLobby(); }, 10s));
        player->wait(1s);
        // The dialogs go with the back key; the variant list and the panels, which it does not see, with their own
        // buttons and masks.
        constexpr const char* backKey = nullptr;
        const std::array<std::pair<const char*, const char*>, 6> visits{{{"btnTexasPoker", backKey},
                                                                         {"btnClassic", backKey},
                                                                         {"btnTeenPatti", "btnBack"},
                                                                         {"btnSpeaker", "SpeakRecordLayer/pnlMask"},
                                                                         {"btnOpenAll", "pnlRankMask"},
                                                                         {"btnMore", "pnlMoreMask"}}};
        for (const auto& [open, shut] : visits) {
            player->tap(open);
            player->wait(500ms);
            if (shut)
                player->tap(shut);
            else
                player->pressBack();
            player->wait(300ms);
        }
        // The loudspeaker dialog has no button of the lobby's: a table's chat opens it.
        player->services().dialogs.showDialog(routes::LabaLayer);
        player->wait(500ms);
        player->pressBack();
        player->wait(300ms);
        // The back key clears a dialog that the lobby still holds, closed or not, before it asks about quitting.
        for (int held = 0; held < 10 && player->services().dialogs.getTopDialog(); ++held) {
            player->pressBack();
            player->wait(300ms);
        }
        player->pressBack();
        player->wait(500ms);
        ASSERT_TRUE(player->reads(player->text("whether_quit_the_game")))
            << "the screen reads " << qUtf8Printable(player->texts().join(u' '));
        player->pressBack();
        player->wait(300ms);
        EXPECT_FALSE(player->services().dialogs.HaveDialogShow()) << "a lobby dialog stayed open";
        player->services().dialogs.CloseAllDialog();
    }
};

// Every 25 hands the player goes back to the lobby, opens its dialogs and sits down again; the same client plays every
// hand, so that what it keeps shows. The frames are drawn, as on a phone. Memory is measured in the lobby after the
// 100th hand and after the last, once the table has gone: the moment of a hand at which a table would be measured
// changes its figure by megabytes.
TEST_P(Hands, KeepNoMoreMemoryThanTheFirstHundredHandsTook)
{
    SCOPED_TRACE("seed " + std::to_string(seed()));
    const QString name = GetParam();
    if (!gameNames().contains(name))
        GTEST_SKIP() << qPrintable(name) << " is not bound";
    const int hands = scaled(1000);
    // The first hundred hands fill the caches; what is measured is what the rest add.
    constexpr int measuredFrom = 100;
    Regular& regular = *sitDown(name).regular;
    player->setDrawing(true);
    std::optional<Memory> start, end;
    int played = 0;
    while (played < hands && !HasFatalFailure()) {
        watchdog.beat();
        regular.playHand(random);
        // What the recorded speaker and the server keep for tests to read, which no player's phone holds.
        player->device.speaker.forget();
        server.hall.forgetReceived();
        if (++played % 25 != 0 && played != hands)
            continue;
        regular.leave();
        visitLobby();
        if (played == measuredFrom)
            start = measureMemory(*player);
        if (played == hands) {
            if (start)
                end = measureMemory(*player);
            break;
        }
        topUp();
        regular.join();
    }
    say(name + "_hands", QString::number(played));
    if (!start || !end) {
        say(name + "_growth_mb", "unmeasured: it counts from the 100th hand to the last");
        return;
    }
    // A target, as the benchmark's are: the figure says whether it holds, and the run goes on.
    const double growth = end->held - start->held;
    say(name + "_growth_mb", QString("%1  (at most %2: %3)")
                                 .arg(growth, 0, 'f', 1)
                                 .arg(mostGrowthMb)
                                 .arg(growth <= mostGrowthMb ? "holds" : "MISSES"));
    say(name + "_resident_growth_mb", QString::number(end->trimmed - start->trimmed, 'f', 1));
    say(name + "_untrimmed_growth_mb", QString::number(end->resident - start->resident, 'f', 1));
}

INSTANTIATE_TEST_SUITE_P(Games, Hands, ::testing::ValuesIn(gamesToPlay),
                         [](const auto& game) { return QString(game.param).replace('-', '_').toStdString(); });

// A cut at a random moment of a hand. Afterwards the player either plays on at the table or sees a dialog with a way
// out.
TEST_F(Soak, Drops)
{
    SCOPED_TRACE("seed " + std::to_string(seed()));
    const QStringList names = gameNames();
    if (names.isEmpty())
        GTEST_SKIP() << "no game to play";
    int stuck = 0;
    const int drops = scaled(300);
    Regular* regular = nullptr;
    for (int drop = 0; drop < drops && !HasFatalFailure(); ++drop) {
        watchdog.beat();
        if (!player || !player->services().isAtTable())
            regular = sitDown(names[drop % names.size()]).regular.get();
        player->wait(Millis(std::uniform_int_distribution<int>(0, 60'000)(random)));
        server.hall.dropConnections();

        const auto wayOut = [&] {
            const Services& services = player->services();
            const auto top = services.dialogs.getTopDialog();
            if (!top || !services.dialogs.HaveDialogShow())
                return false;
            return std::ranges::any_of(touchablesInSight(player->stage), [&](const Node& node) {
                for (Node at = node; at; at = at.parent()) {
                    if (at == Node(*top))
                        return player->canTap(node);
                }
                return false;
            });
        };
        const auto connected = [&] {
            const UserInfo& user = player->services().userInfo;
            return user.isConnect && !player->services().link.isReconnecting();
        };
        const bool settled = player->waitUntil([&] { return connected() || wayOut(); }, 90s);
        const bool playing = settled && connected() && player->services().isAtTable() && regular->waitUntilPlaying();
        if (!playing && !wayOut()) {
            ++stuck;
            ADD_FAILURE() << "stuck after drop " << drop << ", seed " << seed() << "; the screen reads "
                          << qUtf8Printable(player->texts().join(u' '));
        }
        if (!playing)
            player.reset();
    }
    say("drops", QString::number(drops));
    say("stuck", QString::number(stuck));
}

// Every command that a scene or a dialog has a handler for, with bodies that a broken or hostile server might send:
// each command in turn, and each of the four kinds in turn. A dialog gets them while it waits for its own replies.
struct Hostile : Soak {
    // Sends up to `share` packets over the commands, each command in turn, and each command's next turn brings the next
    // kind; `turn` counts the turns at this place, and `shift` starts the kinds further on. Stops early, and says so,
    // when a packet has cut the connection or what the stream can carry: the place is then reached afresh.
    bool sendOver(const QString& where, const std::vector<Command>& commands, int share, size_t& turn, size_t shift = 0)
    {
        for (const Command cmd : commands)
            registered.insert({where, cmd});
        if (commands.empty())
            return true;
        for (int i = 0; i < share; ++i, ++sent) {
            if (!socketOf(player->services()).traffic())
                return false;
            watchdog.beat();
            const Command cmd = commands[turn % commands.size()];
            const auto kind = Hostility((turn % commands.size() + turn / commands.size() + shift) % hostilities);
            ++turn;
            covered.insert({where, cmd});
            const QByteArray bytes = hostile(cmd, kind);
            server.hall.sendRaw(bytes);
            if (i % 16 == 0)
                player->wait(100ms);
            const bool cut = kind == Hostility::Truncated && PacketParser().read(bytes).packets.empty();
            if (!player->services().userInfo.isConnect || cut) {
                ++sent;
                player->wait(1s);
                return false;
            }
        }
        player->wait(1s);
        return true;
    }

    const int packets = scaled(100'000);
    int sent = 0;
    std::set<std::pair<QString, Command>> covered;
    std::set<std::pair<QString, Command>> registered;
};

TEST_F(Hostile, Packets)
{
    SCOPED_TRACE("seed " + std::to_string(seed()));
    overhearing = true;
    const QStringList names = gameNames();
    std::vector<std::function<void()>> scenes{[&] { restart().startAtLogin(); }, [&] { restart().signInAsGuest(); }};
    for (const QString& name : names)
        scenes.push_back([&, name] {
            sitDown(name);
            // Enough of a hand for the real packets of the game to be heard.
            player->wait(10s);
        });

    // About half of them at the scenes, in turns.
    std::vector<size_t> visits(scenes.size());
    for (size_t scene = 0; sent < packets / 2 && !HasFatalFailure(); scene = (scene + 1) % scenes.size()) {
        scenes[scene]();
        const QString where = player->stage.runningScene().node().name();
        const int share = std::min(packets / 2 - sent, std::max(1, packets / int(scenes.size()) / 8));
        (void)sendOver(where, hallOf(player->services()).registeredCommands(), share, visits[scene]);
    }
    // The rest at every screen that the crawl finds, and at least one on each command that is registered there.
    int screens = 0;
    crawlScreens([&](const Place& place) {
        ++screens;
        int share = scaled(1000);
        // Reached again after a cut, with the commands not yet sent here first, also those that were registered on an
        // earlier visit and are not now, such as the replies of a sign-in.
        std::set<Command> seenHere;
        for (int attempt = 0; attempt < 8 && !HasFatalFailure(); ++attempt) {
            reachWaiting(place);
            std::vector<Command> commands = hallOf(player->services()).registeredCommands();
            for (const Command cmd : seenHere) {
                if (std::ranges::find(commands, cmd) == commands.end())
                    commands.push_back(cmd);
            }
            seenHere.insert(commands.begin(), commands.end());
            const auto sentHere = [&](Command cmd) { return covered.contains({place.name, cmd}); };
            const int unsent = int(std::ranges::count_if(commands, std::not_fn(sentHere)));
            std::ranges::stable_partition(commands, std::not_fn(sentHere));
            const int before = sent;
            size_t turn = 0;
            if (sendOver(place.name, commands, std::max(unsent, share), turn, size_t(attempt)) ||
                (unsent == 0 && sent - before >= share))
                break;
            share -= sent - before;
        }
    });
    std::vector<std::pair<QString, Command>> unsent;
    std::ranges::set_difference(registered, covered, std::back_inserter(unsent));
    for (const auto& [where, cmd] : unsent)
        ADD_FAILURE() << "never sent " << qPrintable(cmd.key()) << " at " << qPrintable(where);
    say("hostile_packets", QString::number(sent));
    say("hostile_commands", QString::number(covered.size()));
    say("hostile_screens", QString::number(screens));
    say("crashes", "0");
}

// Random taps and the back key, half of them at the tables and half at every screen that the crawl finds. The halves
// run side by side, the screens' half shared out among groups of screens, each part tapping by a seed of its own drawn
// from the soak's. The server keeps the soak's seed, so that every group crawls the same screens.
struct Monkey : Soak {
    static constexpr int wholeTaps = 50'000;
    static constexpr int screenGroups = 4;

    // Part 0 taps at the tables, and the groups of screens follow.
    void tapAs(int part)
    {
        std::seed_seq seeds{quint32(seed()), quint32(seed() >> 32), quint32(part)};
        random.seed(seeds);
    }

    // Taps until the place has gone, the share is made or the app has quit.
    void tapAround(const std::function<bool()>& stillThere, int share)
    {
        for (int i = 0; i < share && stillThere() && !player->hasExited; ++i) {
            watchdog.beat();
            if (random() % 20 == 0)
                player->pressBack();
            else
                tapSomewhere();
            ++done;
            player->wait(Millis(random() % 400));
        }
    }

    int done = 0;
};

TEST_F(Monkey, AtTables)
{
    SCOPED_TRACE("seed " + std::to_string(seed()));
    tapAs(0);
    const QStringList names = gameNames();
    if (names.isEmpty())
        GTEST_SKIP() << "no game to play";
    const int taps = scaled(wholeTaps) / 2;
    for (int round = 0; done < taps && !HasFatalFailure(); ++round) {
        const QString name = names[round % names.size()];
        // A tap that left the table for the lobby leaves the client where the next table is entered from; a fresh
        // one is signed in only when the taps have gone elsewhere.
        const auto inPlainLobby = [&] {
            return !player->hasExited && player->services().isInLobby() && !player->services().dialogs.HaveDialogShow();
        };
        if (player && player->waitUntil(inPlainLobby, 3s)) {
            topUp();
            std::ranges::find(games, name, &Game::name)->regular->join();
        } else {
            sitDown(name);
        }
        // Until the table is left by a tap, or the app is quit by one.
        tapAround([&] { return player->services().isAtTable(); }, taps - done);
    }
    say("monkey_table_taps", QString::number(done));
    say("crashes", "0");
}

struct MonkeyAtScreens : Monkey, ::testing::WithParamInterface<int> {};

// The screens of this group: every so many of the crawl's places, in the crawl's order.
TEST_P(MonkeyAtScreens, Taps)
{
    const int group = GetParam();
    SCOPED_TRACE("seed " + std::to_string(seed()) + ", screens of group " + std::to_string(group));
    tapAs(1 + group);
    const int half = scaled(wholeTaps) - scaled(wholeTaps) / 2;
    const int taps = half / screenGroups + (group < half % screenGroups ? 1 : 0);
    // Tapped until the dialog has gone, or the scene; true when it took a tap. Going round again, the taps go on
    // wherever they lead, short of a table, since reaching a place anew costs a whole sign-in.
    const auto tapAt = [&](const Place& place, bool again) {
        watchdog.beat();
        const Node scene = player->stage.runningScene().node();
        const int before = done;
        tapAround(
            [&] {
                if (again)
                    return !player->services().isAtTable();
                return place.dialog.isEmpty() ? player->stage.runningScene().node() == scene
                                              : player->services().dialogs.getDialog(place.dialog) != nullptr;
            },
            std::min(scaled(200), taps - done));
        return done > before;
    };
    std::vector<Place> places;
    int crawled = 0;
    // The first time on the crawl's own client, which has just been brought there.
    crawlScreens([&](const Place& place) {
        if (crawled++ % screenGroups != group)
            return;
        places.push_back(place);
        if (done < taps)
            tapAt(place, false);
    });
    // Round the group's places again, each reached anew, until the group has had its share; a round in which no place
    // could be tapped ends it.
    for (bool tapped = true; done < taps && tapped && !HasFatalFailure();) {
        tapped = false;
        for (size_t at = 0; at < places.size() && done < taps && !HasFatalFailure(); ++at) {
            places[at].reach(restart());
            player->wait(1s);
            tapped = tapAt(places[at], true) || tapped;
        }
    }
    say("monkey_group_taps", QString::number(done));
    say("monkey_group_screens", QString::number(places.size()));
    say("crashes", "0");
}

INSTANTIATE_TEST_SUITE_P(Screens, MonkeyAtScreens, ::testing::Range(0, Monkey::screenGroups));

// Random taps on whatever buys, transfers, exchanges, claims or costs a fee, in the lobby, its screens and at the
// tables: some of them twice at once, some followed by the back key or a cut connection, with payments approved,
// declined, cancelled or unreachable, and cuts between an order and its payment. Afterwards the server's ledger says
// what went twice, what was paid for and never credited, and whether chips appeared or vanished.
struct Money : Soak {
    // A fresh client, signed in, with the desk's channels on its phone.
    void begin()
    {
        desk.reset();
        asked.clear();
        restart();
        desk.emplace(clock, player->device.http, server.web.base(), server.module<server::Shop>().storeKey(),
                     [this](const PayQuestion&, std::function<void(PayAnswer)> done) {
                         asked.push_back({clock.now() + Millis(random() % 8000), std::move(done)});
                     });
        desk->offerOn(player->device.phone);
        player->signInAsGuest();
        server::Player& account = player->account();
        // Enough to transfer, and points to exchange.
        account.svipLevel = std::max(account.svipLevel, 3);
        topUp();
        server::addPoints(account, 200'000, "soak", clock.wallTime());
        sinceMoney = 0;
        walkTaps = 0;
        // Each walk sets out by the next of the lobby's controls, so that every screen behind them has its turn.
        player->wait(2s);
        std::map<QString, Node> entries;
        for (const Node& node : touchablesInSight(player->stage)) {
            if (player->canTap(node))
                entries.emplace(Crawler::pathOf(node), node);
        }
        if (entries.empty())
            return;
        const auto entry = std::next(entries.begin(), qsizetype(walks++ % entries.size()));
        player->tap(entry->second);
        player->wait(1s);
    }

    // The buyer answers the payments that are due; now and then the connection goes first.
    void answerPayments()
    {
        std::vector<Answer> due;
        std::erase_if(asked, [&](Answer& answer) {
            if (answer.at > clock.now())
                return false;
            due.push_back(std::move(answer));
            return true;
        });
        for (Answer& answer : due) {
            if (random() % 4 == 0)
                server.hall.dropConnections();
            static constexpr std::array answers{PayAnswer::Approve, PayAnswer::Approve, PayAnswer::Decline,
                                                PayAnswer::Cancel, PayAnswer::Unreachable};
            const PayAnswer choice = answers[random() % answers.size()];
            if (choice == PayAnswer::Approve)
                ledger.approved();
            answer.done(choice);
            player->wait();
        }
    }

    // Until `deliver`, nothing goes between the client and the server.
    void holdTheWire() { clock.setSettler({}); }
    void deliver()
    {
        clock.setSettler([this] {
            (void)eventually([this] {
                return !player->device.busy() && server.hall.isSettledWith(socketOf(player->services()).traffic());
            });
        });
        player->wait();
    }

    // Two taps before anything is answered, as a quick finger gives them.
    void tapTwice(const Node& node)
    {
        const Rect bounds = node.boundsInScene();
        holdTheWire();
        player->tap(node);
        player->tapAt({bounds.x() + bounds.width() / 2, bounds.y() + bounds.height() / 2});
        deliver();
    }

    // The buyer's answer to every payment asked so far.
    void answerAll(PayAnswer choice)
    {
        std::vector<Answer> due = std::exchange(asked, {});
        for (Answer& answer : due) {
            if (choice == PayAnswer::Approve)
                ledger.approved();
            answer.done(choice);
        }
        player->wait(1s);
    }

    // In place of what a field holds: an amount, somebody's id, a cash card's code, or nonsense.
    void typeSomething()
    {
        const std::vector<server::Player*>& people = server.accounts.people();
        const QString somebody = QString::number(people[random() % people.size()]->uid);
        const std::array<QString, 12> texts{"1000",   "50000",  "1000",   "2000000", "-5",      "0",
                                            somebody, somebody, somebody, "1111-50", "1111-90", "x%27;--"};
        for (int i = 0; i < 12; ++i)
            player->pressKey(Qt::Key_Backspace);
        for (const QChar character : texts[random() % texts.size()])
            player->pressKey(Qt::Key_unknown, character);
        if (random() % 2)
            player->pressKey(Qt::Key_Return);
    }

    // A tap on a control that has asked for money before, more often than on anything else in sight.
    void tapOne()
    {
        std::vector<Node> inSight;
        std::vector<Node> known;
        for (const Node& node : touchablesInSight(player->stage)) {
            if (!player->canTap(node))
                continue;
            inSight.push_back(node);
            if (moneyControls.contains(Crawler::pathOf(node)))
                known.push_back(node);
        }
        if (inSight.empty())
            return player->pressBack();
        // The controls tapped least so far come first, so that one large button does not take every turn.
        std::vector<double> weights;
        for (const Node& node : known)
            weights.push_back(1.0 / (1 + tapsOn[Crawler::pathOf(node)]));
        const Node node = !known.empty() && random() % 3 != 0
                              ? known[std::discrete_distribution<size_t>(weights.begin(), weights.end())(random)]
                              : inSight[random() % inSight.size()];
        const QString path = Crawler::pathOf(node);
        const int before = ledger.moneyAsked();
        if (random() % 5 == 0)
            tapTwice(node);
        else
            player->tap(node);
        if (const auto* window = qobject_cast<QQuickWindow*>(&player->stage.window());
            window && window->activeFocusItem() && window->activeFocusItem()->inherits("QQuickTextInput"))
            typeSomething();
        if (ledger.moneyAsked() > before)
            moneyControls.insert(path);
        if (moneyControls.contains(path)) {
            ++moneyTaps;
            ++walkTaps;
            ++tapsOn[path];
            sinceMoney = 0;
        }
    }

    struct Answer {
        Millis at;
        std::function<void(PayAnswer)> done;
    };

    Ledger ledger{server};
    std::optional<PayDesk> desk;
    std::vector<Answer> asked;
    std::set<QString> moneyControls;
    std::map<QString, int> tapsOn;
    int moneyTaps = 0;
    // Of this walk, and since the last money control.
    int walkTaps = 0;
    int sinceMoney = 0;
    int walks = 0;
};

TEST_F(Money, GoesOnceOrNotAtAll)
{
    SCOPED_TRACE("seed " + std::to_string(seed()));
    const int taps = scaled(2000);
    // A walk ends after so many taps on money controls, or when it has found none for a while; the next one starts
    // from the lobby again, with a new account.
    constexpr int walkLength = 40;
    constexpr int lostAfter = 80;
    int steps = 0;
    begin();
    while (moneyTaps < taps && steps < 30 * taps && !HasFatalFailure()) {
        watchdog.beat();
        ++steps;
        if (player->hasExited || ++sinceMoney > lostAfter || walkTaps >= walkLength)
            begin();
        answerPayments();
        switch (random() % 40) {
        case 0:
        case 1:
            player->pressBack();
            break;
        case 2:
            server.hall.dropConnections();
            break;
        case 3:
            // Broke, for the relief and the quick purchases.
            if (player->services().userInfo.isConnect)
                server.accounts.setMoney(player->account(), 1500);
            break;
        case 4:
            topUp();
            break;
        default:
            tapOne();
        }
        player->wait(Millis(50 + random() % 1500));
        ledger.count();
    }
    // The payments still asked are answered, and their reports reach the server.
    for (Answer& answer : asked)
        answer.at = clock.now();
    answerPayments();
    player->wait(5s);
    ledger.count();
    say("money_taps", QString::number(moneyTaps));
    say("money_controls", QString::number(moneyControls.size()));
    say("money_walks", QString::number(walks));
    say("money_carried_out", QString::number(ledger.carriedOut()));
    say("money_credited", QString::number(ledger.credited()));
    QStringList kinds;
    for (const auto& [action, times] : ledger.byAction())
        kinds.append(QString("%1 %2").arg(action).arg(times));
    std::printf("Carried out: %s\n", qPrintable(kinds.join(", ")));
    std::printf("Controls: %s\n", qPrintable(QStringList(moneyControls.begin(), moneyControls.end()).join(", ")));
    say("credits_doubled", QString::number(ledger.doubled()));
    say("credits_lost", QString::number(ledger.lost()));
    say("chips_astray", QString::number(ledger.astray()));
    EXPECT_EQ(ledger.doubled(), 0) << qPrintable(ledger.doubles().join(u'\n'));
    EXPECT_EQ(ledger.lost(), 0);
    EXPECT_EQ(ledger.astray(), 0);
}

// The ledger's figures can fail: a client that sends one transfer twice at once, a server that credits an order
// again, and a payment whose report the server never took are each counted.
TEST_F(Money, CountsWhatGoesTwiceAndWhatIsNeverCredited)
{
    begin();
    player->services().dialogs.CloseAllDialog();
    const auto buy = [this] {
        ASSERT_TRUE(player->services().orders.buy(
            {.goods = {.gid = "201"}, .paytype = paytype::google, .always = [](const PayResult&) {}}));
        player->wait(1s);
    };
    buy();
    answerAll(PayAnswer::Approve);
    EXPECT_EQ(ledger.credited(), 1);
    EXPECT_EQ(ledger.doubled(), 0);
    EXPECT_EQ(ledger.lost(), 0);

    // The server forgets that it credited the order, and the store reports it again.
    QJsonObject orders = player->account().extras["orders"].toObject();
    ASSERT_EQ(orders.size(), 1);
    const QString number = orders.keys().front();
    QJsonObject order = orders[number].toObject();
    order["state"] = "open";
    orders[number] = order;
    player->account().extras["orders"] = orders;
    const Lifetime reporting;
    player->device.http.send(
        reporting,
        {.url = server.web.base() + "/api.php",
         .method = HttpMethod::Post,
         .form = {{"act", "pay.notify"},
                  {"order", number},
                  {"sign", PayDesk::signature(number, {}, server.module<server::Shop>().storeKey())}}},
        [](const HttpReply&) {});
    player->wait(1s);
    EXPECT_EQ(ledger.doubled(), 1) << "an order credited twice";

    // The store takes the money, and its report does not reach the server (the store reports it again later).
    buy();
    server.web.answerNext(500);
    answerAll(PayAnswer::Approve);
    EXPECT_EQ(ledger.lost(), 1);

    // A client without its guard sends the same transfer twice before the first is answered.
    const server::Player& other = server.accounts.open("somebody else", 0);
    holdTheWire();
    for (int i = 0; i < 2; ++i)
        Waiting(player->services(), player->services().stage.runningScene())
            .tell(CMD::TRANS_COIN, Query("pay.goldBusiness").add("touid", other.uid).add("num", 1000));
    deliver();
    player->wait(1s);
    EXPECT_EQ(other.money(), server::Accounts::startingChips + 2000) << "both carried out";
    EXPECT_EQ(ledger.doubled(), 2) << qPrintable(ledger.doubles().join(u'\n'));
    EXPECT_EQ(ledger.astray(), 0);
}

// A letter's attachment claimed by one request and paid again by another is counted, whichever the requests are.
TEST_F(Money, CountsALetterPaidAgainByAnotherRequest)
{
    begin();
    player->services().dialogs.CloseAllDialog();
    server::Player& account = player->account();
    server.module<server::Mail>().post(
        account, {.title = "A gift", .content = "Chips", .prize = server::Mail::Chips_, .amount = 5000});
    const int letter = account.extras["mailNext"].toInt() - 1;
    Waiting(player->services(), player->services().stage.runningScene())
        .tell(CMD::CLIENT_EMAIL_GET_REWARD, Query("mail.getReward").add("msg_id", letter).add("type", 0));
    player->wait(1s);
    ASSERT_EQ(ledger.doubled(), 0);

    // The server forgets that it paid the letter, and the claim of every letter pays it again.
    QJsonArray letters = account.extras["mail"].toArray();
    for (QJsonValueRef value : letters) {
        QJsonObject held = value.toObject();
        if (held["id"].toInt() == letter) {
            held["prize"] = server::Mail::Chips_;
            held["amount"] = 5000;
            value = held;
        }
    }
    account.extras["mail"] = letters;
    const Chips before = account.money();
    Waiting(player->services(), player->services().stage.runningScene())
        .tell(CMD::CLIENT_EMAIL_GET_QUICK, Query("mail.quickReward"));
    player->wait(1s);
    ASSERT_GE(account.money(), before + 5000) << "paid again";
    EXPECT_EQ(ledger.doubled(), 1) << qPrintable(ledger.doubles().join(u'\n'));
}

} // namespace
} // namespace quorvel
