// What a claimed tier of the top-up activity gives, read as a hostile server may write it.
#include "features/active/ChargeActiveNode.h"
#include "routes/Read.h"
#include "support/Hostile.h"
#include "support/Testing.h"

namespace quorvel {
namespace {

// Numbers are read leniently: "2" in quotes counts as 2, and -5 as 0. Entries that are not objects
// are dropped, while an empty object stays as an empty award, so four entries leave two. An object
// in place of the list still decodes, with no awards.
TEST(ChargePaid, AClaimedTopUpTierGivesTheAwardsThatRead)
{
    const struct {
        const char* data;
        std::vector<ChargeAward> awards;
    } cases[] = {
        {R"([{"num": 5000, "img": "gold.png", "name": "chips"}, {"num": "2", "name": "horns"}])",
         {{.num = 5000, .img = "gold.png", .name = "chips"}, {.num = 2, .name = "horns"}}},
        {R"([{"num": -5, "name": "debt"}, "junk", [1], {}])", {{.name = "debt"}, {}}},
        {R"({"num": 5})", {}},
    };
    for (const auto& [data, awards] : cases)
        EXPECT_EQ(ChargePaid::decode(*Json::parse(data)), ChargePaid{awards}) << data;
}

TEST(ChargePaid, TheAwardsTextsAreBounded)
{
    const auto paid = ChargePaid::decode(withHugeTexts(R"([{"num": 1, "img": "@", "name": "@"}])"));
    // `front` needs an award to be there, so this has to stop the test. The picture and the name
    // each have their own bound.
    ASSERT_TRUE(paid && paid->awards.size() == 1);
    EXPECT_TRUE(isHugeTextCut(paid->awards.front().img, bound::address));
    EXPECT_TRUE(isHugeTextCut(paid->awards.front().name, bound::title));
}

} // namespace
} // namespace quorvel
