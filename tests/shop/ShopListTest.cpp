// The shop's goods, read from "pay.shop" as a hostile server may write it.
#include "features/shop/Goods.h"
#include "routes/Read.h"
#include "support/Hostile.h"
#include "support/Testing.h"

#include <QJsonArray>

namespace quorvel {
namespace {

// Key "1" holds coins by pay type, "2" the tools and "3" the VIP tiers. Entries that cannot be
// sold are dropped one by one, without losing the rest of the list.
TEST(ShopList, GoodsNeedAWholeIdAndAPayTypeInRange)
{
    const auto list = ShopList::decode(*Json::parse(R"({
        "1": {"2": [{"gid": 11, "img": "a.png", "rate": "10%", "money": "35", "gold": "150000*2"}, {"img": "no id"},
                    "junk", {"gid": ""}],
              "-1": [{"gid": 12}], "100": [{"gid": 13}], "x": [{"gid": 14}], "0": [{"gid": 15}]},
        "2": [{"gid": "t1", "desc": "Horn", "money": "500", "local_name": "Loudspeaker"}, {"desc": "no id"}],
        "3": [["p1", "p2", "p3", "p4", "p5", "p6", "p7", "99", "g3"], ["only a price"], ["x"], ["a fourth tier"]]
    })"));
    ASSERT_TRUE(list);
    // Of the five pay types only "2" and "0" are kept: -1 and 100 are out of range and "x" is no
    // number.
    EXPECT_EQ(list->coins.size(), 2u);
    ASSERT_TRUE(list->coinsFor(2));
    // Four entries go in and one comes out; a missing id, a bare string and an empty id are all
    // dropped. The numeric id 11 is read as text.
    EXPECT_EQ(
        *list->coinsFor(2),
        (std::vector<CoinGoods>{{.gid = "11", .img = "a.png", .rate = "10%", .money = "35", .gold = "150000*2"}}));
    EXPECT_EQ(list->coinsFor(0)->size(), 1u);
    EXPECT_FALSE(list->coinsFor(-1) || list->coinsFor(100));
    EXPECT_EQ(list->tools,
              (std::vector<ToolGoods>{{.gid = "t1", .desc = "Horn", .money = "500", .local_name = "Loudspeaker"}}));
    ASSERT_EQ(list->vips.size(), 3u);
    // The first seven texts are privileges, then come price and id. Levels count down from 3 by
    // position, so the third row is level 1, and the fourth is left out.
    EXPECT_EQ(
        list->vips[0],
        (VipTier{.privileges = {"p1", "p2", "p3", "p4", "p5", "p6", "p7"}, .price = "99", .gid = "g3", .level = 3}));
    EXPECT_EQ(list->vips[2].level, 1);

    // Nothing at all and an empty list are both accepted here.
    for (const char* none : {"[]", R"({"1": "x", "2": {}, "3": 7})"}) {
        const auto read = ShopList::decode(*Json::parse(none));
        EXPECT_TRUE(!read || (read->coins.empty() && read->tools.empty() && read->vips.empty())) << none;
    }
}

TEST(ShopList, TextsAreBoundedAndListsCapped)
{
    const auto list = ShopList::decode(withHugeTexts(R"({
        "1": {"1": [{"gid": 1, "img": "@", "rate": "@", "money": "@", "gold": "@"}, {"gid": "@"}]},
        "2": [{"gid": 2, "img": "@", "desc": "@", "money": "@", "local_name": "@"}],
        "3": [["@", "@", "@", "@", "@", "@", "@", "@", "@"]]
    })"));
    ASSERT_TRUE(list);
    // Two goods were sent; the one with the huge id is dropped, since a shortened id would name
    // something else.
    ASSERT_EQ(list->coinsFor(1)->size(), 1u) << "an id too long to be whole sells nothing";
    const CoinGoods& coins = list->coinsFor(1)->front();
    EXPECT_TRUE(isHugeTextCut(coins.img, bound::address) && isHugeTextCut(coins.rate, bound::figure) &&
                isHugeTextCut(coins.money, bound::figure) && isHugeTextCut(coins.gold, bound::figure));
    ASSERT_EQ(list->tools.size(), 1u);
    const ToolGoods& tool = list->tools.front();
    EXPECT_TRUE(isHugeTextCut(tool.img, bound::address) && isHugeTextCut(tool.desc, bound::title) &&
                isHugeTextCut(tool.money, bound::figure) && isHugeTextCut(tool.local_name, bound::title));
    ASSERT_EQ(list->vips.size(), 1u);
    // A tier keeps its place when its id is too long, but the id is left empty.
    EXPECT_TRUE(list->vips.front().gid.isEmpty());
    EXPECT_TRUE(isHugeTextCut(list->vips.front().price, bound::figure));
    for (const QString& privilege : list->vips.front().privileges)
        EXPECT_TRUE(isHugeTextCut(privilege, bound::title));

    // One array of 5000 valid goods serves both keys, so each list has to apply the cap itself.
    QJsonArray many;
    for (int gid = 1; gid <= 5000; ++gid)
        many.append(QJsonObject{{"gid", gid}});
    const auto full = ShopList::decode(Json(QJsonObject{{"1", QJsonObject{{"1", many}}}, {"2", many}}));
    EXPECT_EQ(full->coinsFor(1)->size(), ShopList::mostGoods);
    EXPECT_EQ(full->tools.size(), ShopList::mostGoods);
}

} // namespace
} // namespace quorvel
