#include "server/Transfer.h"
#include "driver/Player.h"
#include "driver/Store.h"
#include "features/transfer/TransCoinLayer.h"
#include "harness/TestClient.h"
#include "routes/Read.h"
#include "server/Player.h"

namespace quorvel {
namespace {

struct ChipTransfer : Journey {
    void SetUp() override { signIn(); }
    void signIn(const QString& district = "USA")
    {
        player.signInAsGuest(district);
        // The first SVIP level, which a transfer takes, by a top-up at the store.
        ASSERT_TRUE(Store(player, server).buy("202"));
    }
    void open(TransCoinData data = {})
    {
        data.gold = player.services().userInfo.money;
        player.services().dialogs.showDialog(routes::TransCoinLayer, data);
        player.wait(100ms);
        ASSERT_TRUE(player.sees("TransCoinLayer"));
    }
    void fill(Uid to, const QString& amount)
    {
        player.type("txtId", asText(to));
        player.type("txtNum", amount);
    }
    size_t sent() const { return server.hall.received(CMD::TRANS_COIN).size(); }

    server::TestClient taker{server, "taker"};
    const std::vector<server::Transfers::Entry>& ledger = server.module<server::Transfers>().ledger();
};

TEST_F(ChipTransfer, ReachesThePlayerShownOnceHoweverOftenOkIsTapped)
{
    open();
    fill(taker.uid(), "5000");
    player.tap("btnOk");
    player.tap("btnOk");
    player.wait(1s);
    // The reply came before the second tap, which found the form emptied: nothing more went out.
    EXPECT_EQ(sent(), 1U);
    ASSERT_EQ(ledger.size(), 1U);
    EXPECT_EQ(ledger[0].to, taker.uid());
    EXPECT_EQ(ledger[0].amount, 5000);
    EXPECT_EQ(taker.player().money(), server::Accounts::startingChips + 5000);
    // The form is emptied, and the limit asked for again.
    EXPECT_EQ(player.find<EditBox>("txtId").text(), "");
    EXPECT_TRUE(player.reads(player.services().formats.number_format(Chips(195'000))));
    player.savePicture("transfer-sent");
}

// A Thai or a full-width keyboard types its own digits, which the server would refuse as no amount at all.
TEST_F(ChipTransfer, ThaiAndFullWidthDigitsAreReadAsTheDigitsTheyAre)
{
    open();
    for (const QString typed : {"๑๒๐๐", "１２００"}) {
        player.find<EditBox>("txtNum").setText({});
        fill(taker.uid(), typed);
        player.tap("btnOk");
        player.wait(1s);
    }
    ASSERT_EQ(ledger.size(), 2U);
    EXPECT_EQ(ledger[0].amount, 1200);
    EXPECT_EQ(ledger[1].amount, 1200);
    EXPECT_FALSE(player.reads(player.text("TransFail")));
}

// A transfer whose reply a cut took: nothing more goes until, signed in again, the history says whether it went. Both
// ways, the ledger has it once, and the balance is the server's.
TEST_F(ChipTransfer, AfterACutOkShowsWhatBecameOfTheTransferBeforeItSendsAgain)
{
    open();
    const auto reconnect = [&] {
        server.hall.dropConnections();
        player.wait(100ms);
        ASSERT_TRUE(player.waitUntil([&] { return player.services().userInfo.isConnect; }, 60s));
        player.wait(1s);
    };
    // The server carries the first one out, and its reply is lost.
    bool loseReply = true;
    server.hall.aroundEach = [&](server::Player&, const Packet& packet, const Callback& handle) {
        const bool lose = packet.cmd() == CMD::TRANS_COIN && std::exchange(loseReply, false);
        server.hall.setSilent(lose);
        handle();
        server.hall.setSilent(false);
    };
    fill(taker.uid(), "0700");
    player.tap("btnOk");
    player.wait(2s);
    EXPECT_FALSE(player.canTap("btnOk"));
    reconnect();
    EXPECT_TRUE(player.reads(player.text("TransSucc")));
    player.tap("btnOk");
    player.wait(1s);
    EXPECT_EQ(sent(), 1U);
    EXPECT_EQ(ledger.size(), 1U);
    EXPECT_EQ(player.find<EditBox>("txtId").text(), "");
    EXPECT_EQ(player.services().userInfo.money, player.account().money());
    EXPECT_EQ(player.find<Label>("txtGold").text(), player.services().formats.number_format(player.account().money()));

    // This one never reaches the server: the form keeps it, and OK sends it once the cut has been told.
    fill(taker.uid(), "300");
    server.hall.answerNext(CMD::TRANS_COIN, {});
    player.tap("btnOk");
    player.wait(1s);
    EXPECT_FALSE(player.canTap("btnOk"));
    reconnect();
    EXPECT_TRUE(player.reads(player.text("TransNotSent")));
    EXPECT_EQ(player.find<EditBox>("txtNum").text(), "300");
    player.tap("btnOk");
    player.wait(1s);
    EXPECT_EQ(sent(), 3U);
    ASSERT_EQ(ledger.size(), 2U);
    EXPECT_EQ(ledger[1].amount, 300);
    EXPECT_EQ(taker.player().money(), server::Accounts::startingChips + 1000);
}

// A transfer whose reply never comes ends at its time-out, and the history then says what became of it: shown as sent
// only when the server carried it out, never sent twice, and a reply that comes later changes nothing.
TEST_F(ChipTransfer, OneWhoseReplyNeverComesIsToldByTheHistoryAndNeverSentTwice)
{
    open();
    size_t transfers = 0;
    Chips given = 0;
    // Outside the loop: the server's hook that reads it outlives each round.
    bool lose = false;
    for (const bool carriedOut : {true, false}) {
        SCOPED_TRACE(carriedOut ? "carried out, its reply lost" : "never reached");
        lose = carriedOut;
        server.hall.aroundEach = [&](server::Player&, const Packet& packet, const Callback& handle) {
            const bool silent = packet.cmd() == CMD::TRANS_COIN && std::exchange(lose, false);
            server.hall.setSilent(silent);
            handle();
            server.hall.setSilent(false);
        };
        if (!carriedOut)
            server.hall.answerNext(CMD::TRANS_COIN, {});
        fill(taker.uid(), "400");
        player.tap("btnOk");
        player.wait(UiMgr::requestTimeOut - 1s);
        // Held while it waits, and no second one goes.
        EXPECT_FALSE(player.canTap("btnOk"));
        EXPECT_EQ(sent(), ++transfers);
        player.wait(2s);
        if (carriedOut) {
            given += 400;
            EXPECT_TRUE(player.reads(player.text("TransSucc")));
            EXPECT_EQ(player.find<EditBox>("txtId").text(), "");
        } else {
            EXPECT_TRUE(player.reads(player.text("TransNotSent")));
            EXPECT_EQ(player.find<EditBox>("txtNum").text(), "400");
        }
        EXPECT_TRUE(player.canTap("btnOk"));
        // A success that comes late finds no transfer waiting for it.
        server.hall.send(server::jsonPacket(CMD::TRANS_COIN, {{"code", 200}, {"msg", ""}}));
        player.wait(3s);
        if (!carriedOut) {
            EXPECT_FALSE(player.reads(player.text("TransSucc")));
        }
        EXPECT_EQ(sent(), transfers);
        EXPECT_EQ(taker.player().money(), server::Accounts::startingChips + given);
        player.find<EditBox>("txtId").setText({});
        player.find<EditBox>("txtNum").setText({});
    }
    EXPECT_EQ(ledger.size(), 1U);
    // Answered, the next one goes at once and is told by its own reply.
    fill(taker.uid(), "400");
    player.tap("btnOk");
    player.wait(1s);
    EXPECT_TRUE(player.reads(player.text("TransSucc")));
    EXPECT_EQ(sent(), transfers + 1);
    EXPECT_EQ(ledger.size(), 2U);
    EXPECT_EQ(taker.player().money(), server::Accounts::startingChips + given + 400);
}

// The server holds a transfer past its time-out and then carries it out, or the connection is cut while it holds it
// and it is never carried out. The history that OK asks for is answered after the held transfer either way, so it
// says what became of it, and the ledger has the transfer once.
TEST_F(ChipTransfer, OneHeldPastItsTimeOutIsToldByTheHistoryAnsweredAfterIt)
{
    open();
    Chips given = 0;
    for (const bool cut : {false, true}) {
        SCOPED_TRACE(cut ? "cut while held" : "carried out late");
        Callback held;
        server.hall.aroundEach = [&](server::Player&, const Packet& packet, const Callback& handle) {
            if (packet.cmd() == CMD::TRANS_COIN && !held)
                held = handle;
            else
                handle();
        };
        fill(taker.uid(), "600");
        player.tap("btnOk");
        player.wait(UiMgr::requestTimeOut + 1s);
        ASSERT_TRUE(held);
        // Nothing is said while the history waits behind the transfer, and OK sends nothing more.
        player.tap("btnOk");
        player.wait(1s);
        EXPECT_FALSE(player.reads(player.text("TransNotSent")));
        EXPECT_FALSE(player.reads(player.text("TransSucc")));
        server.hall.aroundEach = {};
        if (cut) {
            server.hall.dropConnections();
            player.wait(100ms);
            held();
            ASSERT_TRUE(player.waitUntil([&] { return player.services().userInfo.isConnect; }, 60s));
            player.wait(1s);
            EXPECT_TRUE(player.reads(player.text("TransNotSent")));
            EXPECT_EQ(player.find<EditBox>("txtNum").text(), "600");
            player.tap("btnOk");
            player.wait(1s);
        } else {
            held();
            player.wait(1s);
        }
        given += 600;
        EXPECT_TRUE(player.reads(player.text("TransSucc")));
        EXPECT_EQ(player.find<EditBox>("txtId").text(), "");
        EXPECT_EQ(taker.player().money(), server::Accounts::startingChips + given);
        player.wait(3s);
    }
    EXPECT_EQ(sent(), 3U);
    EXPECT_EQ(ledger.size(), 2U);
}

TEST_F(ChipTransfer, AMistypedIdOrAmountMovesNothingAndKeepsTheForm)
{
    open();
    const Chips before = player.account().money();
    for (const auto& [to, amount, text] :
         std::vector<std::tuple<QString, QString, QString>>{{"99999", "100", "TransToIdFail"},
                                                            {asText(taker.uid()), "1.5", "TransFail"},
                                                            {asText(taker.uid()), "3000000", "TransCoinNotEnough"},
                                                            {asText(taker.uid()), "300000", "TransUpperLimitCoin"}}) {
        player.find<EditBox>("txtId").setText({});
        player.find<EditBox>("txtNum").setText({});
        player.type("txtId", to);
        player.type("txtNum", amount);
        player.tap("btnOk");
        player.wait(100ms);
        EXPECT_TRUE(player.reads(player.text(text))) << text.toStdString();
        EXPECT_EQ(player.find<EditBox>("txtId").text(), to);
    }
    EXPECT_TRUE(ledger.empty());
    EXPECT_EQ(player.account().money(), before);
    player.find<EditBox>("txtId").setText({});
    player.tap("btnOk");
    EXPECT_TRUE(player.reads(player.text("TransToIdFail")));
    EXPECT_EQ(sent(), 4U);
}

TEST_F(ChipTransfer, ANickStandsOnlyBesideTheIdItBelongsTo)
{
    open({.otherId = Uid(123456789), .niceName = QString("Mali")});
    // A prefilled id longer than the box's limit is shown whole.
    EXPECT_EQ(player.find<EditBox>("txtId").text(), "123456789");
    EXPECT_EQ(player.find<Label>("txtName").text(), "Mali");
    player.find<EditBox>("txtId").setText({});
    player.type("txtId", asText(taker.uid()));
    EXPECT_EQ(player.find<Label>("txtName").text(), "");
    player.find<EditBox>("txtId").endEditing();
    player.wait(1s);
    EXPECT_EQ(player.find<Label>("txtName").text(), taker.player().nick);
    // Typing again empties it, and a reply for the older text does not come back into it.
    player.type("txtId", "7");
    EXPECT_EQ(player.find<Label>("txtName").text(), "");
}

TEST_F(ChipTransfer, ALookupThatCouldNotGoOutLeavesTheNextOneItsNick)
{
    open();
    // Signed out for a moment on a socket that stays up, as while a reconnect signs in again: nothing goes out, and
    // nothing is owed.
    player.services().userInfo.isConnect = false;
    player.type("txtId", "42");
    player.find<EditBox>("txtId").endEditing();
    EXPECT_TRUE(server.hall.received(CMD::CLIENT_GET_OTHER_USERINFO).empty());
    player.services().userInfo.isConnect = true;
    player.find<EditBox>("txtId").setText({});
    player.type("txtId", asText(taker.uid()));
    player.find<EditBox>("txtId").endEditing();
    player.wait(1s);
    EXPECT_EQ(player.find<Label>("txtName").text(), taker.player().nick);
}

TEST_F(ChipTransfer, TheHistoryListsAndSearchesTheTransfersByExactId)
{
    open();
    fill(taker.uid(), "100");
    player.tap("btnOk");
    player.wait(1s);
    player.tap("btnTabRecord");
    player.wait(1s);
    EXPECT_EQ(player.find<CellList>("lvRecord").count(), 1);
    player.type("txtSearch", asText(taker.uid()).left(3));
    player.pressKey(Qt::Key_Return);
    EXPECT_EQ(player.find<CellList>("lvRecord").count(), 0);
    player.savePicture("transfer-history");
}

// The chosen tab's caption is light and the other's dark; the transfer tab, chosen again, starts its form afresh, a
// prefilled target included, while a tap on the tab already chosen changes nothing.
TEST_F(ChipTransfer, TheTabsDrawTheChosenOneAndTheFormStartsAfreshOnItsOwnTab)
{
    const QColor chosen(255, 220, 203);
    const QColor other(132, 70, 72);
    const auto captions = [&] {
        return std::pair(player.find<Label>("btnTabTrans/title").color(),
                         player.find<Label>("btnTabRecord/title").color());
    };
    const auto boxSize = [&](const char* box) {
        SCOPED_TRACE(box);
        EXPECT_EQ(player.find(box).width(), 347);
        EXPECT_EQ(player.find(box).height(), 53);
    };
    open({.otherId = taker.uid(), .niceName = taker.player().nick});
    boxSize("txtId");
    boxSize("txtNum");
    EXPECT_EQ(captions(), std::pair(chosen, other));
    player.type("txtNum", "300");
    player.tap("btnTabTrans");
    EXPECT_EQ(player.find<EditBox>("txtId").text(), asText(taker.uid()));
    EXPECT_EQ(player.find<EditBox>("txtNum").text(), "300");
    player.tap("btnTabRecord");
    player.wait(1s);
    EXPECT_EQ(captions(), std::pair(other, chosen));
    EXPECT_TRUE(player.find("btnTabRecord/bg").isVisible());
    EXPECT_FALSE(player.find("btnTabTrans/bg").isVisible());
    boxSize("txtSearch");
    player.tap("btnTabTrans");
    EXPECT_EQ(captions(), std::pair(chosen, other));
    for (const char* emptied : {"txtId", "txtNum"})
        EXPECT_EQ(player.find<EditBox>(emptied).text(), "") << emptied;
    EXPECT_EQ(player.find<Label>("txtName").text(), "");
}

struct Pictures : ChipTransfer, ::testing::WithParamInterface<const char*> {
    void SetUp() override { signIn(GetParam()); }
};

TEST_P(Pictures, OfTheTransfer)
{
    const QString tag = GetParam() == QString("Thailand") ? "th" : "en";
    open({.otherId = taker.uid(), .niceName = taker.player().nick});
    player.type("txtNum", "12000");
    player.savePicture("transfer-" + tag + "-form");
    player.tap("btnOk");
    player.wait(1s);
    player.savePicture("transfer-" + tag + "-sent");
    player.tap("btnTabRecord");
    player.wait(1s);
    player.savePicture("transfer-" + tag + "-history");
}

INSTANTIATE_TEST_SUITE_P(Languages, Pictures, ::testing::Values("USA", "Thailand"));

TEST(TransferRecords, ReadOnlyWholeAmountsAndRealPlayersFromTheServer)
{
    const auto json = [](const char* text) { return Json::parse(text).value_or(Json()); };
    const struct {
        const char* reply;
        std::optional<TransferLimit> limit;
    } limits[] = {
        {R"({"transferlimit": 200000})", TransferLimit{200'000}},
        {R"({"transferlimit": "9223372036854775807"})", TransferLimit{std::numeric_limits<Chips>::max()}},
        {R"({"transferlimit": 0})", TransferLimit{0}},
        {R"({"transferlimit": -5})", std::nullopt},
        {R"({"transferlimit": "9223372036854775808"})", std::nullopt},
        {R"({"transferlimit": 1.5})", std::nullopt},
        {R"({"transferlimit": "lots"})", std::nullopt},
        {R"({})", std::nullopt},
        {R"([])", std::nullopt},
    };
    for (const auto& [reply, limit] : limits)
        EXPECT_EQ(TransferLimit::decode(json(reply)), limit) << reply;

    const struct {
        const char* record;
        std::optional<Chips> num;
    } rows[] = {
        {R"({"d": "20260314", "t": "093005", "num": 5000, "touid": 12345678, "timeStamp": 1773480605})", 5000},
        {R"({"d": "20260314", "t": "093005", "num": "700", "touid": "12345678"})", 700},
        {R"({"num": 5000, "touid": 0})", std::nullopt},
        {R"({"num": 5000, "touid": -3})", std::nullopt},
        {R"({"num": -1, "touid": 12345678})", std::nullopt},
        {R"({"num": "1e400", "touid": 12345678})", std::nullopt},
        {R"({"num": 5000})", std::nullopt},
    };
    for (const auto& [record, num] : rows) {
        const auto row = TransferRow::decode(json(record));
        EXPECT_EQ(row ? std::optional(row->num) : std::nullopt, num) << record;
    }
    const auto stamped = TransferRow::decode(json(R"({"num": 1, "touid": 9, "timeStamp": -100000000000})"));
    ASSERT_TRUE(stamped);
    EXPECT_FALSE(stamped->timeStamp) << "a time that cannot be true is shown from the texts";
    const auto huge = TransferRow::decode(json(R"({"d": "2026031400000000000", "num": 1, "touid": 9})"));
    ASSERT_TRUE(huge);
    EXPECT_LE(huge->time(Language::English).size(), 20);

    // The history keeps the rows that read, in order; a reply that is no list is no history.
    const struct {
        const char* reply;
        std::optional<std::vector<Uid>> targets;
    } histories[] = {
        {R"([{"num": 5, "touid": 3}, {"num": 5, "touid": 0}, 7, null, {"num": 6, "touid": "4"}])",
         std::vector<Uid>{3, 4}},
        {R"([])", std::vector<Uid>{}},
        {R"({"num": 5, "touid": 3})", std::nullopt},
        {R"({})", std::nullopt},
    };
    for (const auto& [reply, targets] : histories) {
        const auto history = TransferHistory::decode(json(reply));
        std::optional<std::vector<Uid>> read;
        if (history) {
            read.emplace();
            for (const TransferRow& row : history->rows)
                read->push_back(row.touid);
        }
        EXPECT_EQ(read, targets) << reply;
    }
}

TEST(TransferRecords, ReadTheNickBoundedAndTheOutcomeOnlyByAWholeCode)
{
    const auto json = [](const QByteArray& text) { return Json::parse(text).value_or(Json()); };
    const QByteArray longNick(100'000, 'n');
    const struct {
        QByteArray data;
        std::optional<TransferTarget> target;
    } targets[] = {
        {R"({"nick": "Mali"})", TransferTarget{"Mali"}},
        {R"({"nick": 12})", TransferTarget{"12"}},
        {R"({})", TransferTarget{}},
        {R"({"nick": ")" + longNick + R"("})", TransferTarget{QString(TransferTarget::nickLimit, 'n')}},
        {R"([])", std::nullopt},
        {R"(["Mali"])", std::nullopt},
    };
    for (const auto& [data, target] : targets)
        EXPECT_EQ(TransferTarget::decode(json(data)), target) << data.left(60).toStdString();

    const struct {
        const char* reply;
        std::optional<int> code;
    } outcomes[] = {
        {R"({"code": 200})", 200},
        {R"({"code": "1002", "msg": "over"})", 1002},
        {R"({"code": 4294967496})", std::nullopt},
        {R"({"code": 200.5})", std::nullopt},
        {R"({"msg": "ok"})", std::nullopt},
        {R"([200])", std::nullopt},
    };
    for (const auto& [reply, code] : outcomes) {
        const auto outcome = Outcome::decodeReply(json(reply));
        EXPECT_EQ(outcome ? std::optional(outcome->code) : std::nullopt, code) << reply;
    }
}

TEST(TransferTimes, TheServersDateAndTimeTextsReadAsThePlayerWritesThem)
{
    EXPECT_EQ(string2time("20260314", Language::English), "14/03/2026");
    EXPECT_EQ(string2time("20260314", Language::Thailand), "14/03/2569");
    EXPECT_EQ(string2time("2026", Language::Thailand), "2026");
    EXPECT_EQ(string2time2("093005"), "09.30.05");
}

} // namespace
} // namespace quorvel
