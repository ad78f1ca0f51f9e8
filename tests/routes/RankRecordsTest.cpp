// The leaderboards' records, read from pages as a hostile server may write them.
#include "routes/Friends.h"
#include "routes/Read.h"
#include "support/Testing.h"

#include <limits>

namespace quorvel {
namespace {

// Builds leaderboard messages with extreme values and checks the rows, pages, hall lists and prize
// rules decoded from them. Two ways of handling a bad number are pinned down here: an amount of
// chips is brought to the nearest bound, while an id, level, prize or period out of range becomes
// 0. Surplus rows and prizes are cut off, and the rest is still read.
TEST(RankRecords, APlaceKeepsItsAmountAndLevelsInRange)
{
    constexpr qint64 most64 = std::numeric_limits<qint64>::max();
    constexpr qint64 least64 = std::numeric_limits<qint64>::min();
    struct Case {
        qint64 uid, num;
        int level, svip;
        RankRow read;
    };
    // Fields left out of the expected row keep their defaults. Levels 3 and 10 are read, but 4 and
    // 11, one higher, are not brought down to them: they count as none. Amounts may be negative,
    // so they are bounded on both sides, from -mostChips to mostChips.
    for (const Case& row : std::vector<Case>{
             {7, 1'000'000, 3, 10, {.uid = 7, .num = 1'000'000, .viplevel = 3, .svip = 10}},
             // A week's loss stays one.
             {7, -40'000, 0, 0, {.uid = 7, .num = -40'000}},
             {-7, most64, 4, 11, {.uid = 0, .num = mostChips}},
             {least64, least64, -1, std::numeric_limits<int>::min(), {.uid = 0, .num = -mostChips}},
         }) {
        rank_pb::uinfo message;
        message.set_uid(row.uid);
        message.set_num(row.num);
        message.set_level(row.level);
        message.set_svip(row.svip);
        EXPECT_EQ(RankRow::decode(message), row.read) << row.uid << " " << row.num;
    }
}

TEST(RankRecords, APageIsBoundedInRowsAndNamesTheOwnPlaceOnlyWhenSent)
{
    rank_pb::rankList page;
    // Five places more than a page keeps.
    for (int place = 0; place < RankPage::mostRows + 5; ++place)
        page.add_rank()->set_uid(place + 1);
    const auto read = RankPage::decode(page);
    ASSERT_TRUE(read);
    EXPECT_EQ(read->rows.size(), size_t(RankPage::mostRows));
    EXPECT_FALSE(read->own);
    // Calling mutable_user() is what makes the field present in the message; until then the page
    // has no own place.
    page.mutable_user()->set_uid(9);
    EXPECT_EQ(RankPage::decode(page)->own->uid, 9);

    // Only one list and one own place are sent, and for different boards: winchips fills list 1,
    // wealthuser own place 0. The other slots must stay empty, so neither may be derived from the
    // other.
    rank_pb::hall hall;
    hall.add_winchips()->set_uid(3);
    hall.mutable_wealthuser()->set_uid(4);
    const auto ranks = HallRanks::decode(hall);
    ASSERT_TRUE(ranks);
    EXPECT_TRUE(ranks->lists[0].empty());
    ASSERT_EQ(ranks->lists[1].size(), 1u);
    EXPECT_EQ(ranks->own[0]->uid, 4);
    EXPECT_FALSE(ranks->own[1]);
}

// The countdown reads the time as a clock's duration: one past any period would overflow it, and counts as none.
TEST(RankRecords, TheRulesKeepTenPrizesInRangeAndATimeWithinAPeriod)
{
    for (const auto& [time, read] :
         std::vector<std::pair<qint64, qint64>>{{3600, 3600},
                                                {RankRules::longestPeriod, RankRules::longestPeriod},
                                                {RankRules::longestPeriod + 1, 0},
                                                {std::numeric_limits<qint64>::max(), 0},
                                                {-5, 0}}) {
        rank_pb::config config;
        config.set_time(time);
        EXPECT_EQ(RankRules::decode(config)->time, read) << time;
    }
    rank_pb::config config;
    // The two bad prizes must become 0 and keep their places. Dropping them would move every later
    // prize up to a better rank.
    for (const qint64 prize : {500LL, -1LL, std::numeric_limits<qint64>::max()})
        config.add_reward(prize);
    for (int more = 0; more < 20; ++more)
        config.add_reward(1);
    const auto rules = RankRules::decode(config);
    // Stops the test here if the size is wrong, since the lines below index into the vector.
    ASSERT_EQ(rules->reward.size(), size_t(RankRules::prizedPlaces));
    EXPECT_EQ(rules->reward[0], 500);
    EXPECT_EQ(rules->reward[1], 0);
    EXPECT_EQ(rules->reward[2], 0);
}

} // namespace
} // namespace quorvel
