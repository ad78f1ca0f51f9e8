/*
 * Checks what players see of one another (names, signatures, faces and hand records) by signing
 * test clients in to a server built inside the test and reading its replies. Requests take two
 * ways: commands go through the clients, while pictures go over HTTP, where the token from the
 * sign-in reply ties an upload to its player. Server and tests share one manual clock, which the
 * tests advance to finish a hand or reach another week. The restart tests build two servers in
 * turn over the same accounts file, and the first must be destroyed before the second starts.
 */
#include "server/Profiles.h"

#include "harness/TestClient.h"
#include "server/Friends.h"
#include "server/Heads.h"
#include "server/Props.h"
#include "server/zjh/Dealer.h"
#include "support/Testing.h"
#include "wire/Commands.h"
#include "wire/ZjhCommands.h"
#include "wire/statusnote.pb.h"

#include <QBuffer>
#include <QDir>
#include <QHttpMultiPart>
#include <QImage>
#include <QNetworkAccessManager>
#include <QNetworkReply>
#include <QTemporaryDir>

namespace quorvel::server {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

// The constant shares its name with a namespace. Before a :: the compiler looks only for
// namespaces and types, so zjh::Dealer still compiles, while a plain zjh is this number.
constexpr int zjh = 3001;

// Encodes a plain picture in memory. A single colour compresses to very few bytes, so a test can
// exceed the limit on a side without coming near the one on file size.
QByteArray png(int width, int height)
{
    QImage image(width, height, QImage::Format_RGB32);
    image.fill(Qt::darkCyan);
    QBuffer bytes;
    bytes.open(QIODevice::WriteOnly);
    image.save(&bytes, "PNG");
    return bytes.data();
}

// An item that is no number becomes -1 instead of being dropped, so a malformed list fails the
// comparison and keeps its length.
std::vector<int> bytesIn(const Json& list)
{
    std::vector<int> bytes;
    for (const Json& item : list.items())
        bytes.push_back(item.intOr(-1));
    return bytes;
}

// The order of the members matters: the server is built on the clock and the clients on the
// server, and destruction runs the other way round, so the clients go first.
struct PlayerProfiles : testing::Test {
    Json profile(TestClient& viewer, Uid viewed)
    {
        return viewer.ask(CMD::CLIENT_GET_OTHER_USERINFO, Query("user.getUserInfo").add("id", viewed))["data"];
    }
    // The name and the signature share one action and differ in the command and the field. The
    // data that comes back holds a status, which is 0 when the change was saved.
    Json change(TestClient& client, Command cmd, const QString& key, const QString& value)
    {
        return client.ask(cmd, Query("user.updateUinfo").add(key, value))["data"];
    }
    // Asks the server for the count, as a client would. The fallback of -1 keeps a reply without a
    // number from passing as no cards left.
    int renameCards(TestClient& client)
    {
        return client
            .ask(CMD::CHECK_RENAME_CARD, Query("prop.getPropInfo").add("id", prop::renameCard))["data"]["info"]["num"]
            .intOr(-1);
    }

    // The form as the client posts it: the file first, then the fields.
    Json upload(Server& on, const TestClient& client, const QByteArray& file, const QString& token)
    {
        auto* parts = new QHttpMultiPart(QHttpMultiPart::FormDataType);
        QHttpPart filePart;
        filePart.setRawHeader("Content-Disposition", R"(form-data; name="file"; filename="head.png")");
        filePart.setRawHeader("Content-Type", "multipart/form-data");
        filePart.setBody(file);
        parts->append(filePart);
        const std::vector<std::pair<QString, QString>> fields{
            {"act", "user.upload"}, {"token", token}, {"uid", asText(client.uid())}, {"dir", "face"}};
        for (const auto& [name, value] : fields) {
            QHttpPart text;
            text.setRawHeader("Content-Disposition", "form-data; name=\"" + name.toLatin1() + '"');
            text.setBody(value.toUtf8());
            parts->append(text);
        }
        QNetworkReply* reply = network.post(QNetworkRequest(QUrl(on.web.base() + "/api.php")), parts);
        // Posting does not take ownership of the parts, and they must outlive the transfer. As a
        // child of the reply they are freed together with it.
        parts->setParent(reply);
        EXPECT_TRUE(eventually([&] { return reply->isFinished(); }));
        // The deletion waits for the event loop, so the reply can still be read on the next line.
        reply->deleteLater();
        // A body that is no JSON turns into an empty value, whose code reads as the caller's
        // fallback and so matches none of the expected codes.
        return Json::parse(reply->readAll()).value_or(Json());
    }
    // Returns the body and ignores the HTTP status, so the callers recognise a picture that is not
    // served by its empty body.
    QByteArray fetch(const QString& url)
    {
        QNetworkReply* reply = network.get(QNetworkRequest(QUrl(url)));
        EXPECT_TRUE(eventually([&] { return reply->isFinished(); }));
        reply->deleteLater();
        return reply->readAll();
    }
    // The token comes from the latest sign-in reply, so it belongs to the server this client is
    // signed in to.
    static QString tokenOf(const TestClient& client)
    {
        return client.lastJson(CMD::SERVER_LOGIN_SUCCESS)["data"]["token"].text();
    }

    ManualClock clock;
    Server server{clock};
    QNetworkAccessManager network;
    TestClient ann{server, "ann"};
    TestClient bob{server, "bob"};
};

// Plays one real hand between two seats, then reads both records through the other player's eyes.
// Bob folds at once, so the expected numbers follow from a single stake of the base, 1000.
TEST_F(PlayerProfiles, TheRecordComesFromTheHandsPlayedAtTheTables)
{
    const auto callOnly = [](const zjh::Betting& hand, Chips, Random&) {
        return zjh::Move{zjh::Move::Kind::Bet, hand.multiple(), hand.costAt(hand.turn(), hand.multiple())};
    };
    // The room has to exist before anyone enters it. Without bots the two clients are the whole
    // table, and the stacked cards fall to them alone.
    server.rooms.add({.gameId = zjh, .base = 1000}, [=](const TableSetup& setup) {
        return std::make_unique<zjh::Dealer>(setup, zjh::HouseStyle{.bots = 0, .lively = false, .strategy = callOnly});
    });
    // Three aces for the first seat, which is ann's.
    server.decks.stack({Card(0x01), Card(0x11), Card(0x21), Card(0x02), Card(0x15), Card(0x27)});
    ann.enter(zjh, 1, 1);
    bob.enter(zjh, 1, 1);
    clock.advance(1s);
    bob.send(quorvel::zjh::CMD::ZJH_SUB_GIVE_UP_CMD);
    // The hand ends on the game's own timers, so the clock goes forward in small steps until ann
    // hears of the end. A hundred steps of 100ms give it ten seconds before the assertion below
    // fails.
    for (int step = 0; step < 100 && ann.count(quorvel::zjh::CMD::ZJH_SUB_BROAD_GAME_END_CMD) == 0; ++step)
        clock.advance(100ms);
    ASSERT_EQ(ann.count(quorvel::zjh::CMD::ZJH_SUB_BROAD_GAME_END_CMD), 1);

    const Json winner = profile(bob, ann.uid());
    EXPECT_EQ(winner["playcnt"].intOr(0), 1);
    // Bob's stake reaches the winner in full: 1000 won here against the -1000 in his own record.
    EXPECT_EQ(winner["weekwin"].integer(), 1000);
    EXPECT_EQ(winner["roundwinmax"].integer(), 1000);
    EXPECT_EQ(winner["maxchips"].integer(), Accounts::startingChips + 1000);
    EXPECT_EQ(winner["winpercent"].text(), "100%");
    EXPECT_THAT(bytesIn(winner["maxcards"]), ElementsAre(0x01, 0x11, 0x21));
    EXPECT_THAT(winner["texasMaxcards"].items(), IsEmpty());
    EXPECT_EQ(winner["isFriend"].intOr(-1), 0);

    // Cards that were folded are no best hand.
    const Json loser = profile(ann, bob.uid());
    EXPECT_EQ(loser["playcnt"].intOr(0), 1);
    EXPECT_EQ(loser["weekwin"].integer(), -1000);
    // A loss counts in the week's total, but the largest win of a round stays at 0 and does not go
    // negative.
    EXPECT_EQ(loser["roundwinmax"].integer(), 0);
    EXPECT_EQ(loser["winpercent"].text(), "0%");
    EXPECT_THAT(loser["maxcards"].items(), IsEmpty());

    // Seven days always lead into another week, whatever the weekday. The week's total starts
    // again from 0, while the largest win is kept for good.
    clock.advance(24h * 7);
    EXPECT_EQ(profile(bob, ann.uid())["weekwin"].integer(), 0);
    EXPECT_EQ(profile(bob, ann.uid())["roundwinmax"].integer(), 1000);
    EXPECT_EQ(ann.ask(CMD::CLIENT_GET_OTHER_USERINFO, Query("user.getUserInfo").add("id", 5))["code"].intOr(0), 404);
}

// Feeds the records directly, without a table, to control the strength of each hand. The strengths
// begin with 2, 1 and 6 for the three-card hands, so the nines end up as the best.
TEST_F(PlayerProfiles, OnlyABetterHandReplacesTheBestOfItsGame)
{
    Player& player = ann.player();
    const QDateTime now = clock.wallTime();
    const auto show = [&](HandGame game, std::vector<int> bytes, std::vector<int> strength) {
        std::vector<Card> cards;
        for (const int byte : bytes)
            cards.emplace_back(byte);
        addToRecords(player, {.game = game, .net = 10, .hand = ShownHand{cards, std::move(strength)}}, now);
    };
    show(HandGame::ThreeCard, {0x02, 0x12, 0x25}, {2, 2, 5, 0});
    show(HandGame::ThreeCard, {0x01, 0x1d, 0x2c}, {1, 14, 13, 12});
    // The two games must keep separate bests. This strength begins with 8, so in a shared record
    // it would beat the 6 of the nines that follow, and they would never be stored.
    show(HandGame::Holdem, {0x01, 0x11, 0x21, 0x31, 0x05}, {8, 14, 5});
    show(HandGame::ThreeCard, {0x09, 0x19, 0x29}, {6, 9, 9, 9});
    const HandRecords records = recordsOf(player, now);
    EXPECT_EQ(records.maxCards, (std::vector{Card(0x09), Card(0x19), Card(0x29)}));
    EXPECT_EQ(records.texasMaxCards.size(), 5);
    // Four hands of 10 each: the week's total adds up both games and also counts hands that set no
    // best.
    EXPECT_EQ(records.weekWin, 40);
}

// Follows the cost of a name: the first change is free, the second takes the one card held, and
// the third is refused with status 2 and a note to show. A name that is not allowed gets status 1
// instead.
TEST_F(PlayerProfiles, RenamesAreFreeFirstThenTakeACardAndAreRefusedWithoutOne)
{
    const Json signIn = ann.lastJson(CMD::SERVER_LOGIN_SUCCESS)["data"];
    EXPECT_EQ(signIn["updateNick"].intOr(0), 1);
    EXPECT_EQ(signIn["free_upnick"].intOr(0), Profiles::freeRenames);
    EXPECT_EQ(renameCards(ann), 1);

    // A direction control would turn around whatever is shown after the name.
    const QString turned = QString("Ann") + QChar(0x202E) + "321", isolate = QString("Ann") + QChar(0x2067);
    // Blank, too long, with a control character, unchanged, or with a direction control. None of
    // these refusals may use up the free rename, which the next change still relies on.
    for (const QString& refused : {QString("   "), QString(21, 'n'), QString("tab\there"), ann.player().nick, turned,
                                   isolate, QString("Ann") + QChar(0x200F)})
        EXPECT_EQ(change(ann, CMD::CLIENT_EDIT_USERINFO_NAME, "nick", refused)["status"].intOr(-1), 1)
            << refused.toStdString();
    // The trailing space comes back as it was sent, so a name is not trimmed when it is saved.
    const Json free = change(ann, CMD::CLIENT_EDIT_USERINFO_NAME, "nick", "น้องแอน ");
    EXPECT_EQ(free["status"].intOr(-1), 0);
    EXPECT_EQ(free["nick"].text(), "น้องแอน ");
    EXPECT_EQ(renameCards(ann), 1);
    EXPECT_EQ(change(ann, CMD::CLIENT_EDIT_USERINFO_NAME, "nick", "Ann & Co")["status"].intOr(-1), 0);
    EXPECT_EQ(renameCards(ann), 0);
    const Json noCard = change(ann, CMD::CLIENT_EDIT_USERINFO_NAME, "nick", "Annie");
    EXPECT_EQ(noCard["status"].intOr(-1), 2);
    EXPECT_FALSE(noCard["note"].text().isEmpty());
    EXPECT_EQ(profile(bob, ann.uid())["nick"].text(), "Ann & Co");

    // Signing in again brings a fresh reply, which must now say that the free rename is spent.
    ann.reconnect();
    EXPECT_EQ(ann.lastJson(CMD::SERVER_LOGIN_SUCCESS)["data"]["updateNick"].intOr(-1), 0);
    EXPECT_EQ(
        ann.ask(CMD::CLIENT_LABA_SELECT_GAME, Query("prop.getPropInfo").add("id", prop::horn))["data"]["info"]["num"]
            .intOr(0),
        5);
    EXPECT_NE(ann.ask(CMD::CHECK_RENAME_CARD, Query("prop.getPropInfo").add("id", 999))["code"].intOr(200), 200);
}

// The accepted signature contains &, = and %, which have a meaning of their own in a query, so it
// comes back whole only if it is escaped on the way out and decoded once.
TEST_F(PlayerProfiles, SignatureAndSexAreSavedWithTheirStatus)
{
    for (const QString& refused : {QString(201, 's'), QString("gg") + QChar(0x202E) + "ez"})
        EXPECT_EQ(change(ann, CMD::CLIENT_EDIT_USERINFO_SIGN, "signature", refused)["status"].intOr(-1), 1);
    const Json saved = change(ann, CMD::CLIENT_EDIT_USERINFO_SIGN, "signature", "Lucky & bold = 100%");
    EXPECT_EQ(saved["status"].intOr(-1), 0);
    EXPECT_EQ(saved["signature"].text(), "Lucky & bold = 100%");
    EXPECT_EQ(profile(bob, ann.uid())["signature"].text(), "Lucky & bold = 100%");

    // The sex goes as a bare packet, and the drawn face follows it.
    const auto sex = [&](int value) {
        ann.send(Packet::bare(CMD::CLIENT_EDIT_USERINFO_SEX, Query("user.updateUinfo").add("sex", value)));
        return ann.last<statusnote_pb::notes>(CMD::CLIENT_EDIT_USERINFO_SEX);
    };
    EXPECT_EQ(sex(3).status(), 1);
    const auto changed = sex(2);
    EXPECT_EQ(changed.status(), 0);
    EXPECT_FALSE(changed.note().empty());
    const Json record = profile(bob, ann.uid());
    EXPECT_EQ(record["sex"].intOr(0), 2);
    // The address must lead to a picture that decodes, and the line after it checks the name it is
    // served under.
    EXPECT_FALSE(QImage::fromData(fetch(record["fid"].text())).isNull());
    EXPECT_TRUE(record["fid"].text().endsWith(QString("/f%1.png").arg(ann.uid())));
}

TEST_F(PlayerProfiles, TheSignInReplyCarriesWhatTheScreensRead)
{
    const Json data = ann.lastJson(CMD::SERVER_LOGIN_SUCCESS)["data"];
    for (const QString key :
         {"invite_switch", "rebate_switch", "svip_switch", "monthsign_switch", "isThird", "exchange", "exchange_icon"})
        EXPECT_EQ(data[key].intOr(0), 1) << key.toStdString();
    EXPECT_EQ(data["friend_gold"].integer(), Table::friendRequestFee);
    // Chip transfer is an SVIP privilege.
    EXPECT_EQ(data["isGoldBusiness"].intOr(-1), 0);
    // These fields may hold any value but must be present: a missing one is neither a number nor a
    // string.
    for (const QString key : {"updateNick", "free_upnick", "urlWebpay", "iconWebpay", "region", "first", "isPay"})
        EXPECT_TRUE(data[key].value().isDouble() || data[key].value().isString()) << key.toStdString();
}

// Goes through the refusals first, then replaces a picture, then restarts. Every refusal must
// leave the drawn face in place.
TEST_F(PlayerProfiles, AnUploadedHeadIsCheckedStoredAndServedAcrossARestart)
{
    const QTemporaryDir home;
    const Options options{.accountsFile = home.filePath("accounts.json"), .pictureFolder = home.filePath("pictures")};
    QString address;
    {
        Server before(clock, options);
        const TestClient carl(before, "carl");
        const QString token = tokenOf(carl);
        const QString drawn = carl.player().fid;

        EXPECT_EQ(upload(before, carl, png(800, 600), "not-the-token")["code"].intOr(0), 401);
        EXPECT_EQ(upload(before, carl, "<?php echo 1; ?>", token)["code"].intOr(0), 400);
        // A valid small picture with padding behind it, so its size in bytes is the reason to
        // refuse it. The next one is small in bytes and one pixel too wide.
        EXPECT_EQ(upload(before, carl, png(10, 10) + QByteArray(Heads::largestUpload, 0), token)["code"].intOr(0), 400);
        EXPECT_EQ(upload(before, carl, png(Heads::largestSide + 1, 8), token)["code"].intOr(0), 400);
        EXPECT_EQ(carl.player().fid, drawn);

        const QString first = upload(before, carl, png(800, 600), token)["data"]["file"].text();
        address = upload(before, carl, png(64, 64), token)["data"]["file"].text();
        // Each upload gets a new address, so a client that kept the old picture under its address
        // does not go on showing it.
        EXPECT_NE(first, address);
        EXPECT_EQ(carl.player().fid, address);
        // The picture that was replaced is gone.
        EXPECT_FALSE(first.isEmpty());
        EXPECT_EQ(fetch(first), "");
        EXPECT_EQ(QDir(options.pictureFolder).entryList(QDir::Files).size(), 1);
    }
    Server after(clock, options);
    TestClient carl(after, "carl");
    TestClient viewer(after, "viewer");
    const QString now = profile(viewer, carl.uid())["fid"].text();
    // Only the file name is compared, because the second server may have another web base.
    EXPECT_EQ(now.section('/', -1), address.section('/', -1));
    EXPECT_EQ(QImage::fromData(fetch(now)).size(), QSize(64, 64));
    // The accounts file lies one level above the picture folder. An encoded slash in the name must
    // not lead there.
    EXPECT_EQ(fetch(after.web.cdn() + "head/..%2Faccounts.json"), "");

    // A big picture is kept smaller.
    const QString big = upload(after, carl, png(1600, 800), tokenOf(carl))["data"]["file"].text();
    // The longer side shrinks to the limit and the shape is kept, so 2:1 stays 2:1. The 64 by 64
    // picture above kept its size.
    EXPECT_EQ(QImage::fromData(fetch(big)).size(), QSize(Heads::storedSide, Heads::storedSide / 2));
}

// The request costs chips, so the balance falls below its peak, and the record must still show the
// peak.
TEST_F(PlayerProfiles, AFeeNeverLowersTheLargestBalance)
{
    const Chips before = ann.player().money();
    ann.ask(CMD::CLIENT_QUANZI_ADD_FRIEND,
            Query::toPath("add_friend_req.app").add("uid", ann.uid()).add("fid", bob.uid()));
    ASSERT_EQ(ann.player().money(), before - Table::friendRequestFee);
    EXPECT_EQ(profile(bob, ann.uid())["maxchips"].integer(), before);
}

// Makes one change of each kind on the first server and looks for all of them on the second.
TEST_F(PlayerProfiles, FriendsChatsAndRecordsSurviveARestart)
{
    const QTemporaryDir home;
    const Options options{.accountsFile = home.filePath("accounts.json")};
    {
        Server before(clock, options);
        TestClient carl(before, "carl");
        TestClient dana(before, "dana");
        // A friendship needs both sides: the request from dana answers the one from carl.
        for (auto [from, to] : {std::pair(&carl, &dana), std::pair(&dana, &carl)})
            from->ask(CMD::CLIENT_QUANZI_ADD_FRIEND,
                      Query::toPath("add_friend_req.app").add("uid", from->uid()).add("fid", to->uid()));
        carl.ask(CMD::CLIENT_FRIEND_TALK, Query("mail.chart").add("touid", dana.uid()).add("content", "see you"));
        change(carl, CMD::CLIENT_EDIT_USERINFO_NAME, "nick", "Carl");
        // The balance given here only feeds the record of the largest one; no chips are paid.
        addToRecords(carl.player(), {.net = 777, .balance = 5'000'000}, clock.wallTime());
    }
    Server after(clock, options);
    TestClient carl(after, "carl");
    TestClient dana(after, "dana");
    EXPECT_EQ(profile(dana, carl.uid())["isFriend"].intOr(0), 1);
    EXPECT_EQ(profile(dana, carl.uid())["nick"].text(), "Carl");
    EXPECT_EQ(profile(dana, carl.uid())["maxchips"].integer(), 5'000'000);
    EXPECT_EQ(profile(dana, carl.uid())["roundwinmax"].integer(), 777);
    // Dana never opened the chat before the restart, so carl must still be listed as having
    // written to her.
    EXPECT_EQ(dana.ask(CMD::CLIENT_FRIEND_TIPS, Query("mail.getChartFlist"))["data"].at(0).integer(), carl.uid());
    EXPECT_EQ(dana.ask(CMD::CLIENT_FRIEND_TALK_LIST, Query("mail.getChartList").add("touid", carl.uid()))["data"]
                  .items()
                  .size(),
              1);
}

} // namespace
} // namespace quorvel::server
