/*
 * Checks the table's seat bookkeeping and the step runner without a scene or a server. The seat
 * tests start from a snapshot joined by a helper, feed the state one event at a time and read back
 * its fields, so each expectation depends on the calls before it. The last test drives a course of
 * steps by hand, through the callback each step is given.
 */
#include "games/dzpk/SeatState.h"
#include "games/dzpk/Steps.h"

#include "support/Testing.h"

namespace quorvel::dzpk {
namespace {

constexpr Uid me = 7;

PlayerInfo seated(Uid uid, std::optional<Seat> seat, bool isPlay = true, Loss isLose = Loss::None)
{
    PlayerInfo player;
    player.uid = uid;
    player.seatId = seat;
    player.isPlay = isPlay;
    player.isLose = isLose;
    return player;
}

// The own record goes in through myInfo and not userList, so join has to add it to the list
// itself. Seats 0 and 5 are taken by others, which leaves seat 3 free for the own player.
SeatState joined(std::optional<Seat> mySeat, bool isPlay = true, Loss isLose = Loss::None)
{
    SeatState state;
    state.uid = me;
    Snapshot snapshot;
    snapshot.myInfo = seated(me, mySeat, isPlay, isLose);
    snapshot.userList = {seated(20, Seat{0}), seated(21, Seat{5})};
    snapshot.tableStatus = TableStatus::Bet;
    state.join(snapshot);
    return state;
}

TEST(DzpkSeatState, TheOwnStatusFollowsTheOwnRecordOfTheSnapshot)
{
    // A missing seat decides first: the status is Standing although isPlay is true. With seat 3,
    // either isPlay false or a fold is enough for SittingOut.
    const struct {
        std::optional<Seat> seat;
        bool isPlay;
        Loss isLose;
        Own own;
    } cases[] = {
        {std::nullopt, true, Loss::None, Own::Standing},
        {Seat{3}, false, Loss::None, Own::SittingOut},
        {Seat{3}, true, Loss::Folded, Own::SittingOut},
        {Seat{3}, true, Loss::None, Own::Playing},
    };
    for (const auto& c : cases) {
        const SeatState state = joined(c.seat, c.isPlay, c.isLose);
        EXPECT_EQ(state.own, c.own) << (c.seat ? c.seat->number : -1);
        // The own record is listed only while seated, and last.
        EXPECT_EQ(state.players.size(), c.seat ? 3 : 2);
    }
}

TEST(DzpkSeatState, TheTableTurnsOnlyWhenThePlayerSitsDown)
{
    SeatState state = joined(std::nullopt);
    // While the player stands, seat 8 is drawn at view 5 and seat 0 follows at view 6. Once he
    // sits at seat 3, that seat takes view 5 and seat 4 view 6.
    EXPECT_EQ(state.viewOf(Seat{8}), 5);
    EXPECT_EQ(state.viewOf(Seat{0}), 6);

    EXPECT_FALSE(state.sat(seated(30, Seat{2})));
    EXPECT_EQ(state.viewOf(Seat{8}), 5);
    EXPECT_TRUE(state.sat(seated(me, Seat{3}, false)));
    EXPECT_EQ(state.viewOf(Seat{3}), 5);
    EXPECT_EQ(state.viewOf(Seat{4}), 6);
    EXPECT_EQ(state.own, Own::SittingOut);

    // Standing keeps the table where it was.
    EXPECT_TRUE(state.stoodUp(Seat{3}));
    EXPECT_EQ(state.own, Own::Standing);
    EXPECT_FALSE(state.mySeat);
    EXPECT_EQ(state.viewOf(Seat{3}), 5);
    // The own seat is already empty, so the same event no longer counts as the player's own.
    EXPECT_FALSE(state.stoodUp(Seat{3}));
}

TEST(DzpkSeatState, OneRecordToAUidAndOneToASeat)
{
    SeatState state = joined(Seat{3});
    // Same uid and seat as a listed record: it is replaced, and the count stays at 3.
    state.put(seated(20, Seat{0}));
    EXPECT_EQ(state.players.size(), 3);
    // A newcomer on a seat that the list still gives to another replaces him.
    state.put(seated(40, Seat{5}));
    EXPECT_EQ(state.players.size(), 3);
    EXPECT_EQ(state.bySeat(Seat{5})->uid, 40);
    EXPECT_FALSE(state.byUid(21));
}

TEST(DzpkSeatState, AHandMovesTheOwnStatusByStartFoldAndSettlement)
{
    SeatState state = joined(Seat{3}, false);
    state.startHand({seated(me, Seat{3}), seated(20, Seat{0})});
    EXPECT_EQ(state.own, Own::Playing);
    EXPECT_TRUE(state.partake);

    // Another seat's fold leaves the own status alone.
    state.folded(Seat{0});
    EXPECT_EQ(state.bySeat(Seat{0})->isLose, Loss::Folded);
    EXPECT_EQ(state.own, Own::Playing);
    state.folded(Seat{3});
    EXPECT_EQ(state.own, Own::SittingOut);

    // The fold left SittingOut, so Playing is put back to make the effect of the settlement
    // visible.
    state.own = Own::Playing;
    // The entry has no seat, so only its uid can tie it to the player.
    state.settled({{.seatId = std::nullopt, .uid = me}});
    EXPECT_EQ(state.own, Own::Standing);
    state.settled({{.seatId = Seat{3}, .uid = me}});
    EXPECT_EQ(state.own, Own::SittingOut);

    state.turn = Seat{0};
    state.clearHand();
    EXPECT_FALSE(state.turn);
    EXPECT_EQ(state.own, Own::SittingOut);
}

TEST(DzpkSteps, EachStepStartsOnceTheOneBeforeGoesOnAndOnlyOnce)
{
    std::vector<int> ran;
    Callback held;
    runSteps({
        [&](Callback next) {
            ran.push_back(1);
            // Two flights end this step; the second to land changes nothing.
            next();
            next();
        },
        [&](Callback next) {
            ran.push_back(2);
            // The copy outlives the runSteps call, so the remaining steps must stay callable after
            // it returns.
            held = next;
        },
        [&](Callback) { ran.push_back(3); },
        [&](Callback) { ran.push_back(4); },
    });
    EXPECT_EQ(ran, (std::vector{1, 2}));
    held();
    held();
    // A step that does not go on ends the course.
    EXPECT_EQ(ran, (std::vector{1, 2, 3}));
}

} // namespace
} // namespace quorvel::dzpk
