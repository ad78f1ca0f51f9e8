// The records of the shop, the offers and the relief, read from replies as the server may write them.
#include "routes/Shop.h"
#include "support/Testing.h"

namespace quorvel {
namespace {

// Parses short JSON replies and checks the shop offer, the daily offer and the relief state
// decoded from them. The server may write a number as a number or as text, and both forms have to
// give the same record. The two offers are refused when a part they depend on is missing or
// malformed, while the relief state falls back to zeros. The cases run from a table, with the
// reply itself printed on failure.
Json json(const char* text)
{
    // The result is dereferenced without a check, so the texts given here must be valid JSON.
    return *Json::parse(text);
}

TEST(ShopRecords, QuickOfferNeedsGoodsAndAWholeNumberOfChips)
{
    // Both gold and gid are required; money may be missing and is then left empty. A gold of 0 is
    // accepted, whereas -5, 1.5 and "lots" refuse the offer instead of being rounded or taken as
    // 0.
    const struct {
        const char* reply;
        std::optional<QuickOffer> offer;
    } cases[] = {
        {R"({"gold": 1500000, "money": 35, "gid": 7})", QuickOffer{.money = "35", .coins = 1500000, .gid = "7"}},
        {R"({"gold": "2000", "money": "0.99", "gid": "g1"})", QuickOffer{.money = "0.99", .coins = 2000, .gid = "g1"}},
        {R"({"gold": 0, "gid": 7})", QuickOffer{.coins = 0, .gid = "7"}},
        // A single key is no ready offer: the dialog asks the server.
        {R"({"money": 100})", std::nullopt},
        {R"({"gold": 10, "money": 5})", std::nullopt},
        {R"({"gold": -5, "gid": 7})", std::nullopt},
        {R"({"gold": "lots", "gid": 7})", std::nullopt},
        {R"({"gold": 1.5, "gid": 7})", std::nullopt},
        {R"([])", std::nullopt},
    };
    for (const auto& [reply, offer] : cases)
        EXPECT_EQ(QuickOffer::decode(json(reply)), offer) << reply;
}

TEST(ShopRecords, OfferSplitsItsTextsAndNeedsThemAndItsGoods)
{
    // The desc comes either as one text, split at each @, or as an array whose numbers are turned
    // into text, so 35 gives "35". An empty one of either form means no offer, as does a missing
    // gid.
    const struct {
        const char* reply;
        std::optional<Offer> offer;
    } cases[] = {
        {R"({"desc": "50%@Twice the chips@100,000@35", "gid": 12, "money": "35", "local_name": "Chips"})",
         Offer{.desc = {"50%", "Twice the chips", "100,000", "35"}, .gid = "12", .money = "35", .local_name = "Chips"}},
        {R"({"desc": "Main@first@second", "gid": "a"})", Offer{.desc = {"Main", "first", "second"}, .gid = "a"}},
        {R"({"desc": ["100K", "for", 35], "gid": "g1"})", Offer{.desc = {"100K", "for", "35"}, .gid = "g1"}},
        // No offer today.
        {R"({"gid": 12})", std::nullopt},
        {R"({"desc": "", "gid": 12})", std::nullopt},
        {R"({"desc": "Main@first@second"})", std::nullopt},
        {R"({"desc": [], "gid": 12})", std::nullopt},
        {R"([])", std::nullopt},
    };
    for (const auto& [reply, offer] : cases)
        EXPECT_EQ(Offer::decode(json(reply)), offer) << reply;
}

TEST(ShopRecords, ReliefCountsWhatIsMissingOrNoNumberAsNothing)
{
    // A field that cannot be read gives 0 without affecting the others, and 12.5 is not cut to 12.
    // Only a reply that is no object is refused.
    const struct {
        const char* reply;
        std::optional<ReliefState> state;
    } cases[] = {
        {R"({"current": "2", "count": 3, "gold": 2000, "done": 1})",
         ReliefState{.current = 2, .count = 3, .gold = 2000, .done = 1}},
        {R"({"gold": "many", "done": "0"})", ReliefState{}},
        {R"({"gold": 12.5})", ReliefState{}},
        {R"({})", ReliefState{}},
        {R"([])", std::nullopt},
    };
    for (const auto& [reply, state] : cases)
        EXPECT_EQ(ReliefState::decode(json(reply)), state) << reply;

    // Checks that relief() puts each number in its own field: current 1 becomes cur, and count
    // stays 3.
    const PoChanData relief = ReliefState::decode(json(R"({"current": 1, "count": 3, "gold": 900})"))->relief();
    EXPECT_EQ(std::tuple(relief.gold, relief.cur, relief.count), std::tuple(900, 1, 3));
}

} // namespace
} // namespace quorvel
