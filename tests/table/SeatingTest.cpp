/*
 * Checks how seats are turned around the table, how the roster files its players and how names are
 * shortened, on plain records without a stage.
 */
#include "table/Roster.h"

#include "support/Testing.h"

namespace quorvel {
namespace {

PlayerInfo player(Uid uid, std::optional<Seat> seat)
{
    PlayerInfo record;
    record.uid = uid;
    record.seatId = seat;
    return record;
}

std::vector<Uid> uidsOf(const std::vector<PlayerInfo>& players)
{
    std::vector<Uid> uids;
    std::ranges::transform(players, std::back_inserter(uids), &PlayerInfo::uid);
    return uids;
}

TEST(SeatRing, TheOwnSeatIsAtTheBottomAndASpectatorSeesTheLastSeatThere)
{
    struct Case {
        std::optional<Seat> own;
        std::vector<int> views;
    };
    // The own seat lands in the middle view, 3 of 5 or 5 of 9. A spectator gets the ring turned as
    // if sitting in the last seat: seat 4 of 5 is at view 3, so seat 0 follows two further on at
    // view 5 − 1 = 4.
    for (const Case& c : {Case{Seat{2}, {1, 2, 3, 4, 5}},
                          {std::nullopt, {4, 5, 1, 2, 3}},
                          {Seat{3}, {2, 3, 4, 5, 6, 7, 8, 9, 1}},
                          {std::nullopt, {6, 7, 8, 9, 1, 2, 3, 4, 5}}}) {
        SeatRing ring(static_cast<int>(c.views.size()));
        ring.turnTo(c.own);
        for (int number = 0; number < ring.count(); ++number) {
            EXPECT_EQ(ring.viewOf(Seat{number}), c.views[number]);
            EXPECT_EQ(ring.seatAt(c.views[number]), Seat{number});
        }
        EXPECT_FALSE(ring.seat(-1) || ring.seat(ring.count()));
    }
}

TEST(Roster, KeepsOneRecordToAUidAndOneToASeat)
{
    Roster roster;
    roster.put(player(1, Seat{0})).myLocation = QStringList{"1", "2"};
    roster.put(player(2, Seat{1}));
    roster.put(player(3, std::nullopt));
    // The new record carries no location, yet the one set at seat 0 must survive the move.
    roster.put(player(1, Seat{4}));
    EXPECT_THAT(uidsOf(roster.seated()), testing::ElementsAre(1, 2));
    EXPECT_EQ(roster.at(Seat{4})->myLocation.size(), 2);

    // Player 3 leaves the standing list for seat 1 and displaces player 2, who is then in neither
    // list.
    roster.put(player(3, Seat{1}));
    EXPECT_THAT(uidsOf(roster.seated()), testing::ElementsAre(1, 3));
    EXPECT_THAT(roster.standing(), testing::IsEmpty());

    EXPECT_TRUE(roster.standUp(Seat{4}));
    EXPECT_FALSE(roster.standUp(Seat{4}));
    EXPECT_THAT(uidsOf(roster.standing()), testing::ElementsAre(1));
    EXPECT_EQ(roster.at(std::nullopt), nullptr);
}

TEST(PlayerInfo, ANameIsCutByCharactersAndAUidNever)
{
    EXPECT_EQ(shownName("", 123456789), "123456789");
    EXPECT_EQ(shownName("Somsak", 1), "Somsak");
    // Seven characters become six and the dots; the six of "Somsak" still fit.
    EXPECT_EQ(shownName("กขคงจฉช", 1), "กขคงจฉ...");
}

} // namespace
} // namespace quorvel
