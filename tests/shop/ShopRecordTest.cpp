#include "features/shop/ShopRecord.h"
#include "driver/Player.h"
#include "platform/PayDesk.h"
#include "routes/Shop.h"
#include "server/Shop.h"

namespace quorvel {
namespace {

TEST(ShopRecordFormats, DatesAndTimesOfTheServer)
{
    EXPECT_EQ(string2time("20190305", Language::Thailand), "05/03/2562");
    EXPECT_EQ(string2time("20190305", Language::English), "05/03/2019");
    EXPECT_EQ(string2time("2019035", Language::English), "2019035");
    EXPECT_EQ(string2time2("071502"), "07.15.02");
    EXPECT_EQ(string2time2("7:15"), "7:15");
}

TEST(ShopRecordRows, ReadFromAnyReplyWithItsCodeAndBoundTheRest)
{
    const auto decode = [](const QByteArray& text) { return PurchaseHistory::decodeReply(*Json::parse(text)); };
    const struct {
        QByteArray reply;
        std::optional<PurchaseHistory> history;
    } cases[] = {
        {R"({"code": 200, "data": [{"name": "A", "money": 35, "time": "t1", "timeStamp": 0},
                                   {"name": "B", "money": "100", "time": "t2", "timeStamp": "x"}, 7,
                                   {"name": "C", "money": "35", "time": "t3", "timeStamp": "86400.5"}]})",
         PurchaseHistory{{{.name = "A", .money = "35", .time = "t1", .timeStamp = 0},
                          {.name = "B", .money = "100", .time = "t2"},
                          {.name = "C", .money = "35", .time = "t3", .timeStamp = 86400}}}},
        // "None yet", and a refusal whose rows are listed all the same.
        {R"({"code": 201})", PurchaseHistory{.none = true}},
        {R"({"code": "300", "data": [{"name": "A"}]})", PurchaseHistory{{{.name = "A"}}}},
        // Times that no date can have, and data that is no list.
        {R"({"code": 200, "data": [{"name": "A", "timeStamp": 1e300}, {"name": "B", "timeStamp": -1e13}]})",
         PurchaseHistory{{{.name = "A"}, {.name = "B"}}}},
        {R"({"code": 200, "data": {"name": "A"}})", PurchaseHistory{}},
        // No whole code: nothing to show.
        {R"({"data": [{"name": "A"}]})", std::nullopt},
        {R"({"code": 1e20})", std::nullopt},
        {R"([{"name": "A"}])", std::nullopt},
    };
    for (const auto& [reply, history] : cases)
        EXPECT_EQ(decode(reply), history) << reply.toStdString();
    const QByteArray long_(100'000, 'x');
    const auto bounded = decode(R"({"code": 200, "data": [{"name": ")" + long_ + R"(", "money": ")" + long_ +
                                R"(", "time": ")" + long_ + R"("}]})");
    ASSERT_TRUE(bounded);
    for (const QString& text : {bounded->rows[0].name, bounded->rows[0].money, bounded->rows[0].time})
        EXPECT_EQ(text.size(), PurchaseRow::textLimit);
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
    const double apart = goods[0].toScene({0, 0}).y() - goods[1].toScene({0, 0}).y();
    EXPECT_DOUBLE_EQ(std::abs(apart), 63) << "rows stand 3 points apart";
    player.savePicture("shop-record-" + GetParam());
}

INSTANTIATE_TEST_SUITE_P(Languages, History, ::testing::Values("USA", "Thailand"));

} // namespace
} // namespace quorvel
