/*
 * Checks how the purchase record is read and shown: server dates become display text, reply
 * entries become PurchaseRow values, and the dialog shows its empty note or its rows. The dialog
 * test runs once for each district and buys through a PayDesk that approves, so the rows it
 * expects come from orders made in the same test.
 */
#include "features/shop/ShopRecord.h"
#include "driver/Player.h"
#include "platform/PayDesk.h"
#include "routes/Shop.h"
#include "server/Shop.h"

namespace quorvel {
namespace {

TEST(ShopRecordFormats, DatesAndTimesOfTheServer)
{
    // Thai dates count years in the Buddhist Era, 543 ahead: 2019 + 543 = 2562.
    EXPECT_EQ(string2time("20190305", Language::Thailand), "05/03/2562");
    EXPECT_EQ(string2time("20190305", Language::English), "05/03/2019");
    // Seven digits make no date, so the text comes back unchanged.
    EXPECT_EQ(string2time("2019035", Language::English), "2019035");
    EXPECT_EQ(string2time2("071502"), "07.15.02");
    EXPECT_EQ(string2time2("7:15"), "7:15");
}

TEST(ShopRecordRows, TimeStampsCountOnlyInEnglish)
{
    // The bare 7 is no object and yields no row, so four entries give three rows.
    const Json data = *Json::parse(R"([{"name": "A", "money": 35, "time": "t1", "timeStamp": 0},
                                        {"name": "B", "money": "100", "time": "t2", "timeStamp": "x"}, 7,
                                        {"name": "C", "money": "35", "time": "t3", "timeStamp": "86400"}])");
    const auto english = PurchaseRow::listOf(data, Language::English);
    ASSERT_EQ(english.size(), 3u);
    // Zero is a real time stamp, distinct from the missing one of row B.
    EXPECT_EQ(english[0].timeStamp, 0);
    EXPECT_EQ(english[0].money, "35");
    EXPECT_FALSE(english[1].timeStamp);
    EXPECT_EQ(english[2].timeStamp, 86400) << "a number written as text is a number too";
    for (const PurchaseRow& row : PurchaseRow::listOf(data, Language::Thailand))
        EXPECT_FALSE(row.timeStamp) << row.name.toStdString();
    EXPECT_TRUE(PurchaseRow::listOf(Json(), Language::English).empty());
}

struct History : Journey, ::testing::WithParamInterface<QString> {
    PayDesk desk{clock, player.device.http, server.web.base(), server.module<server::Shop>().storeKey(),
                 PayDesk::always(PayAnswer::Approve)};
};

TEST_P(History, ShowsTheNoteUntilAPurchaseAndThenItsRow)
{
    player.signInAsGuest(GetParam());
    player.wait(1s);
    desk.offerOn(player.device.phone);
    player.services().dialogs.showDialog(routes::ShopRecord);
    player.wait(1s);
    EXPECT_TRUE(player.sees("txtEmpty"));
    player.tap("btnClose");
    player.wait(1s);
    EXPECT_FALSE(player.sees("lvRecord"));

    // Paid orders, as a store would report them; the newest comes first.
    for (const char* gid : {"202", "201"}) {
        ASSERT_TRUE(player.services().orders.buy({.goods = {.gid = gid}, .paytype = 2}));
        player.wait(1s);
    }
    player.services().dialogs.showDialog(routes::ShopRecord);
    player.wait(1s);
    EXPECT_FALSE(player.sees("txtEmpty"));
    const auto goods = player.allInSight("txtGoods");
    ASSERT_EQ(goods.size(), 2u);
    EXPECT_TRUE(player.reads(GetParam() == "Thailand" ? "ชิป 350,000" : "350,000 chips"));
    EXPECT_TRUE(player.reads(GetParam() == "Thailand" ? "35 บาท" : "35 THB")) << "the price with its currency";
    // Only the distance counts, not which row is listed first. Label to label it spans one row and
    // one gap: 60 + 3 = 63.
    const double apart = goods[0].toScene({0, 0}).y() - goods[1].toScene({0, 0}).y();
    EXPECT_DOUBLE_EQ(std::abs(apart), 63) << "rows stand 3 points apart";
    player.savePicture("shop-record-" + GetParam());
}

INSTANTIATE_TEST_SUITE_P(Languages, History, ::testing::Values("USA", "Thailand"));

} // namespace
} // namespace quorvel
