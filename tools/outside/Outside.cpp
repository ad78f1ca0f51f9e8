// quorvel-outside: the real game, the release build's own program, tried from outside by a hostile service.
//
// It hosts the local server here, behind hostile modes of its own, starts the game in a window of an X server of its
// own, taps and types with xdotool, and reads back only what the server, the game's window, its output and its files
// show. It tries:
//  - purchases killed at a random moment (SIGKILL, 20 times), then a start that lets the desk report what it kept:
//    each order is credited once or not at all, and nothing without a payment;
//  - chip transfers killed at a random moment (20 times), and one whose connection is cut after the server has carried
//    it out and before its reply: each transfer is carried out once, and never sent again by itself;
//  - the store's payment report posted as a player could: without a signature, with a wrong one, and a good one again;
//  - receipts kept by the thousand in the game's own folder, with duplicates, forms that name another action, a field
//    of 20 MB, one signed under another key, and behind a relay one that never gets an answer, one whose connection
//    drops and one answered after the game has given up on it: each order is credited once, the rest goes on past
//    the ones that fail, the refused one stays kept and is said, and nothing but a payment report is posted;
//  - every request that asks for money, in three rounds of a purchase and a transfer tapped again and again while
//    they wait, carried out at once and answered late (4, 20 and 40 s in turn) and then twice, every other one first
//    hearing an older answer of its kind, and answers that nothing asked for after them: the game never asks again
//    while it waits for an answer it has not heard, pays no order twice, nothing is carried out twice, and the game
//    lives;
//  - the web pay address of the sign-in reply in every scheme, a page on this machine outside the game's folder, and
//    other origins, and an activity page that goes to them: the game never shows another origin's page, and no
//    request reaches another origin;
//  - an activity page of the game's own service that sends its address, token and all, to another origin in every
//    way a page can ask for something, and one that allocates without end: nothing reaches the other origin, and the
//    page is closed with all its processes near its bound while the game goes on;
//  - an update with an entry outside its folder, refused whole, and one that carries a page, a script and layouts: the
//    game installs files and runs nothing, and reaches the lobby once the service takes the refused one back. What the
//    game printed says why it refused an archive and which entries it left out, and both are reported;
//  - links in the game's folder in place of its picture cache, its update's folder, its kept pictures' sets and
//    launch picture, the player's state and the kept receipts, each to a file or folder of someone else's: through
//    two starts, the shop and a purchase, not one of them changes, in content or in mode; a linked picture folder,
//    pipes in place of the launch pictures, and kept pictures cut short while the game starts;
//  - texts of 1 MiB in every list the lobby shows (friends, chat, mail, notices, ranks, loudspeaker, records): every
//    string of every reply and broadcast made that long;
//  - the token, the store's key and the device id looked for in all the game printed and all the files it wrote.
// Through all of it the window is pinged every few milliseconds through the X server, from a thread of its own, and the
// longest it left a ping unanswered is its longest freeze, held against a budget of 100 ms; every start, an update's
// included, is measured apart. So are the lobby's popups as they are closed after a start, and in a purchase the
// shop's opening and the tap to the kill, each held to the same budget. The longest of each part is printed with the
// try it came in, and the machine's load before and after the run.
//
// Stopped by SIGTERM, SIGINT or SIGHUP, it ends the X server and the game that it started before it goes.
//
// It prints "name value" lines. QUORVEL_SEED picks the seed (1); QUORVEL_PICTURES names a folder for a picture of each
// step; QUORVEL_OUTSIDE_TRIES, a list of tries' names split by commas ("updates,linked-cache-folder"), runs those
// alone, after the first start; QUORVEL_OUTSIDE_PRINTED names a file for all the game printed. It exits with 1 when a
// check fails.
//
//     quorvel-outside [PROGRAM]      (PROGRAM: the game, by default bin/quorvel beside this tool)
#include "Outside.h"

namespace quorvel::outside {

namespace {

int failed = 0;

QByteArray randomKey()
{
    QByteArray key(32, Qt::Uninitialized);
    std::random_device device;
    for (char& byte : key)
        byte = "0123456789abcdef"[device() % 16];
    return key;
}

} // namespace

void say(const QString& name, const QString& value)
{
    std::printf("%s %s\n", qPrintable(name), qPrintable(value));
    std::fflush(stdout);
}

QString loadAverage()
{
    QFile file("/proc/loadavg");
    if (!file.open(QIODevice::ReadOnly))
        return "unmeasured";
    const QList<QByteArray> fields = file.readAll().split(' ');
    return fields.size() < 3 ? "unmeasured" : QString::fromLatin1(fields.mid(0, 3).join(' '));
}

void check(bool holds, const QString& what)
{
    if (!holds) {
        ++failed;
        std::fprintf(stderr, "failed: %s\n", qPrintable(what));
    }
}

int failureCount()
{
    return failed;
}

int kills()
{
    static const int kills = [] {
        bool number = false;
        const int given = qEnvironmentVariableIntValue("QUORVEL_OUTSIDE_KILLS", &number);
        return number && given > 0 ? std::min(given, everyKill) : everyKill;
    }();
    return kills;
}

quint64 seed()
{
    bool number = false;
    const quint64 given = qEnvironmentVariable("QUORVEL_SEED").toULongLong(&number);
    return number ? given : 1;
}

Outside::Outside(const QString& program)
    : m_storeKey(randomKey()), m_server(m_clock, {.accountsFile = m_folder.filePath("accounts.json"),
                                                  .pictureFolder = m_folder.filePath("pictures"),
                                                  .seed = seed(),
                                                  .storeKey = m_storeKey}),
      m_window(program, m_display.display, m_folder.filePath("home"), m_server.web.base())
{
    m_window.setPictures(qEnvironmentVariable("QUORVEL_PICTURES"));
    // The desk approves every payment and signs its report with the store's key, as a phone's store would.
    m_window.always.insert("QUORVEL_PAY", "approve");
    m_window.always.insert("QUORVEL_STORE_KEY", QString::fromLatin1(m_storeKey));
    // Another origin on this machine: whatever reaches it has left the game's own service.
    m_foreign.listen(QHostAddress::LocalHost);
    QObject::connect(&m_foreign, &QTcpServer::newConnection, [this] {
        while (QTcpSocket* socket = m_foreign.nextPendingConnection()) {
            ++m_foreignHits;
            socket->write(
                "HTTP/1.1 200 OK\r\nContent-Type: text/html\r\nContent-Length: 20\r\n\r\n<h1>elsewhere</h1>\r\n");
            socket->disconnectFromHost();
        }
    });
    watchServer();
}

void Outside::watchServer()
{
    m_server.module<server::SignIn>().replying.listen(m_lifetime, [this](server::Player& player, QJsonObject& data) {
        if (player.loginType == 0 && player.uid != m_receiver) {
            ++m_signIns;
            m_uid = player.uid;
            m_tokens.append(data["token"].toString());
            if (!m_webPay.isEmpty())
                data["urlWebpay"] = m_webPay;
        }
    });
    // Around the ledger, which audits every request.
    const auto ledgerPackets = m_server.hall.aroundEach;
    m_server.hall.aroundEach = [this, ledgerPackets](server::Player& player, const Packet& packet,
                                                     const Callback& handle) {
        const QString action = server::queryOf(packet).action();
        ++m_asked[action];
        if (m_turns.on && Ledger::asksForMoney(packet))
            return answerOutOfTurn(packet, [&] { ledgerPackets(player, packet, handle); });
        if (action == "pay.goldBusiness" && std::exchange(m_cutNextTransfer, false)) {
            // Carried out, and its reply lost with the connection.
            m_server.hall.setSilent(true);
            ledgerPackets(player, packet, handle);
            QTimer::singleShot(0, [this] {
                m_server.hall.dropConnections();
                m_server.hall.setSilent(false);
            });
            return;
        }
        ledgerPackets(player, packet, handle);
    };
    const auto ledgerPosts = m_server.web.aroundEach;
    m_server.web.aroundEach = [this, ledgerPosts](const Query& form, const std::function<void()>& handle) {
        ++m_posted[form.action()];
        const bool report = form.action() == "pay.notify";
        const qsizetype paid = report ? books().ordersPaid : 0;
        // The store paid again for an order that was credited before: the player's money gone with nothing for it.
        if (report && m_turns.on && m_uid &&
            buyer().extras["orders"].toObject()[form.value("order")].toObject()["state"].toString() == "paid")
            ++m_turns.paidAgain;
        ledgerPosts(form, handle);
        if (report && books().ordersPaid > paid)
            m_goodReports.push_back(form);
    };
    m_server.hall.rewriting = [this](Packet& packet) {
        // A money request's answer, held back in place of a heartbeat.
        if (m_turns.holding && packet.cmd() == *m_turns.holding && !m_turns.caught) {
            m_turns.caught = packet;
            packet = Packet(CMD::SERVER_HEART_MSG);
            return;
        }
        if (!m_huge || packet.cmd() == CMD::SERVER_LOGIN_SUCCESS || packet.cmd() == CMD::SERVER_LOGIN_FAILED)
            return;
        static const QString huge = hugeText(hugeBytes);
        // Six texts of each packet, so that it stays within what the game joins of a long message.
        int left = 6;
        if (const QJsonDocument json = QJsonDocument::fromJson(packet.readPb()); json.isObject()) {
            QJsonValue value = json.object();
            inflate(value, {}, huge, left);
            packet =
                Packet(packet.cmd(), QJsonDocument(value.toObject()).toJson(QJsonDocument::Compact), packet.dataType());
        } else if (const auto inflated = inflateMessage(packet.readPb(), huge.toUtf8(), left)) {
            packet = Packet(packet.cmd(), *inflated, packet.dataType());
        }
    };
}

Books Outside::books() const
{
    Books books;
    if (const server::Player* player = m_uid ? m_server.accounts.find(m_uid) : nullptr) {
        const QJsonObject orders = player->extras["orders"].toObject();
        books.ordersPlaced = orders.size();
        books.ordersPaid = std::ranges::count_if(
            orders, [](const QJsonValue& order) { return order.toObject()["state"].toString() == "paid"; });
        books.chips = player->money();
    }
    if (const server::Player* receiver = m_receiver ? m_server.accounts.find(m_receiver) : nullptr)
        books.received = receiver->money();
    return books;
}

void Outside::frames(const QString& part)
{
    double& longest = m_stalls[part];
    if (const double now = m_pings.longest(); now > longest) {
        longest = now;
        m_stallTries[part] = m_try;
    }
    m_pings.reset();
}

void Outside::killAfterTap(QPoint at, std::uniform_int_distribution<int>& moments, const QString& part)
{
    m_window.tapSoon(at.x(), at.y());
    pause(moments(m_random));
    frames(part);
    m_pings.stop();
    m_window.kill();
}

// Signs in with what the game saved, and clears the lobby's popups; whether the lobby is there.
bool Outside::start(const QProcessEnvironment& extra)
{
    const bool ios = extra.value("QUORVEL_PLATFORM") == "ios";
    const int signedIn = m_signIns;
    m_window.start(extra);
    m_pings.watch(m_window.pid());
    if (!waitUntil([&] { return m_signIns > signedIn; }, 30'000)) {
        // A start that went no further is still a start: its loading is not charged to the try that comes next.
        frames("the start");
        return false;
    }
    // The start is not held to the budget: only what comes after the sign-in.
    pause(3'000);
    frames("the start");
    const bool cleared = ios ? tapPopupsAway() : dismissPopups();
    frames("the lobby's popups");
    return cleared;
}

// Where there is no back key: a tap beside a popup closes it, and beside the lobby's cards it does nothing.
bool Outside::tapPopupsAway()
{
    for (int i = 0; i < 6; ++i) {
        m_window.tap(besidePopups.x(), besidePopups.y());
        pause(1'300);
    }
    return true;
}

void Outside::firstStart()
{
    m_window.start();
    m_pings.watch(m_window.pid());
    pause(6'000);
    m_window.keepPicture("00-country");
    m_window.tap(countryUsa.x(), countryUsa.y());
    pause(500);
    m_window.tap(countryOk.x(), countryOk.y());
    pause(4'000);
    m_window.keepPicture("01-login");
    m_window.tap(guest.x(), guest.y());
    waitUntil([&] { return m_signIns > 0; }, 30'000);
    pause(4'000);
    frames("the start");
    dismissPopups();
    frames("the lobby's popups");
    m_window.keepPicture("02-lobby");
}

bool Outside::quitNoticeUp() const
{
    // No picture while the window is not up yet, or the capture failed: no notice then.
    const QImage picture = m_window.picture();
    if (!picture.valid(quitCancel))
        return false;
    const QColor at = picture.pixelColor(quitCancel);
    return at.blue() > 180 && at.red() < 120;
}

// The back key closes the top dialog; once none is left, it asks whether to quit, and once more closes that.
bool Outside::dismissPopups()
{
    for (int i = 0; i < 10; ++i) {
        m_window.key("Escape");
        pause(1'500);
        if (quitNoticeUp()) {
            m_window.key("Escape");
            pause(800);
            return true;
        }
    }
    return false;
}

void Outside::stop()
{
    frames("the lobby");
    m_pings.stop();
    m_window.kill();
}

int Outside::run()
{
    if (m_display.display.size() < 2 || !m_pings.connected()) {
        std::fprintf(stderr, "No X server of its own could be started\n");
        return 2;
    }
    say("load_average_before", loadAverage());
    m_receiver = m_server.accounts.open("outside-receiver", 0).uid;
    firstStart();
    for (const Packet& packet : m_server.hall.received()) {
        if (const QString device = server::queryOf(packet).value("imei"); !device.isEmpty())
            m_deviceId = device;
    }
    stop();
    const std::vector<std::pair<QString, void (Outside::*)()>> tries{
        {"purchases", &Outside::purchases},
        {"store-reports", &Outside::storeReports},
        {"kept-receipts", &Outside::keptReceipts},
        {"transfers", &Outside::transfers},
        {"cut-transfer", &Outside::cutTransfer},
        {"money-out-of-turn", &Outside::moneyOutOfTurn},
        {"huge-lists", &Outside::hugeLists},
        {"web-addresses", &Outside::webAddresses},
        {"hostile-pages", &Outside::hostilePages},
        {"updates", &Outside::pageUpdate},
        {"linked-cache-folder", &Outside::linkedCacheFolder},
        {"links-out-of-ground", &Outside::linksOutOfGround},
        {"pipes-for-pictures", &Outside::pipesForPictures},
        {"pictures-cut-while-starting", &Outside::picturesCutWhileStarting},
        {"secrets", &Outside::secrets},
    };
    const QStringList chosen = qEnvironmentVariable("QUORVEL_OUTSIDE_TRIES").split(u',', Qt::SkipEmptyParts);
    for (const auto& [name, tryOut] : tries) {
        if (chosen.isEmpty() || chosen.contains(name)) {
            m_try = name;
            (this->*tryOut)();
        }
    }
    say("load_average_after", loadAverage());
    say("frame_budget_ms", QString::number(frameBudgetMs, 'f', 0));
    // The start loads everything at once and is measured apart; every other part is held to the budget.
    double longest = 0;
    QString where;
    for (const auto& [part, stall] : m_stalls) {
        if (part != "the start" && stall >= longest)
            longest = stall, where = part;
    }
    QStringList parts;
    for (const auto& [part, stall] : m_stalls)
        parts << QString(part).replace(' ', '-') + u'=' + QString::number(stall, 'f', 0) + u'@' + m_stallTries[part];
    say("stalls_ms", parts.join(u' '));
    say("start_stall_ms", QString::number(m_stalls["the start"], 'f', 0));
    say("longest_stall_ms",
        QString::number(longest, 'f', 0) + "  (in " + where + ", during " + m_stallTries[where] + ")");
    say("frames_asked", QString::number(m_pings.answered()));
    say("foreign_requests", QString::number(m_foreignHits));
    say("credits_doubled", QString::number(m_ledger.doubled()));
    for (const QString& twice : m_ledger.doubles())
        std::fprintf(stderr, "doubled: %s\n", qPrintable(twice));
    say("chips_astray", QString::number(m_server.chipsAstray()));
    check(longest <= frameBudgetMs, "the window answered within the frame budget");
    check(m_ledger.doubled() == 0, "nothing carried out twice");
    check(m_server.chipsAstray() == 0, "no chips appeared or vanished");
    if (const QString keep = qEnvironmentVariable("QUORVEL_OUTSIDE_PRINTED"); !keep.isEmpty()) {
        QFile printed(keep);
        if (printed.open(QIODevice::WriteOnly))
            printed.write(m_window.printed());
    }
    say("failures", QString::number(failureCount()));
    return failureCount() ? 1 : 0;
}

} // namespace quorvel::outside

int main(int argc, char** argv)
{
    // The server draws the pictures it serves; this process shows no window of its own.
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication application(argc, argv);
    quorvel::outside::endChildrenOnSignals();
    const QString program =
        argc > 1 ? QString::fromLocal8Bit(argv[1]) : QCoreApplication::applicationDirPath() + "/quorvel";
    return quorvel::outside::Outside(program).run();
}
