// The records of the VIP screens, read from replies as the server may write them.
#include "routes/Vip.h"
#include "support/Testing.h"

namespace quorvel {
namespace {

// Decodes the replies behind the VIP screens: the renewal data, the list of upgrades and the login
// reward. Missing or unusable values become empty fields and the record is still returned; an
// array in place of the object is refused. The upgrades are the exception, as they are read from
// an array and lose the entries that do not qualify. Numbers and texts are converted to the type
// of the field, whichever form was sent.
Json json(const char* text)
{
    return *Json::parse(text);
}

TEST(VipRecords, RenewalReadsItsLevelInRangeAndTakesWhatIsMissingAsEmpty)
{
    // The offer expected from the first reply below, which mixes both forms: gid 31 is sent as a
    // number and kept as text, gold "200000" is sent as text and kept as a number.
    const VipOffer silver{.gid = "31",
                          .money = "99",
                          .exp_day = "30",
                          .dis = "8",
                          .gold = 200000,
                          .loginGold = 5000,
                          .magicProp = 10,
                          .mark = "Mark",
                          .emotion = "Faces",
                          .special_effect = "Glow",
                          .service = "Care"};
    // A bad level does not spoil the day next to it. 4294967298 is 2^32 + 2: cut to 32 bits it
    // would pass as level 2, so the range has to be checked on the full number. Parts of the wrong
    // kind, such as an array for vip, are read as empty.
    const struct {
        const char* reply;
        std::optional<VipRenewData> renewal;
    } cases[] = {
        {R"({"vip": {"gid": 31, "money": "99", "exp_day": 30, "dis": "8", "gold": "200000", "loginGold": 5000,
                     "magicProp": "10", "mark": "Mark", "emotion": "Faces", "special_effect": "Glow",
                     "service": "Care"},
             "user": {"level": "2", "day": 12}})",
         VipRenewData{.vip = silver, .level = 2, .day = 12}},
        // A level that picks no picture is none.
        {R"({"user": {"level": 4, "day": "3"}})", VipRenewData{.day = 3}},
        {R"({"user": {"level": 0}})", VipRenewData{}},
        {R"({"user": {"level": "gold"}})", VipRenewData{}},
        {R"({"user": {"level": 4294967298}})", VipRenewData{}},
        // Without goods the renew button does nothing.
        {R"({"vip": {"money": 99}, "user": {"level": 3}})", VipRenewData{.vip = {.money = "99"}, .level = 3}},
        {R"({"vip": [1, 2], "user": "none"})", VipRenewData{}},
        {R"({"vip": {"gold": -7, "day": -1}})", VipRenewData{}},
        {R"({})", VipRenewData{}},
        {R"([])", std::nullopt},
    };
    for (const auto& [reply, renewal] : cases)
        EXPECT_EQ(VipRenewData::decode(json(reply)), renewal) << reply;
}

TEST(VipRecords, UpgradesKeepTheOffersOfTheThreeLevelsInTheirOrder)
{
    // Only levels 1 to 3 stay, and "1" as text is one of them. Level 3 comes before 1 here and
    // must do so in the result, which shows that the list is filtered and not sorted.
    const std::vector<VipOffer> offers = vipUpgrades(json(R"([
        {"level": 3, "gid": 9}, {"level": "1", "gid": 7}, {"level": 0, "gid": 1}, {"level": 7, "gid": 2},
        {"level": "abc", "gid": 3}, {"gid": 4}, "junk", {"level": 2.5, "gid": 5}
    ])"));
    std::vector<std::pair<int, QString>> levels;
    for (const VipOffer& offer : offers)
        levels.emplace_back(offer.level, offer.gid);
    EXPECT_EQ(levels, (std::vector<std::pair<int, QString>>{{3, "9"}, {1, "7"}}));
    // An object is no list, even if it looks like a single offer.
    EXPECT_TRUE(vipUpgrades(json(R"({"level": 1})")).empty());
}

TEST(VipRecords, LoginRewardShowsItsLinesAsTheyCome)
{
    // Only gold is read as a number, and -30 or "x" make it 0. The two login lines are texts for
    // display: 500 becomes "500", and "+700" keeps its sign.
    const struct {
        const char* reply;
        std::optional<VipLoginReward> reward;
    } cases[] = {
        {R"({"gold": "1200", "login_gold": 500, "login_add_gold": "+700"})",
         VipLoginReward{.gold = 1200, .login_gold = "500", .login_add_gold = "+700"}},
        {R"({"gold": -30})", VipLoginReward{}},
        {R"({"gold": "x"})", VipLoginReward{}},
        {R"([])", std::nullopt},
    };
    for (const auto& [reply, reward] : cases)
        EXPECT_EQ(VipLoginReward::decode(json(reply)), reward) << reply;
}

} // namespace
} // namespace quorvel
