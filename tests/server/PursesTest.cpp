// Chips and points that leave a purse: transfers, prize exchanges, the VIP login reward.
#include "harness/TestClient.h"
#include "server/Exchange.h"
#include "server/Membership.h"
#include "server/Props.h"
#include "server/Svip.h"
#include "server/Transfer.h"
#include "support/Testing.h"
#include "wire/Commands.h"

namespace quorvel::server {
namespace {

using testing::ElementsAre;

// Counts the hall broadcasts of one event since the client's inbox was last cleared. The inbox
// holds other packets too, and one that is no JSON reads as event 0.
int broadcastsOf(const TestClient& client, HallEvent event)
{
    int found = 0;
    for (const Packet& packet : client.inbox()) {
        const Json body = packet.readJson().value_or(Json());
        found += packet.cmd() == CMD::SERVER_HALL_BROADCAST && body["event"].intOr(0) == int(event);
    }
    return found;
}

// The reference to the transfers points into the server, so it has to be declared after it.
struct Purses : testing::Test {
    // The amount is passed as text so that a test can send what no number type could hold, such as
    // "1.5" or twenty digits.
    int transfer(TestClient& client, const QString& to, const QString& amount)
    {
        return client.ask(CMD::TRANS_COIN, Query("pay.goldBusiness").add("touid", to).add("num", amount))["code"].intOr(
            -1);
    }
    // Returns the whole reply and not just its code, because a refusal can carry data, such as the
    // limit that was reached.
    Json exchange(TestClient& client, int id, int tab, int type, const QString& phone = {}, const QString& address = {})
    {
        return client.ask(CMD::CLIENT_EXCHANGE, Query("exchange.change")
                                                    .add("device", "d")
                                                    .add("uname", "Mali")
                                                    .add("id", id)
                                                    .add("tabid", tab)
                                                    .add("address", address)
                                                    .add("mobile", phone)
                                                    .add("type", type));
    }

    ManualClock clock;
    Server server{clock};
    TestClient giver{server, "giver"};
    TestClient taker{server, "taker"};
    Transfers& transfers = server.module<Transfers>();
};

// Follows one transfer through everything it touches: both balances, one broadcast to each side,
// the ledger and the giver's log.
TEST_F(Purses, ATransferMovesTheChipsOnceAndTellsBothPlayers)
{
    // Transfers need an SVIP level, and a recharge of 100 is enough for it. It adds to the
    // recharge total without paying out chips.
    Svip::addRecharge(giver.player(), 100);
    const Chips before = giver.player().money();
    // Both inboxes are emptied first, so the broadcasts counted below belong to the transfer.
    giver.clear();
    taker.clear();
    EXPECT_EQ(transfer(giver, asText(taker.uid()), "12345"), 200);
    EXPECT_EQ(giver.player().money(), before - 12345);
    EXPECT_EQ(taker.player().money(), Accounts::startingChips + 12345);
    EXPECT_EQ(broadcastsOf(giver, HallEvent::BalanceChanged), 1);
    EXPECT_EQ(broadcastsOf(taker, HallEvent::BalanceChanged), 1);
    ASSERT_EQ(transfers.ledger().size(), 1U);
    EXPECT_EQ(transfers.ledger()[0].amount, 12345);
    // What left one purse arrived in the other, so the server finds no chips created or lost.
    EXPECT_EQ(server.chipsAstray(), 0);

    const Json log = giver.ask(CMD::TRANS_COIN_LOG, Query("pay.goldBusinessLog"))["data"];
    ASSERT_EQ(log.items().size(), 1U);
    EXPECT_EQ(log.at(0)["touid"].integerOr(0), taker.uid());
    EXPECT_EQ(log.at(0)["d"].text(), "20260314");
    // The manual clock starts at noon, which is why moving it by 12 hours in a later test reaches
    // the next day.
    EXPECT_EQ(log.at(0)["t"].text(), "120000");
}

TEST_F(Purses, ATransferThatCannotBeDoneMovesNothing)
{
    Svip::addRecharge(giver.player(), 100);
    const QString to = asText(taker.uid());
    struct Case {
        QString to;
        QString amount;
        int code;
    };
    // An amount must be plain digits above zero: a sign, a point, an exponent, a leading space or
    // an overflow is refused. 1000001 is beyond both the balance and the day's limit and reports
    // the balance, so that check comes first. 200001 can be paid for and is one chip over the
    // limit.
    const std::vector<Case> cases{
        {to, "", Transfers::badAmount},         {to, "0", Transfers::badAmount},
        {to, "-5", Transfers::badAmount},       {to, "1.5", Transfers::badAmount},
        {to, "1e3", Transfers::badAmount},      {to, "99999999999999999999", Transfers::badAmount},
        {to, " 10", Transfers::badAmount},      {asText(giver.uid()), "10", Transfers::badTarget},
        {"", "10", Transfers::badTarget},       {"12 3", "10", Transfers::badTarget},
        {"999999", "10", Transfers::badTarget}, {to, "1000001", Transfers::notEnoughChips},
        {to, "200001", Transfers::overLimit},
    };
    for (const Case& each : cases)
        EXPECT_EQ(transfer(giver, each.to, each.amount), each.code)
            << each.to.toStdString() << " " << each.amount.toStdString();
    EXPECT_TRUE(transfers.ledger().empty());
    EXPECT_EQ(giver.player().money(), Accounts::startingChips);
    EXPECT_EQ(taker.player().money(), Accounts::startingChips);
}

// The limit is 200'000 a day at this level. After 150'000 there are 50'000 left, so 50'001 is
// refused as a whole and not cut down to fit.
TEST_F(Purses, TheDaysLimitCountsWhatWasSentTodayAndStartsAgainTomorrow)
{
    EXPECT_EQ(transfer(giver, asText(taker.uid()), "10"), Transfers::svipTooLow);
    Svip::addRecharge(giver.player(), 100);
    const auto left = [&] {
        return giver.ask(CMD::TRANS_COIN_ENTER_STATUS, Query("svip.transferlimit"))["data"]["transferlimit"].integerOr(
            -1);
    };
    EXPECT_EQ(left(), 200'000);
    EXPECT_EQ(transfer(giver, asText(taker.uid()), "150000"), 200);
    EXPECT_EQ(left(), 50'000);
    EXPECT_EQ(transfer(giver, asText(taker.uid()), "50001"), Transfers::overLimit);
    // From noon to midnight: a new calendar day is enough, not 24 hours after the transfer.
    clock.advance(12h);
    EXPECT_EQ(left(), 200'000);
}

// Buys a chip prize, tries the ways an exchange is refused, then buys a prize that each player may
// have once.
TEST_F(Purses, PointsBuyAPrizeOnceWhileItsStockLasts)
{
    Player& player = giver.player();
    addPoints(player, 5'000, "Test", clock.wallTime());
    // The cheapest prize is within the welcome gift's points.
    const auto& prizes = server.module<Exchange>().prizes();
    const auto cheapest = std::ranges::min(prizes, {}, &Exchange::Prize::price);
    EXPECT_LE(cheapest.price, 3'000);

    EXPECT_EQ(exchange(giver, 1, 1, 0)["code"].intOr(-1), 200);
    // The prize costs 2'000 of the 5'000 points and pays 20'000 chips.
    EXPECT_EQ(player.score, 3'000);
    EXPECT_EQ(player.money(), Accounts::startingChips + 20'000);
    EXPECT_EQ(server.module<Exchange>().ledger().size(), 1U);

    // Plenty of points, so that none of the refusals below can come from a lack of them.
    addPoints(player, 500'000, "Test", clock.wallTime());
    const qint64 points = player.score;
    struct Case {
        int id, tab, type;
        QString phone, address;
        int code;
    };
    // In order: an id that does not exist, a prize asked for under another tab, a missing and a
    // malformed phone number, goods to be sent without an address, and a prize that is out of
    // stock although the contact is complete.
    const std::vector<Case> cases{
        {99, 1, 0, {}, {}, Exchange::unknownGoods},         {1, 2, 0, {}, {}, Exchange::wrongGoods},
        {11, 2, 1, {}, {}, Exchange::badContact},           {11, 2, 1, "08-123", {}, Exchange::badContact},
        {22, 3, 2, "0812345678", {}, Exchange::badContact}, {32, 4, 2, "0812345678", "1 Road", Exchange::soldOut},
    };
    for (const Case& each : cases)
        EXPECT_EQ(exchange(giver, each.id, each.tab, each.type, each.phone, each.address)["code"].intOr(-1), each.code);
    EXPECT_EQ(player.score, points);

    // The international form of a phone number is accepted too. The second try fails on the limit
    // of one and takes no points, so 60'000 are gone and not 120'000.
    EXPECT_EQ(exchange(giver, 31, 4, 2, "+66812345678", "1 Road")["code"].intOr(-1), 200);
    const Json again = exchange(giver, 31, 4, 2, "+66812345678", "1 Road");
    EXPECT_EQ(again["code"].intOr(-1), Exchange::limitReached);
    EXPECT_EQ(again["data"]["limit"].intOr(-1), 1);
    EXPECT_EQ(player.score, points - 60'000);
    EXPECT_EQ(server.module<Exchange>().ledger().size(), 2U);

    // Taking away exactly what is held leaves a score of 0, whatever the account began with.
    addPoints(taker.player(), -taker.player().score, "Test", clock.wallTime());
    EXPECT_EQ(exchange(taker, 1, 1, 0)["code"].intOr(-1), Exchange::notEnoughPoints);

    // The taker bought nothing and still sees two rows, because type 2 lists everybody's exchanges
    // and type 1 the player's own.
    const Json everybody = taker.ask(CMD::CLIENT_GET_EXCHANGE_PF_RECORD, Query("exchange.log").add("type", 2))["data"];
    ASSERT_EQ(everybody.items().size(), 2U);
    EXPECT_EQ(everybody.at(0)["nick"].text(), player.nick);
    EXPECT_EQ(
        giver.ask(CMD::CLIENT_GET_EXCHANGE_SELF_RECORD, Query("exchange.log").add("type", 1))["data"].items().size(),
        2U);
}

// Pages run from the newest row to the oldest, ten at a time, so 23 rows give 10, 10, 3 and then
// an empty page. The second page begins at row 13.
TEST_F(Purses, ThePointsHistoryPagesByItsCursorToAnEmptyPage)
{
    for (int i = 1; i <= 23; ++i)
        addPoints(giver.player(), i, "Row " + QString::number(i), clock.wallTime());
    std::vector<size_t> sizes;
    qint64 cursor = 0;
    QStringList firsts;
    for (int page = 0; page < 4; ++page) {
        const Json data =
            giver.ask(CMD::CLIENT_GET_EXCHANGE_SCORE, Query("user.getScoreLog").add("minid", cursor))["data"];
        sizes.push_back(data["list"].items().size());
        firsts.append(data["list"].at(0).at(0).text());
        // The cursor of one reply asks for the next page, and 0 asks for the first. A reply with 0
        // has to stop the loop, or it would start over from the newest row.
        cursor = data["minid"].integerOr(0);
        if (cursor == 0)
            break;
    }
    // The welcome gift of a guest comes later, with its own row; here only the rows above.
    EXPECT_THAT(sizes, ElementsAre(10, 10, 3, 0));
    EXPECT_EQ(firsts[0], "Row 23");
    EXPECT_EQ(firsts[1], "Row 13");
}

// The codes tell the cases apart: 201 without a membership, 200 when paid, 202 when already
// claimed that day. After a claim the offer drops to 0, and a day later it can be claimed again.
TEST_F(Purses, TheVipLoginRewardIsPaidOnceADayToAnActiveMember)
{
    const auto claim = [&] {
        return giver.ask(CMD::CLIENT_LOGIN_REWARD_VIP, Query("user.vipLoginReward"))["code"].intOr(-1);
    };
    EXPECT_EQ(claim(), 201);
    grantVip(giver.player(), 2, 30, clock.wallTime());
    const Json offered = giver.ask(CMD::CLIENT_LOGIN_VIP, Query("user.vipLogin"))["data"];
    EXPECT_EQ(offered["gold"].integerOr(0), 60'000);
    EXPECT_EQ(claim(), 200);
    EXPECT_EQ(claim(), 202);
    EXPECT_EQ(giver.player().money(), Accounts::startingChips + 60'000);
    EXPECT_EQ(giver.ask(CMD::CLIENT_LOGIN_VIP, Query("user.vipLogin"))["data"]["gold"].integerOr(-1), 0);
    clock.advance(24h);
    EXPECT_EQ(claim(), 200);
}

TEST_F(Purses, AMembershipRunsOutByTheCalendarAndSaysSo)
{
    grantVip(giver.player(), 1, 2, clock.wallTime());
    const auto info = [&] { return giver.ask(CMD::CLIENT_INFO_VIP, Query("user.vipInfo"))["data"]["user"]; };
    EXPECT_EQ(info()["day"].intOr(-1), 2);
    // A second grant adds its days to those left, 2 + 30 = 32, and the level becomes that of the
    // new grant.
    grantVip(giver.player(), 3, 30, clock.wallTime());
    EXPECT_EQ(info()["day"].intOr(-1), 32);
    EXPECT_EQ(info()["level"].intOr(-1), 3);
    giver.clear();
    // Exactly the 32 days that were granted, so the membership must be over at that moment, with
    // one broadcast and 0 days left.
    clock.advance(std::chrono::hours(32 * 24));
    EXPECT_FALSE(giver.player().isVip());
    EXPECT_EQ(broadcastsOf(giver, HallEvent::VipExpired), 1);
    EXPECT_EQ(info()["day"].intOr(-1), 0);
}

TEST_F(Purses, TheBackpackListsOnlyWhatIsHeld)
{
    const auto props = [&] { return giver.ask(CMD::SERVER_KNAPSACKVIEW, Query("prop.getUserPropList"))["data"]; };
    ASSERT_EQ(props().items().size(), 2U);
    EXPECT_EQ(props().at(0)["propid"].text(), "101");
    EXPECT_EQ(props().at(0)["num"].intOr(0), 5);
    // Using a card fails once none is left, which ends the loop. The entry must then vanish from
    // the list and not stay with a count of 0.
    while (useProp(giver.player(), prop::renameCard)) {
    }
    ASSERT_EQ(props().items().size(), 1U);
}

} // namespace
} // namespace quorvel::server
