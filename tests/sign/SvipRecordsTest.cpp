// The SVIP part of the calendar, read from its replies as a hostile server may write them.
#include "features/sign/SvipLadder.h"
#include "routes/Read.h"
#include "support/Hostile.h"
#include "support/Testing.h"

namespace quorvel {
namespace {

// An object always decodes, even an empty one, while a string or an array gives nullopt. Whole
// numbers may come as text, so "1500" reads as 1500, but "gold" and 1.5 leave the field at its
// default. A config that is an array counts as empty.
TEST(SvipRecords, TheDailyAwardKeepsLevelsInRangeInOrderAndAmountsAboveNothing)
{
    const struct {
        const char* data;
        std::optional<SvipDailyAward> award;
    } cases[] = {
        {R"({"userdata": {"level": "2", "payable": "1500"},
             "config": {"3": {"reward": 300, "img": "c.png"}, "1": {"reward": "100", "img": "a.png"}}})",
         SvipDailyAward{
             .level = 2,
             .payable = 1500,
             .config = {{.level = 1, .reward = 100, .img = "a.png"}, {.level = 3, .reward = 300, .img = "c.png"}}}},
        // Levels that are no level are left out; amounts below nothing are none.
        {R"({"userdata": {"level": 101, "payable": -5},
             "config": {"0": {"reward": 1}, "101": {"reward": 1}, "-2": {}, "x": {}, "2": {"reward": -9}}})",
         SvipDailyAward{.config = {{.level = 2}}}},
        {R"({"userdata": {"level": "gold", "payable": 1.5}, "config": [1, 2]})", SvipDailyAward{}},
        {R"({})", SvipDailyAward{}},
        {R"("award")", std::nullopt},
        {R"([])", std::nullopt},
    };
    // The value is wrapped in an array and taken out again, so a bare string reaches decode the
    // same way as an object does.
    for (const auto& [data, award] : cases)
        EXPECT_EQ(SvipDailyAward::decode(Json::parse(QByteArray("[") + data + "]")->at(0)), award) << data;

    const auto huge = SvipDailyAward::decode(withHugeTexts(R"({"config": {"1": {"img": "@"}}})"));
    // Stops the test here on a failed decode, since the next line reads the first entry.
    ASSERT_TRUE(huge && huge->config.size() == 1);
    EXPECT_TRUE(isHugeTextCut(huge->config.front().img, bound::address));
}

// The same reading as for the daily award: "2500" counts as 2500, while -1, 2.5 and "lots" leave
// the default, and only a value that is no object gives nullopt.
TEST(SvipRecords, WhatWasReceivedIsNeverBelowNothing)
{
    const struct {
        const char* data;
        std::optional<SvipReceived> received;
    } cases[] = {
        {R"({"payable": 0, "nowreceived": "2500"})", SvipReceived{.payable = 0, .nowreceived = 2500}},
        {R"({"payable": -100, "nowreceived": -1})", SvipReceived{}},
        {R"({"payable": "lots", "nowreceived": 2.5})", SvipReceived{}},
        {R"({})", SvipReceived{}},
        {R"(5)", std::nullopt},
        {R"([])", std::nullopt},
    };
    for (const auto& [data, received] : cases)
        EXPECT_EQ(SvipReceived::decode(Json::parse(QByteArray("[") + data + "]")->at(0)), received) << data;
}

} // namespace
} // namespace quorvel
