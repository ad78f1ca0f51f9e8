/*
 * Checks the parts of the hold'em table that work on plain values: which buttons a state offers,
 * the arithmetic of the bet slider and the buy-in, the decoding of wire messages, the split of
 * pots and the angle of the turn light. Each test builds a state or a protobuf message, passes it
 * through the function and compares the result with worked numbers. The bar tests start from one
 * shared state and change single fields. The pot test runs the longest chain, since the shares
 * that decoding works out are what the payout plan then orders.
 */
#include "games/dzpk/Rules.h"
#include "games/dzpk/BuyIn.h"
#include "games/dzpk/Decoder.h"

#include "support/Testing.h"
#include "table/PlayerDecoder.h"
#include "wire/GamePublic.pb.h"
#include "wire/PrivateConfig.pb.h"
#include "wire/TexasHoldem.pb.h"

namespace quorvel::dzpk {
namespace {

namespace pb = TexasHoldem_pb;
using testing::ElementsAre;
using enum ActionButton;

// All five arguments are chips, so a swapped pair still compiles: the stack behind, the least
// raise, the amount to call, the bet to match and the own bet so far.
BarState myTurn(Chips remain, Chips leastRaise, Chips toCall, Chips balanceBet, Chips myBet)
{
    return {.own = Own::Playing,
            .table = TableStatus::Bet,
            .myTurn = true,
            .balanceBet = balanceBet,
            .myBetCount = myBet,
            .limits = {.addLessBet = leastRaise, .turnLessBet = toCall, .remainChips = remain}};
}

TEST(DzpkBars, ShowWhatTheChipsBehindAllowInSlotOrder)
{
    // Raise needs more behind than the least raise; at 1000 against 1000 it already turns into
    // AllIn. Call gives way to Check when nothing is owed, and drops out when the stack cannot
    // cover it, as with 1000 against 1200.
    const struct {
        BarState state;
        std::vector<ActionButton> bar;
    } cases[]{
        {myTurn(2000, 1000, 400, 400, 0), {Raise, Call, Fold}},
        {myTurn(2000, 1000, 0, 400, 400), {Raise, Check, Fold}},
        {myTurn(1000, 1000, 400, 400, 0), {AllIn, Call, Fold}},
        {myTurn(1000, 1000, 1200, 1200, 0), {AllIn, Fold}},
        {myTurn(800, 1000, 0, 0, 0), {AllIn, Check, Fold}},
        // All-in already, standing, out of the hand, settling, or a pre-action armed: nothing.
        {myTurn(0, 100, 0, 0, 0), {}},
        {[] {
             // Unchanged, this state would offer Raise, Check and Fold, so the one field altered
             // here is what empties the bar. The next two cases work the same way.
             auto s = myTurn(2000, 100, 0, 0, 0);
             s.own = Own::SittingOut;
             return s;
         }(),
         {}},
        {[] {
             auto s = myTurn(2000, 100, 0, 0, 0);
             s.table = TableStatus::End;
             return s;
         }(),
         {}},
        {[] {
             auto s = myTurn(2000, 100, 0, 0, 0);
             s.preActionArmed = true;
             return s;
         }(),
         {}},
    };
    for (const auto& [state, bar] : cases)
        EXPECT_EQ(actionBar(state), bar) << state.limits.remainChips << " " << state.limits.turnLessBet;

    BarState waiting = myTurn(2000, 200, 100, 200, 100);
    waiting.myTurn = false;
    EXPECT_THAT(preActionBar(waiting), ElementsAre(PreAction::CallAny, PreAction::CheckOrFold));
    // Only the own bet changes, from 100 to 200, which now equals the bet to match. Check appears
    // although turnLessBet still says 100, so the pre-action goes by the two bets.
    waiting.myBetCount = 200;
    EXPECT_THAT(preActionBar(waiting), ElementsAre(PreAction::CallAny, PreAction::Check, PreAction::CheckOrFold));
    EXPECT_TRUE(actionBar(waiting).empty());
    EXPECT_TRUE(preActionBar(myTurn(2000, 200, 100, 200, 100)).empty());
}

TEST(DzpkSlider, RunsInThirtyOneStepsFromTheLeastRaiseToTheStack)
{
    // Seven marks divide the range into six equal parts: (5000 - 200) / 6 is 800, so mark 4 stands
    // at 200 + 3 * 800 = 2600.
    EXPECT_THAT((std::vector{slider::scale(200, 5000, 1), slider::scale(200, 5000, 2), slider::scale(200, 5000, 4),
                             slider::scale(200, 5000, 7)}),
                ElementsAre(200, 1000, 2600, 5000));
    // A step is 17 high and the count starts at 1: 85 / 17 + 1 = 6, and 510 reaches step 31, where
    // it stays for anything higher.
    EXPECT_EQ(slider::stackHeight(85), 6);
    // Step 1 is the least raise, so step 6 has gone 5 of 30 parts: 100 + 900 * 5 / 30 = 250.
    EXPECT_EQ(slider::value(100, 1000, 6), 250);
    EXPECT_EQ(slider::stackHeight(510), 31);
    EXPECT_EQ(slider::stackHeight(900), 31);
    EXPECT_EQ(slider::value(100, 1000, 31), 1000);
    // Exact arithmetic would give 110 here, so reordering the formula can change this result.
    EXPECT_EQ(slider::value(0, 300, 12), 109);
    EXPECT_EQ(slider::value(0, 300, 11), 100);
}

TEST(DzpkBuyIn, StartsFromTheBalanceAndStaysWithinTheLimits)
{
    const struct {
        Chips balance;
        buyin::Choice start;
    } cases[]{{5000, {5000, 44}}, {50'000, {5000, 44}}, {500, {0, 0}}, {10'000, {5000, 44}}};
    // The start is half the maximum, or 0 when the balance is below the minimum. The percentage is
    // the place within the range, cut down: (5000 - 1000) / 9000 gives 44.
    for (const auto& [balance, start] : cases) {
        const buyin::Choice chosen = buyin::start(balance, 1000, 10'000);
        EXPECT_EQ(std::pair(chosen.amount, chosen.percent), std::pair(start.amount, start.percent)) << balance;
    }
    // An odd maximum takes the whole half; a range without width puts the slider at 0.
    EXPECT_EQ(buyin::start(9999, 1000, 9999).amount, 4999);
    // Half of 9999 lies below the minimum, so the minimum wins.
    EXPECT_EQ(buyin::start(9999, 6000, 9999).amount, 6000);
    EXPECT_EQ(buyin::start(5000, 2000, 2000).percent, 0);
    EXPECT_EQ(buyin::fromSlider(50, 5000, 2000, 2000).amount, 2000);

    // The slider's far end means 10,000, but the balance caps it at 8000, and the percentage
    // follows the capped amount: 7000 / 9000 gives 77.
    EXPECT_EQ(buyin::fromSlider(100, 8000, 1000, 10'000).amount, 8000);
    EXPECT_EQ(buyin::fromSlider(100, 8000, 1000, 10'000).percent, 77);
    EXPECT_EQ(buyin::plus(0, 500, 1000, 10'000).amount, 1);
    EXPECT_EQ(buyin::plus(500, 500, 1000, 10'000).amount, 500);
    EXPECT_EQ(buyin::minus(1000, 1000, 10'000).amount, 1000);
    EXPECT_EQ(buyin::minus(0, 1000, 10'000).amount, 0);
}

TEST(DzpkDecoder, ShowsTheStackLessThisHandsBetsAndDropsWhatTheTableLacks)
{
    pb::UserBasePB user;
    user.set_chip(1000);
    user.set_bettotal(200);
    // Seats run from 0 to 8, so 9 decodes to no seat, and the list below then leaves this player
    // out.
    user.set_seatid(9);
    EXPECT_EQ(decode(user).money, 800);
    EXPECT_FALSE(decode(user).seatId);

    pb::UserLoginTableSuccessPB table;
    *table.add_userlist() = user;
    // Seven shared cards and three own cards are more than the game has; decoding keeps five and
    // two.
    for (const int byte : {1, 2, 3, 4, 5, 6, 7})
        table.add_centercarddata(byte);
    for (const int byte : {17, 18, 19})
        table.add_selfcards(byte);
    table.set_ischangetable(1);
    table.set_currentuser(-1);
    const Snapshot snapshot = decode(table);
    EXPECT_TRUE(snapshot.userList.empty());
    EXPECT_EQ(snapshot.pubCards.size(), 5);
    EXPECT_EQ(snapshot.cardData.cards.size(), 2);
    EXPECT_TRUE(snapshot.isChangeTable);
    EXPECT_FALSE(snapshot.curPlayer);
    EXPECT_FALSE(snapshot.magicFee);
    table.set_magicfee(300);
    EXPECT_EQ(decode(table).magicFee, 300);

    pb::UserSitSuccessBroadPB refused;
    refused.set_sitresult(2);
    refused.set_seatid(4);
    *refused.mutable_user() = user;
    const SitResult sat = decode(refused);
    EXPECT_EQ(sat.sitResult, 2);
    EXPECT_EQ(sat.seatId, Seat{4});
    EXPECT_FALSE(sat.user);
}

TEST(DzpkDecoder, ReadsDealtInAsTheThreeCardTableDoes)
{
    // Only 1 is dealt in; the seat of each entry follows its own table.
    for (const int isPlay : {0, 1, 2, -1}) {
        pb::UserBasePB holdem;
        holdem.set_isplay(isPlay);
        holdem.set_seatid(8);
        PrivateConfig_pb::UserBasePB threeCard;
        threeCard.set_isplay(isPlay);
        threeCard.set_seatid(8);
        const PlayerInfo ownTable = decode(holdem);
        // Seat 8 exists at the hold'em table but not in a ring of five.
        const PlayerInfo other = decodePlayer(threeCard, SeatRing(5));
        EXPECT_EQ(ownTable.isPlay, isPlay == 1) << isPlay;
        EXPECT_EQ(other.isPlay, ownTable.isPlay) << isPlay;
        EXPECT_TRUE(ownTable.seatId) << isPlay;
        EXPECT_FALSE(other.seatId) << isPlay;
    }
}

TEST(DzpkDecoder, PaysEachWinnerHisShareOfAPotAndSkipsAPotOfOne)
{
    GamePublic_pb::TexasFlowPB end;
    end.set_timertime(6);
    // Each pair is a stake and a net result; seats count up from 0 in the order given.
    const auto pool = [&](Chips total, std::vector<std::pair<Chips, Chips>> users) {
        GamePublic_pb::TexasBetPool& added = *end.add_betpoolsettleinfo();
        added.set_bettotal(total);
        for (int seat = 0; const auto& [bet, winLose] : users) {
            GamePublic_pb::TexasBetPoolUser& each = *added.add_pooluserinfo();
            each.set_seatid(seat);
            each.set_userid(100 + seat++);
            each.set_bet(bet);
            each.set_winlosechip(winLose);
        }
    };
    // With a single player in it, this pot is left out, so three pots go in and two come out.
    pool(600, {{600, 0}});
    // Two share a pot of 1,200 that a folded player fed: each takes 600, not the whole pot.
    pool(1200, {{400, 200}, {400, 200}, {400, -400}});
    // A net result of 0 still pays: each gets his stake of 400 back.
    pool(800, {{400, 0}, {400, 0}});

    const GameResult result = decode(end);
    EXPECT_EQ(result.time, 6s);
    ASSERT_EQ(result.betPoolSettleInfo.size(), 2);
    const auto shares = [](const Pool& pool) {
        std::vector<Chips> paid;
        for (const PoolUser& user : pool.poolUsersInfo)
            paid.push_back(user.backChip);
        return paid;
    };
    EXPECT_THAT(shares(result.betPoolSettleInfo[0]), ElementsAre(600, 600, 0));
    EXPECT_THAT(shares(result.betPoolSettleInfo[1]), ElementsAre(400, 400));

    // The side pot is paid first; a pot that pays nobody ends the payout.
    const std::vector<PotPayout> plan = payoutPlan(result.betPoolSettleInfo);
    // The plan reverses the decoded order, and the folded player, whose share is 0, is not among
    // those paid.
    ASSERT_EQ(plan.size(), 2);
    EXPECT_EQ(plan[0].betTotal, 800);
    EXPECT_EQ(plan[1].paid.size(), 2);
    // Index 1 is paid first, so emptying it leaves the whole plan empty, even though the 1200 pot
    // could still pay.
    std::vector<Pool> stuck = result.betPoolSettleInfo;
    stuck[1].poolUsersInfo.clear();
    EXPECT_TRUE(payoutPlan(stuck).empty());

    // A sole winner takes the whole pot, whatever his own stake is given as.
    end.clear_betpoolsettleinfo();
    // Stake plus gain would give the winner only 900; as the one player with a gain he gets all
    // 1300.
    pool(1300, {{400, 0}, {0, 900}, {900, -900}});
    EXPECT_THAT(shares(decode(end).betPoolSettleInfo[0]), ElementsAre(400, 1300, 0));

    // Shares past any range, of a pot given as less than nothing, pay nothing more than the pot.
    constexpr Chips most = std::numeric_limits<Chips>::max();
    end.clear_betpoolsettleinfo();
    // Stake plus gain would overflow here, so each share is held to the pot's total.
    pool(most, {{most, most}, {most, most}});
    pool(-5, {{most, 1}, {1, 1}});
    const GameResult hostile = decode(end);
    EXPECT_THAT(shares(hostile.betPoolSettleInfo[0]), ElementsAre(most, most));
    EXPECT_THAT(shares(hostile.betPoolSettleInfo[1]), ElementsAre(0, 0));
}

TEST(DzpkLight, HangsDownAndTurnsClockwiseToItsTarget)
{
    // The four targets lie 200 below, left of, above and right of (640, 400), with y growing
    // upwards; a turn to the right comes out as -90, not 270.
    EXPECT_NEAR(lightRotation({640, 200}), 0, 1e-9);
    EXPECT_NEAR(lightRotation({440, 400}), 90, 1e-9);
    EXPECT_NEAR(lightRotation({640, 600}), 180, 1e-9);
    EXPECT_NEAR(lightRotation({840, 400}), -90, 1e-9);
}

} // namespace
} // namespace quorvel::dzpk
