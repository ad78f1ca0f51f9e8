/*
 * Plays a signed-in guest against a test server on a clock the tests move on by waiting, and
 * compares three things after each step: what the screen says, which requests the hall received,
 * and what the exchange ledger holds. The fixture leaves the exchange screen open with 100,000
 * points; the tests then tap through prize, confirmation and, where needed, the contact form,
 * while replies are delayed, swallowed or cut off. An exchange counts as done only by the ledger
 * and the points, since a request can be received without being carried out. The plain tests at
 * the end need no player and feed JSON text straight to the decoders.
 */
#include "server/Exchange.h"
#include "driver/Player.h"
#include "features/exchange/Contact.h"
#include "features/exchange/Goods.h"
#include "routes/Shop.h"
#include "server/Request.h"

namespace quorvel {
namespace {

// Each test starts from an open exchange screen. A derived fixture picks another district by
// overriding SetUp and calling open itself; the rest of the state is the same.
struct PrizeExchange : Journey {
    void SetUp() override { open(); }
    void open(const QString& district = "USA")
    {
        // The account exists only after the sign-in, so the points come second. They are added on
        // the server's side, and the client's own score is then set to match before the screen
        // opens and shows it.
        player.signInAsGuest(district);
        server::addPoints(player.account(), 100'000, "Test", clock.wallTime());
        player.services().userInfo.score = player.account().score;
        player.services().dialogs.showDialog(routes::ExchangeMainView);
        player.wait(1s);
        // A fatal failure here, still within SetUp, keeps the test body from running on a screen
        // that never opened.
        ASSERT_TRUE(player.sees("exchange"));
    }
    // The one of the first row's first cell.
    Node firstPrize() const
    {
        // Needs at least one exchange button in sight, as front() of an empty vector is undefined.
        std::vector<Node> buttons = player.allInSight("btnExchange");
        std::ranges::sort(buttons, [](const Node& a, const Node& b) {
            const Rect first = a.boundsInScene();
            const Rect second = b.boundsInScene();
            // Scene y grows upwards, so the top is negated to bring the highest row first; within
            // a row the leftmost wins. Tops of 500 and 300 compare as -500 and -300, which puts
            // the button at 500 in front.
            return std::pair(-first.top(), first.left()) < std::pair(-second.top(), second.left());
        });
        return buttons.front();
    }
    // Bound once, when the fixture is built, and read live after that: its size grows as the
    // server carries exchanges out.
    const std::vector<server::Exchange::Entry>& ledger = server.module<server::Exchange>().ledger();
};

// An exchange that ends without its reply, by its time-out or by the back key, may have gone all the same: the own
// records then say what became of it, and only then may OK send again. The server's reply that comes later finds
// nothing, and each exchange is in the ledger once.
TEST_F(PrizeExchange, OneThatEndsWithoutItsReplyIsToldByTheRecordsAndNeverSentTwice)
{
    // carriedOut says whether the server does the exchange, backKey whether the player ends the
    // wait or the time-out does. The four cases are all the pairings of the two.
    struct Case {
        const char* name;
        bool carriedOut;
        bool backKey;
    };
    // Both run on through all four cases, because the hall's list of requests and the account are
    // never reset between them.
    size_t exchanges = 0;
    Chips score = 100'000;
    for (const Case& ending :
         {Case{"timed out, carried out", true, false}, Case{"back key, carried out", true, true},
          Case{"timed out, never reached", false, false}, Case{"back key, never reached", false, true}}) {
        SCOPED_TRACE(ending.name);
        player.tap(firstPrize());
        player.wait(1s);
        ASSERT_TRUE(player.sees("TipsDialogS"));
        // Holds the reply back beyond the end of the wait, so that neither ending is helped by it.
        server.module<server::Exchange>().delayReplies(40s);
        // An empty answer list swallows the next exchange: the hall still counts it as received,
        // but it is not carried out and no reply follows. It must be set before the tap that sends
        // the request.
        if (!ending.carriedOut)
            server.hall.answerNext(CMD::CLIENT_EXCHANGE, {});
        player.tap("btn1");
        // Stops part of the way through the wait to look at the overlay. The time-out branch below
        // waits only for the remainder, the request time less these 5 seconds.
        player.wait(5s);
        // The dimmed overlay stands while the exchange waits, and no second one goes.
        EXPECT_EQ(player.find("PHPLoading").get("dimming").toInt(), UiMgr::dimmed);
        EXPECT_FALSE(player.canTap("btn1"));
        if (ending.backKey)
            player.pressBack();
        else
            player.wait(UiMgr::requestTimeOut - 5s);
        // Leaves time for the records to be asked for and for their answer to be told.
        player.wait(1s);
        EXPECT_FALSE(player.sees("PHPLoading"));
        EXPECT_TRUE(player.sees("exchange"));
        // One more request per case and no more: asking the records must not send the exchange
        // again. The macro evaluates its arguments once, so the increment is counted once.
        EXPECT_EQ(server.hall.received(CMD::CLIENT_EXCHANGE).size(), ++exchanges);
        if (ending.carriedOut) {
            // The first prize costs 2,000 points and gives 20K chips. The two cases carried out
            // take the score from 100,000 to 98,000 and 96,000; the other two leave it there.
            score -= 2'000;
            EXPECT_TRUE(player.reads(player.text("exchange_succeed", "20K chips")));
        } else {
            EXPECT_TRUE(player.reads(player.text("exchange_not_sent")));
        }
        // The late reply changes nothing.
        player.wait(40s);
        EXPECT_EQ(server.hall.received(CMD::CLIENT_EXCHANGE).size(), exchanges);
        EXPECT_EQ(player.account().score, score);
        EXPECT_EQ(player.find<Label>("exchange/txtPoints").text(), player.services().formats.number_format(score));
        // Closes whatever the case left open and builds the screen anew, so the next case starts
        // from the goods.
        player.services().dialogs.CleanupAllDialog();
        player.services().dialogs.showDialog(routes::ExchangeMainView);
        player.wait(1s);
    }
    // Four requests were received, but only the two that were carried out are entered.
    EXPECT_EQ(ledger.size(), 2U);
    // Answered, the next one goes at once and is told by its own reply.
    server.module<server::Exchange>().delayReplies(0s);
    player.tap(firstPrize());
    player.wait(1s);
    player.tap("btn1");
    player.wait(1s);
    EXPECT_TRUE(player.reads(player.text("exchange_succeed", "20K chips")));
    EXPECT_EQ(ledger.size(), 3U);
    EXPECT_EQ(server.hall.received(CMD::CLIENT_EXCHANGE).size(), exchanges + 1);
}

// An exchange whose reply a cut took: nothing more goes until, signed in again, the own records say whether it went.
// Both ways, the ledger has it once and the points are the server's.
TEST_F(PrizeExchange, AfterACutTheConfirmationShowsWhatBecameOfTheExchangeBeforeItSendsAgain)
{
    // Cuts the connection and waits for the client to sign in again. The 100 ms let the client
    // notice the cut first; otherwise the wait could end at once on a flag still true from before.
    // The last second is for the records to be fetched and shown.
    const auto reconnect = [&] {
        server.hall.dropConnections();
        player.wait(100ms);
        ASSERT_TRUE(player.waitUntil([&] { return player.services().userInfo.isConnect; }, 60s));
        player.wait(1s);
    };
    // Carried out at once; the reply would come after the cut.
    server.module<server::Exchange>().delayReplies(40s);
    player.tap(firstPrize());
    player.wait(1s);
    player.tap("btn1");
    player.wait(1s);
    reconnect();
    EXPECT_TRUE(player.reads(player.text("exchange_succeed", "20K chips")));
    EXPECT_EQ(ledger.size(), 1U);
    EXPECT_EQ(player.find<Label>("exchange/txtPoints").text(), player.services().formats.number_format(98'000));
    // Goes past the time of the lost reply: even then the first exchange must not have been sent a
    // second time.
    player.wait(40s);
    EXPECT_EQ(server.hall.received(CMD::CLIENT_EXCHANGE).size(), 1U);

    // This one never reaches the server; the confirmation sends it again once the cut has been told.
    server.module<server::Exchange>().delayReplies(0s);
    player.services().dialogs.CleanupAllDialog();
    player.services().dialogs.showDialog(routes::ExchangeMainView);
    player.wait(1s);
    player.tap(firstPrize());
    player.wait(1s);
    // Set after the screen is open and just before OK, so it is this exchange that gets lost.
    server.hall.answerNext(CMD::CLIENT_EXCHANGE, {});
    player.tap("btn1");
    player.wait(1s);
    reconnect();
    EXPECT_TRUE(player.reads(player.text("exchange_not_sent")));
    EXPECT_EQ(ledger.size(), 1U);
    // The same confirmation is still open after the cut, and its OK works again now that the
    // records have shown nothing went.
    player.tap("btn1");
    player.wait(1s);
    EXPECT_TRUE(player.reads(player.text("exchange_succeed", "20K chips")));
    // Three requests for two exchanges: the one whose reply was lost, the swallowed one and its
    // repeat. Two prizes at 2,000 each leave 96,000 of the 100,000 points.
    EXPECT_EQ(server.hall.received(CMD::CLIENT_EXCHANGE).size(), 3U);
    EXPECT_EQ(ledger.size(), 2U);
    EXPECT_EQ(player.account().score, 96'000);
}

// A cash prize cannot go without a contact, so OK on the confirmation opens the form instead of
// sending. The contact typed there must come out the same in two places, the saved game data and
// the request's query.
TEST_F(PrizeExchange, APrizeThatNeedsAContactAsksForItAndSendsOnceItIsSaved)
{
    player.tap("btnTabCash");
    player.tap(firstPrize());
    player.wait(1s);
    player.tap("btn1");
    player.wait(1s);
    ASSERT_TRUE(player.sees("exchangeAddress"));
    // With the boxes still empty the form asks for the name and stays open.
    player.tap("exchangeAddress/btnOk");
    EXPECT_TRUE(player.reads(player.text("please_input_name")));
    // The ampersand here, the plus sign in the phone number and the equals sign in the address all
    // have a meaning in a query string. Left unescaped, they would split the value or turn into a
    // space.
    player.type("txtName", "Mali & Co");
    player.type("txtPhone", "+66812345678");
    player.type("txtAddress", "1 Road = home");
    player.find<EditBox>("txtAddress").endEditing();
    player.savePicture("exchange-contact");
    // This one tap both saves the contact and sends the exchange; the player does not have to
    // confirm the prize again.
    player.tap("exchangeAddress/btnOk");
    player.wait(1s);
    ASSERT_EQ(ledger.size(), 1U);
    EXPECT_EQ(ledger[0].prize, 11);
    const Contact saved = Contact::load(player.services().gameData);
    EXPECT_EQ(saved.name, "Mali & Co");
    EXPECT_EQ(saved.address, "1 Road = home");
    const auto sent = server.hall.received(CMD::CLIENT_EXCHANGE);
    ASSERT_EQ(sent.size(), 1U);
    EXPECT_EQ(server::queryOf(sent[0]).value("uname"), "Mali & Co");
    EXPECT_EQ(server::queryOf(sent[0]).value("mobile"), "+66812345678");
}

// Each box stops at its length and takes whatever is typed; the phone number that does not read as a number is
// refused by the form, and nothing is saved.
TEST_F(PrizeExchange, TheBoxesStopAtTheirLengthsAndAPhoneThatDoesNotReadIsRefused)
{
    // held is what the box keeps of the typed text, and passes is whether that remainder reads as
    // a number.
    struct Case {
        const char* typed;
        const char* held;
        bool passes;
    };
    // The test is for a number, not for the shape of a phone number, so a negative, an exponent
    // and outer spaces pass, while a hyphen or space between digits and an unfinished exponent do
    // not. The last text has 21 digits; the box keeps 20, and those pass.
    const std::vector<Case> cases{
        {"0812345678", "0812345678", true},
        {"+66812345678", "+66812345678", true},
        {"-12", "-12", true},
        {" 12 ", " 12 ", true},
        {"1.5e3", "1.5e3", true},
        {"08-1234", "08-1234", false},
        {"08a12", "08a12", false},
        {"081 234", "081 234", false},
        {"+", "+", false},
        {"1e", "1e", false},
        {"123456789012345678901", "12345678901234567890", true},
    };
    player.services().dialogs.showDialog(routes::ExchangeAddressView);
    player.wait(500ms);
    ASSERT_TRUE(player.sees("exchangeAddress"));
    // One character more than fits is typed: 31 leave 30, and 201 leave 200. This also fills name
    // and address, so that the refusals further down are about the phone and not about a missing
    // name.
    for (const auto& [name, limit] : {std::pair{"txtName", 30}, std::pair{"txtAddress", 200}}) {
        player.type(name, QString(limit + 1, u'a'));
        EXPECT_EQ(player.find<EditBox>(name).text().size(), limit) << name;
    }
    player.find<EditBox>("txtAddress").endEditing();
    const auto box = player.find<EditBox>("txtPhone");
    for (const Case& c : cases) {
        SCOPED_TRACE(c.typed);
        // Removes the text of the case before, which would otherwise use up part of the box's
        // length.
        box.setText({});
        player.type("txtPhone", c.typed);
        EXPECT_EQ(box.text(), c.held);
        EXPECT_EQ(readsAsNumber(box.text()), c.passes);
        // Numbers that pass are not sent off with OK: that could save the contact and close the
        // form, and the later cases need it open with nothing saved.
        if (c.passes)
            continue;
        player.tap("exchangeAddress/btnOk");
        EXPECT_TRUE(player.reads(player.text("exchange_please_input_right_phoneNum")));
        EXPECT_TRUE(player.sees("exchangeAddress"));
        // A default contact is what loading gives as long as nothing has been saved.
        EXPECT_EQ(Contact::load(player.services().gameData), Contact{});
    }
}

// With the usual goods the button is there. When the request for the goods fails, the screen still
// opens, but without the button.
TEST_F(PrizeExchange, TheContactButtonWaitsForAListThatNeedsAContact)
{
    EXPECT_TRUE(player.sees("btnContact"));
    player.services().dialogs.clearDialog(routes::ExchangeMainView);
    // Queued before the screen is shown again, because opening it is what asks for the goods.
    server.hall.answerNext(CMD::CLIENT_GET_EXCHANGE_GOODS,
                           {server::Request::failureReply(CMD::CLIENT_GET_EXCHANGE_GOODS, "no")});
    player.services().dialogs.showDialog(routes::ExchangeMainView);
    player.wait(1s);
    ASSERT_TRUE(player.sees("exchange"));
    EXPECT_FALSE(player.sees("btnContact"));
}

// A request of the screen, by what the player does to send it.
struct RequestCase {
    const char* name;
    std::function<void()> ask;
    // The command whose reply is withheld, or whose requests are counted, while ask runs.
    Command command;
};

// The explanation and both records wait under the dimmed overlay, which goes at the latest with the request's time.
TEST_F(PrizeExchange, TheExplanationAndTheRecordsWaitUnderTheDimmedOverlay)
{
    const std::vector<RequestCase> cases{
        {"explanation", [&] { player.tap("btnHelp"); }, CMD::CLIENT_GET_EXCHANGE_RULE},
        {"own records", [&] { player.tap("btnRecord"); }, CMD::CLIENT_GET_EXCHANGE_SELF_RECORD},
        {"everybody's records",
         [&] {
             // The own records come first and are answered as usual; only the request for
             // everybody's is left waiting.
             player.tap("btnRecord");
             player.wait(1s);
             player.tap("btnAll");
         },
         CMD::CLIENT_GET_EXCHANGE_PF_RECORD},
    };
    for (const RequestCase& c : cases) {
        SCOPED_TRACE(c.name);
        server.hall.answerNext(c.command, {});
        c.ask();
        player.wait(1s);
        ASSERT_TRUE(player.sees("PHPLoading"));
        EXPECT_EQ(player.find("PHPLoading").get("dimming").toInt(), UiMgr::dimmed);
        // A full request time on top of the second already waited, so the overlay is past its
        // limit.
        player.wait(UiMgr::requestTimeOut);
        EXPECT_FALSE(player.sees("PHPLoading"));
        player.services().dialogs.clearDialog(routes::ExchangeRecordView);
        player.wait(500ms);
    }
}

// Signed out, each of the screen's requests is dropped with the word that the net cannot be reached.
TEST_F(PrizeExchange, WithoutAConnectionEachRequestSaysSoAndSendsNothing)
{
    // The order matters, as each case goes on from the page the one before it left. The last
    // returns from the points history to the goods before it taps help.
    const std::vector<RequestCase> cases{
        {"goods",
         [&] {
             player.services().dialogs.clearDialog(routes::ExchangeMainView);
             player.services().dialogs.showDialog(routes::ExchangeMainView);
         },
         CMD::CLIENT_GET_EXCHANGE_GOODS},
        {"rules", [&] { player.tap("btnGetPoints"); }, CMD::CLIENT_GET_EXCHANGE_RULE},
        {"points history", [&] { player.tap("btnTabHistory"); }, CMD::CLIENT_GET_EXCHANGE_SCORE},
        {"explanation",
         [&] {
             player.tap("btnGoods");
             player.tap("btnHelp");
         },
         CMD::CLIENT_GET_EXCHANGE_RULE},
    };
    // Only the client's flag is changed and nothing here drops the connection, so a request sent
    // in spite of it would show up in the hall's count.
    player.services().userInfo.isConnect = false;
    for (const RequestCase& c : cases) {
        SCOPED_TRACE(c.name);
        // Counted anew for each case, not taken as zero: the goods were already asked for when the
        // fixture opened the screen.
        const size_t before = server.hall.received(c.command).size();
        // Lets the message of the case before fade, or it would be taken for this one's.
        player.wait(3s);
        ASSERT_FALSE(player.reads(player.text("can_not_connect_to_the_net")));
        c.ask();
        player.wait(200ms);
        EXPECT_TRUE(player.reads(player.text("can_not_connect_to_the_net")));
        EXPECT_FALSE(player.sees("PHPLoading"));
        EXPECT_EQ(server.hall.received(c.command).size(), before);
    }
}

// Four to a row from the grid's left edge, one cell width and 10 apart; each row one cell height and 15 below the one
// above it, the first 15 below the grid's top.
TEST_F(PrizeExchange, TheGoodsStandInTheirGridFromItsEdges)
{
    const auto grid = player.find<CellList>("lvGoods");
    const Rect area = grid.boundsInScene();
    const std::vector<Node> rows = grid.cells();
    // Has to be fatal, as the loop below indexes the first two rows.
    ASSERT_GE(rows.size(), 2U) << "two rows of goods at least";
    for (size_t row = 0; row < 2; ++row) {
        for (int column = 0; column < 4; ++column) {
            SCOPED_TRACE(QString("row %1, column %2").arg(row + 1).arg(column + 1).toStdString());
            const Node cell = rows[row].find(QString("cell%1").arg(column + 1));
            ASSERT_TRUE(cell.isVisible());
            const Rect bounds = cell.boundsInScene();
            // With cells 200 wide, the columns start 0, 210, 420 and 630 from the grid's left
            // edge.
            EXPECT_NEAR(bounds.left() - area.left(), column * (bounds.width() + 10), 0.01);
            // The larger of top and bottom is the upper edge, whichever way round the rectangle
            // names them. With cells 100 high, the first row lies 15 below the grid's top and the
            // second 130.
            EXPECT_NEAR(std::max(area.top(), area.bottom()) - std::max(bounds.top(), bounds.bottom()),
                        15 + double(row) * (bounds.height() + 15), 0.01);
        }
    }
}

// The parameter is the district the guest signs in from, which decides the language of the
// screens.
struct Pictures : PrizeExchange, ::testing::WithParamInterface<const char*> {
    void SetUp() override { open(GetParam()); }
};

// Walks through the screens in one go, each step starting where the last one ended, so a step
// added or removed shifts what the later pictures show.
TEST_P(Pictures, OfTheExchangeScreens)
{
    // Comparing with a QString compares the text; two plain character pointers would be compared
    // by address.
    const QString tag = GetParam() == QString("Thailand") ? "th" : "en";
    player.savePicture("exchange-" + tag + "-goods");
    player.tap(firstPrize());
    player.wait(1s);
    player.savePicture("exchange-" + tag + "-confirm");
    player.tap("btn1");
    player.wait(1s);
    player.savePicture("exchange-" + tag + "-success");
    player.pressBack();
    player.tap("btnTabCash");
    player.tap(firstPrize());
    player.wait(1s);
    player.tap("btn1");
    player.wait(1s);
    player.type("txtName", "Mali");
    player.type("txtPhone", "0812345678");
    player.savePicture("exchange-" + tag + "-contact");
    // Leaves the contact form without sending it and starts again from a fresh goods screen.
    player.services().dialogs.CleanupAllDialog();
    player.services().dialogs.showDialog(routes::ExchangeMainView);
    player.wait(1s);
    player.tap("btnGetPoints");
    player.wait(1s);
    player.savePicture("exchange-" + tag + "-rules");
    player.tap("btnTabHistory");
    player.wait(1s);
    player.savePicture("exchange-" + tag + "-points");
    player.tap("btnGoods");
    player.tap("btnRecord");
    player.wait(1s);
    player.savePicture("exchange-" + tag + "-records");
    player.tap("btnAll");
    player.wait(1s);
    player.savePicture("exchange-" + tag + "-records-all");
    player.pressBack();
    player.wait(500ms);
    player.tap("btnHelp");
    player.wait(1s);
    EXPECT_EQ(player.find("TipsDialogL/frame").get("title").toString(), player.text("exchange_help"));
    player.savePicture("exchange-" + tag + "-help");
}

INSTANTIATE_TEST_SUITE_P(Languages, Pictures, ::testing::Values("USA", "Thailand"));

// Spaces around a number are accepted, spaces within it are not, and an empty text is no number.
TEST(ContactPhone, ReadsAsANumberOnlyWhenTheWholeTextDoes)
{
    for (const QString good : {"0812345678", "+66812345678", " 12 ", "1.5e3"})
        EXPECT_TRUE(readsAsNumber(good)) << good.toStdString();
    for (const QString bad : {"", "08-1234", "081 234", "12a"})
        EXPECT_FALSE(readsAsNumber(bad)) << bad.toStdString();
}

TEST(ExchangeRecords, KeepWhatReadsAndBoundTheRest)
{
    // Dereferences the parse result unchecked, so the texts given to it must be valid JSON; it is
    // their content that may be wrong.
    const auto decode = [](const QByteArray& text) { return ExchangeRecords::decode(*Json::parse(text)); };
    // The second record shows which text wins: a nick, where there is one, takes the place of
    // descr, so the description is Mali and not Posted.
    EXPECT_EQ(decode(R"([{"name": "Mug", "ctime": "14/03/2026 09:30", "descr": "Posted", "timeStamp": 1773480605},
                          {"name": "Mug", "nick": "Mali", "descr": "Posted"}])"),
              (ExchangeRecords{
                  {{.name = "Mug", .ctime = "14/03/2026 09:30", .description = "Posted", .timeStamp = 1773480605},
                   {.name = "Mug", .description = "Mali"}}}));
    // A time that cannot be true, and records that are no records.
    for (const char* reply : {R"([{"name": "Mug", "timeStamp": -100000000000}])",
                              R"([{"name": "Mug", "timeStamp": 1e300}])", R"([{"name": "Mug", "timeStamp": "soon"}])"})
        EXPECT_EQ(decode(reply), (ExchangeRecords{{{.name = "Mug"}}})) << reply;
    // Entries that are not objects are skipped one by one, which leaves an empty list. A reply
    // that is not an array at all gives no records object, as the next check shows.
    EXPECT_EQ(decode(R"([1, "two", null, []])"), ExchangeRecords{});
    EXPECT_EQ(decode(R"({"name": "Mug"})"), std::nullopt);
    const QByteArray long_ = QByteArray(100'000, 'x');
    const auto bounded = decode(R"([{"name": ")" + long_ + R"(", "descr": ")" + long_ + R"("}])");
    // Checked before the rows are read, since decode may return nothing.
    ASSERT_TRUE(bounded);
    EXPECT_EQ(bounded->rows[0].name.size(), ExchangeRecords::nameLimit);
    EXPECT_EQ(bounded->rows[0].description.size(), ExchangeRecords::textLimit);
}

TEST(ExchangeReplies, ReadGoodsPagesRulesAndOutcomesOnlyAsTheyCanBe)
{
    // Text that does not parse becomes an empty Json instead of stopping the test.
    const auto json = [](const QByteArray& text) { return Json::parse(text).value_or(Json()); };
    const QByteArray long_(100'000, 'x');
    // perGroup is the number of prizes kept in each group, and nullopt a reply refused as a whole.
    // In the first, the negative score and the prize without an id are dropped, which leaves 1;
    // the second group has no proper list and stays with 0. In the next, 1e400 is beyond a double
    // and 2.5 is not whole, so none is left.
    const struct {
        QByteArray data;
        std::optional<std::vector<size_t>> perGroup;
    } lists[] = {
        {R"([{"tabid": 1, "list": [{"id": 3, "score": 10, "name": "Chips"}, {"id": 4, "score": -1}, {"score": 5}]},
             {"tabid": 2, "list": "none"}])",
         std::vector<size_t>{1, 0}},
        {R"([{"tabid": 1, "list": [{"id": 3, "score": "1e400"}, {"id": 3, "score": 2.5}]}])", std::vector<size_t>{0}},
        {R"({"tabid": 1})", std::nullopt},
    };
    for (const auto& [data, perGroup] : lists) {
        const auto prizes = PrizeList::decode(json(data));
        // Stays empty when decoding fails, which keeps a refused reply apart from one with no
        // groups.
        std::optional<std::vector<size_t>> read;
        if (prizes) {
            read.emplace();
            for (const PrizeGroup& group : prizes->groups)
                read->push_back(group.list.size());
        }
        EXPECT_EQ(read, perGroup) << data.toStdString();
    }
    const auto bounded = PrizeList::decode(json(R"([{"tabid": 1, "list": [{"id": 3, "score": 10, "name": ")" + long_ +
                                                R"(", "descr": ")" + long_ + R"("}]}])"));
    ASSERT_TRUE(bounded);
    EXPECT_EQ(bounded->groups[0].list[0].name.size(), PrizeList::nameLimit);
    EXPECT_EQ(bounded->groups[0].list[0].descr.size(), PrizeList::textLimit);

    // A row may be short: Lost fills the event alone, and the bare 7 is skipped. Without a usable
    // minid the rows are dropped too, though the page itself still reads as an empty one.
    const struct {
        QByteArray data;
        std::optional<ScorePage> page;
    } pages[] = {
        {R"({"minid": 9, "list": [["Won", "+10", "14/03", 1773480605], 7, ["Lost"]]})",
         ScorePage{{{.event = "Won", .amount = "+10", .time = "14/03", .timeStamp = 1773480605}, {.event = "Lost"}},
                   9}},
        // The end of the history: no cursor, no rows.
        {R"({"minid": 0, "list": [["Won"]]})", ScorePage{}},
        {R"({"minid": "soon", "list": [["Won"]]})", ScorePage{}},
        {R"([["Won"]])", std::nullopt},
    };
    for (const auto& [data, page] : pages)
        EXPECT_EQ(ScorePage::decode(json(data)), page) << data.toStdString();
    // The first cell has its own limit, and the amount has the general one for text.
    const auto longRow = ScorePage::decode(json(R"({"minid": 1, "list": [[")" + long_ + R"(", ")" + long_ + R"("]]})"));
    ASSERT_TRUE(longRow);
    EXPECT_EQ(longRow->rows[0].event.size(), ScorePage::eventLimit);
    EXPECT_EQ(longRow->rows[0].amount.size(), ScorePage::textLimit);

    // A number where text is expected is taken as its text.
    EXPECT_EQ(ExchangeRules::decode(json(R"({"rule": "Play", "explain": 5})")),
              (ExchangeRules{.rule = "Play", .explain = "5"}));
    EXPECT_EQ(ExchangeRules::decode(json(R"({"rule": ")" + long_ + R"("})"))->rule.size(), ExchangeRules::textLimit);
    EXPECT_EQ(ExchangeRules::decode(json(R"(["Play"])")), std::nullopt);

    // Code and limit may each come as number or text: "208" is read as 208, and a limit of 3 as
    // "3". An outcome needs a code that can be read; 2e10, beyond a 32-bit integer, and a missing
    // one both give nothing.
    const struct {
        QByteArray reply;
        std::optional<ExchangeOutcome> outcome;
    } outcomes[] = {
        {R"({"code": 200})", ExchangeOutcome{.code = 200}},
        {R"({"code": "208", "data": {"limit": 3}})", ExchangeOutcome{.code = 208, .limit = "3"}},
        {R"({"code": 208, "data": {"limit": ")" + long_ + R"("}})",
         ExchangeOutcome{.code = 208, .limit = QString(ExchangeOutcome::limitLimit, 'x')}},
        {R"({"code": 2e10})", std::nullopt},
        {R"({"msg": "done"})", std::nullopt},
    };
    // Only the start of the reply goes into the failure message, as one of them is over 100,000
    // characters long.
    for (const auto& [reply, outcome] : outcomes)
        EXPECT_EQ(ExchangeOutcome::decodeReply(json(reply)), outcome) << reply.left(60).toStdString();
}

} // namespace
} // namespace quorvel
