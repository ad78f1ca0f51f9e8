/*
 * Checks the backpack from three sides: its grid arithmetic, its dialog as a signed-in player uses
 * it, and the decoding of prop lists from JSON. The Backpack fixture signs in a guest and opens
 * the dialog before a test body runs, and Pictures repeats that for each district it is given. The
 * grid and decoding tests need no player, as they call static functions with plain values.
 */
#include "driver/Player.h"
#include "features/backpack/BackpackLayer.h"
#include "server/Props.h"

namespace quorvel {
namespace {

TEST(BackpackGrid, FiveCellsARowFromTheTopAndScrollingFromTheSecondRow)
{
    // Five cells fill a row of 308. 6 items need two rows, 616, and 12 need three, 924, while a
    // single row is raised from 308 to 461.
    EXPECT_EQ(BackpackLayer::innerHeight(1), 461);
    EXPECT_EQ(BackpackLayer::innerHeight(5), 461);
    EXPECT_EQ(BackpackLayer::innerHeight(6), 616);
    EXPECT_EQ(BackpackLayer::innerHeight(12), 924);
    // y grows upwards, so the first row lies one row height below the top: 461 - 308 = 153.
    EXPECT_EQ(BackpackLayer::cellPosition(0, 461), Point(0, 153));
    EXPECT_EQ(BackpackLayer::cellPosition(5, 616), Point(0, 616 - 616 - 5));
    EXPECT_EQ(BackpackLayer::cellPosition(4, 616), Point(4 * 207, 308));
}

struct Backpack : Journey {
    void SetUp() override { open(); }
    // The dialog's close callback counts into this fixture: it must run while the fixture still stands.
    void TearDown() override { player.services().dialogs.CleanupAllDialog(); }
    void open(const QString& district = "USA")
    {
        player.signInAsGuest(district);
        player.services().dialogs.showDialog(routes::BackpackLayer, {.onShowCb = [this] { ++shown; }});
        player.wait(1s);
        // A failure here leaves only open(), but as it is fatal during SetUp, the test body is
        // skipped.
        ASSERT_TRUE(player.sees("BackpackLayer"));
    }
    int shown = 0;
};

TEST_F(Backpack, AHornSentFromItCountsDownAndTheProfileShowsAgainOnceOnAnyClose)
{
    EXPECT_EQ(player.allInSight("btnUse").size(), 2U);
    player.savePicture("backpack");
    std::vector<Node> uses = player.allInSight("btnUse");
    // The test wants the leftmost button, so it sorts by left edge and does not rely on the order
    // of the search.
    std::ranges::sort(uses, {}, [](const Node& use) { return use.boundsInScene().left(); });
    player.tap(uses.front());
    ASSERT_TRUE(player.sees("LabaLayer"));
    player.type("txtInput", "Hello");
    player.tap("btnSend");
    player.wait(1s);
    EXPECT_FALSE(player.sees("LabaLayer"));
    EXPECT_TRUE(player.reads("x4"));
    EXPECT_EQ(server::propCount(player.account(), server::prop::horn), 4);
    player.pressBack();
    player.wait(100ms);
    EXPECT_FALSE(player.sees("BackpackLayer"));
    EXPECT_EQ(shown, 1);
}

struct Pictures : Backpack, ::testing::WithParamInterface<const char*> {
    // Replaces the inherited SetUp and does not call it, as that would sign in and open the dialog
    // a second time.
    void SetUp() override { open(GetParam()); }
};

TEST_P(Pictures, OfTheBackpack)
{
    // The QString on one side makes this compare texts and not the addresses of two char pointers.
    player.savePicture(QString("backpack-") + (GetParam() == QString("Thailand") ? "th" : "en"));
}

INSTANTIATE_TEST_SUITE_P(Languages, Pictures, ::testing::Values("USA", "Thailand"));

TEST(BackpackReplies, PropsNeedAnIdAndKeepTheirTextsAndCountsInBounds)
{
    const auto json = [](const QByteArray& text) { return Json::parse(text).value_or(Json()); };
    const QByteArray long_(10'000, 'x');
    // In the first case the numeric id 102 becomes text and -4 is raised to 0, while the entry
    // without an id and the bare 7 are dropped. 1e400 is beyond a double and counts as 0. An empty
    // array is an empty list, but an object in place of the array is no list at all.
    const struct {
        QByteArray data;
        std::optional<PropList> list;
    } cases[] = {
        {R"([{"propid": "101", "name": "Horn", "num": 3}, {"name": "No id"}, 7, {"propid": 102, "num": -4}])",
         PropList{{{.propid = "101", .name = "Horn", .num = 3}, {.propid = "102", .num = 0}}}},
        {R"([{"propid": "101", "num": "1e400"}])", PropList{{{.propid = "101", .num = 0}}}},
        {R"([])", PropList{}},
        {R"({"propid": "101"})", std::nullopt},
    };
    for (const auto& [data, list] : cases)
        EXPECT_EQ(PropList::decode(json(data)), list) << data.toStdString();
    const auto bounded = PropList::decode(json(R"([{"propid": ")" + long_ + R"(", "name": ")" + long_ +
                                               R"(", "desc": ")" + long_ + R"(", "icon": ")" + long_ + R"("}])"));
    ASSERT_TRUE(bounded);
    const Prop& prop = bounded->props[0];
    EXPECT_EQ(std::tuple(prop.propid.size(), prop.name.size(), prop.desc.size(), prop.icon.size()),
              std::tuple(Prop::idLimit, Prop::textLimit, Prop::textLimit, Prop::addressLimit));
}

} // namespace
} // namespace quorvel
