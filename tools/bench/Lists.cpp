// Lists of a thousand rows from the local server: the purchase history, the mailbox, the leaderboard, a friend chat
// and the mailbox's notices, each timed from the tap that opens it to its first rows drawn, and judged by what that
// takes over an empty list of as many rows opened and drawn where its button was tapped, just before. The rows are
// seeded into the server's accounts, as an accounts file that had gathered them would hold them; the client asks for
// them as it always does.
#include "Figures.h"

#include "../tour/Opening.h"
#include "References.h"
#include "Screens.h"
#include "routes/Friends.h"
#include "server/Mail.h"
#include "services/Services.h"

#include <QElapsedTimer>
#include <QJsonArray>

namespace quorvel::bench {
namespace {

constexpr int rows = 1000;
constexpr Millis settleTime = 1500ms;

// The player's purchase history and letters, in the server's own form of them, and as many players for the
// leaderboard.
void seed(server::Server& server, server::Player& account)
{
    const qint64 now = server.clock.wallTime().toSecsSinceEpoch();
    QJsonArray purchases;
    QJsonArray letters;
    for (int row = 0; row < rows; ++row) {
        const qint64 stamp = now - qint64(row) * 3600;
        purchases.append(QJsonObject{{"name", QString("%1 chips").arg(350'000 + row * 1000)},
                                     {"money", QString::number(35 + row % 4 * 65)},
                                     {"time", QDateTime::fromSecsSinceEpoch(stamp).toString("dd/MM/yyyy HH:mm")},
                                     {"timeStamp", stamp}});
        const bool gift = row % 4 == 0;
        letters.append(QJsonObject{{"id", rows - row},
                                   {"type", 0},
                                   {"read", row % 3 == 0 ? 1 : 0},
                                   {"title", QString("Letter %1").arg(rows - row)},
                                   {"content", "Thank you for playing this week. Here is a little something."},
                                   {"prize", gift ? int(server::Mail::Chips_) : 0},
                                   {"amount", gift ? 5000 : 0},
                                   {"msgtype", 0},
                                   {"timestamp", now - qint64(row) * 600}});
    }
    // A chat of short and long lines, some of them wrapping over several.
    QJsonArray chat;
    const Uid partner = server.accounts.bots().front()->uid;
    for (int row = 0; row < rows; ++row) {
        const QString line = row % 5 == 0 ? QString("Line %1, which runs on. ").arg(row).repeated(1 + row % 7)
                                          : QString("Line %1").arg(row);
        chat.append(QJsonObject{{"uid", row % 2 == 0 ? partner : account.uid}, {"content", line}});
    }
    account.extras["chats"] = QJsonObject{{QString::number(partner), chat}};
    account.extras["payLog"] = purchases;
    account.extras["mail"] = letters;
    account.extras["mailNext"] = rows + 1;
    for (int serial = 0; std::ssize(server.accounts.people()) < rows; ++serial) {
        server::Player& other = server.accounts.open("bench-" + QByteArray::number(serial), 0);
        other.nick = QString("Player %1").arg(serial);
        server.accounts.setMoney(other, 10'000 + qint64(serial) * 7919 % 9'000'000);
    }
}

struct List {
    QString name;
    // From the signed-in lobby to where the list's button can be tapped.
    std::function<void(Player&, server::Server&)> reach;
    QString button;
    QString list;
    // What the tap on the button would do, for a list that no button of the lobby opens.
    std::function<void(Player&, server::Server&)> open = {};
};

// Notices are the server's, for everybody: they come only for the list that shows them.
void announce(server::Server& server)
{
    for (int row = 0; row < rows; ++row)
        server.module<server::Mail>().announce(
            QString("Notice %1: the tables close for an hour tonight. ").arg(row).repeated(1 + row % 4));
}

const std::vector<List>& lists()
{
    static const std::vector<List> all{
        {"purchase history", [](Player& player, server::Server&) { player.tap("btnPnlShop"); }, "btnRecord",
         "ShopRecord/lvRecord"},
        {"mail", [](Player&, server::Server&) {}, "btnMail", "EmailLayer/ListView_mail"},
        {"leaderboard", [](Player& player, server::Server&) { player.tap("btnMore"); }, "btnRank", "RankLayer/lvRank"},
        {"friend chat", [](Player&, server::Server&) {}, "btnFriend", "FriendTalk/ListView_talk",
         [](Player& player, server::Server& server) {
             const server::Player& partner = *server.accounts.bots().front();
             player.services().dialogs.showDialog(routes::FriendTalkView,
                                                  {.uid = partner.uid, .fid = {}, .nick = partner.nick});
             // As a tap does, it lets the request go out and its reply come.
             player.wait();
         }},
        {"notices",
         [](Player& player, server::Server& server) {
             announce(server);
             player.tap("btnMail");
         },
         "EmailLayer/imgBtnSwitchRight", "EmailLayer/ListView_notice"},
    };
    return all;
}

} // namespace

Sample listOpening()
{
    ManualClock clock;
    server::Server server(clock);
    constexpr int referenceOpenings = 3;
    double slowest = 0;
    QString slowestName;
    Reference allReferences;
    QStringList notes;
    for (const List& list : lists()) {
        std::optional<Player> player;
        player.emplace(clock, server);
        player->signInAsGuest();
        seed(server, player->account());
        clearOffers(*player);
        list.reach(*player, server);
        player->wait(settleTime);
        if (!player->canTap(list.button))
            return {.note = "the button of the " + list.name + " cannot be tapped"};

        Reference reference;
        for (int opening = 0; opening < referenceOpenings; ++opening) {
            const double millis = emptyListMillis(*player);
            reference.add(millis);
            allReferences.add(millis);
        }

        // Rows come with a reply: each is looked for as soon as its handler has run.
        const OpeningTimer opening(*player);
        std::optional<double> rowsAt;
        Lifetime watch;
        socketOf(player->services()).delivered().listen(watch, [&](const Packet&) {
            if (!rowsAt && !player->find<CellList>(list.list).cells().empty())
                rowsAt = opening.elapsed();
        });
        if (list.open)
            list.open(*player, server);
        else
            player->tap(list.button);
        if (!rowsAt && !player->find<CellList>(list.list).cells().empty())
            rowsAt = opening.elapsed();
        if (!rowsAt)
            return {.note = "the " + list.name + " showed no rows"};
        // And drawn.
        QElapsedTimer drawing;
        drawing.start();
        (void)player->picture();
        const double millis = *rowsAt + double(drawing.nsecsElapsed()) / 1e6;
        const double own = millis - reference.millis();
        if (own > slowest || slowestName.isEmpty())
            slowest = own, slowestName = list.name;
        notes.append(QString("%1 %2 (rows in %3, over %4)")
                         .arg(list.name)
                         .arg(own, 0, 'f', 1)
                         .arg(*rowsAt, 0, 'f', 1)
                         .arg(reference.millis(), 0, 'f', 1));
        player->wait(settleTime);
    }
    return {.value = slowest,
            .note = QString("of %1 rows: %2").arg(rows).arg(notes.join(", ")),
            .reference = allReferences.millis()};
}

} // namespace quorvel::bench
