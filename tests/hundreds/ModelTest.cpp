/*
 * Checks the Hundreds table's logic without a stage. Messages are written as protobuf text, parsed
 * and decoded, and the results feed the table model, whose fields and return values are then
 * compared. The pacing tests run on a ManualClock that moves only when advanced, so the expected
 * times are exact. The chip selector and the show rules are plain values and functions, checked
 * mostly at the edges of their ranges.
 */
#include "games/hundreds/ChipSelector.h"
#include "games/hundreds/Decoder.h"
#include "games/hundreds/Pacing.h"
#include "games/hundreds/ShowRules.h"
#include "games/hundreds/TableModel.h"
#include "support/Testing.h"

#include <google/protobuf/text_format.h>

namespace quorvel::hundreds {
namespace {

using namespace Hundreds_pb;
using testing::ElementsAre;
using testing::Pair;

// Plot numbers in the message texts start at 0 and index this directly: plot 3 is areas[3].
constexpr auto areas = Area::all();
constexpr Uid self = 7;

template <class Message>
auto decoded(const std::string& text)
{
    // The message type picks the overload of decode. Text that does not parse is reported as a
    // failure, yet decoding still runs on what was read. For a bet broadcast the result is an
    // optional, which callers must unwrap.
    Message message;
    EXPECT_TRUE(google::protobuf::TextFormat::ParseFromString(text, &message));
    return decode(message);
}

TableModel joinedTable()
{
    // The own player sits on seat 5 with 700 left after staking 100 on plot 1, which the bet and
    // seat tests below count on.
    const auto snapshot = decoded<UserJoinTableSuccessPB>(R"(
        userList { uid: 1 seatId: 0 money: 900 }
        userList { uid: 2 seatId: 3 money: 200 }
        userList { uid: 7 seatId: 5 money: 700 }
        userSelf { uid: 7 seatId: 5 money: 700 userBet { plot: 1 betTotal: 100 } })");
    return TableModel::joined(snapshot, self);
}

TEST(HundredsDecoder, SkipsWhatTheTableHasNoPlaceFor)
{
    // Each line mixes entries to drop with one to keep: a player needs a uid and a seat from 0 to
    // 6, a stake needs a plot from 0 to 3, and a hand needs a position below 5. An absent plot or
    // position is not read as 0.
    const Snapshot snapshot = decoded<UserJoinTableSuccessPB>(R"(
        tableStatus: 9
        userList { seatId: 1 } userList { uid: 2 seatId: 7 } userList { uid: 3 seatId: -1 } userList { uid: 4 seatId: 6 }
        betPlot { money: 5 } betPlot { plot: 4 money: 6 } betPlot { plot: 3 money: 600 chip: [100, 500] }
        cards { cards: [1] } cards { pos: 5 } cards { pos: 2 cards: [2] } cards { pos: 2 cards: [3, 99, 4, 5] }
        selectBet { betNum: 100 status: 2 } selectBet { betNum: 500 status: 0 })");

    EXPECT_EQ(snapshot.tableStatus, Phase::GAME_STATE_IDLE_ROUND);
    EXPECT_THAT(snapshot.seated, ElementsAre(testing::Field(&PlayerInfo::uid, 4)));
    EXPECT_THAT(snapshot.totals, ElementsAre(0, 0, 0, 600));
    EXPECT_THAT(snapshot.chips[areas[3]], ElementsAre(100, 500));
    ASSERT_EQ(snapshot.cards.size(), 1);
    // Of two hands for one position the later one stands. 99 is no card and becomes a blank that
    // keeps its place, and the fourth card is cut off.
    EXPECT_THAT(snapshot.cards[0].cards, ElementsAre(Card(3), Card(), Card(4)));
    EXPECT_EQ(snapshot.selectBet, (ChipsInfo{{100, 500, 0, 0, 0}, 1}));
    EXPECT_FALSE(decoded<UserBetBroadPB>("plot: -1 betUser { uid: 1 }"));

    // The snapshot names neither a banker nor the own player: the bank falls to the system, and
    // the uid passed to joined decides who is the own one.
    const TableModel model = TableModel::joined(snapshot, self);
    EXPECT_TRUE(model.m_BankInfo.isSystemDealer());
    EXPECT_TRUE(model.isOwn(self));
}

TEST(HundredsModel, AnAreaThatASettlementLeavesOutForgetsTheLastHand)
{
    TableModel model = joinedTable();
    model.settle(decoded<GameEndCommonSettlePB>("result: 0 plotPB { result: 1 plot: 2 odd: 4 settle: -400 }"));
    EXPECT_EQ(model.m_GameResult, GameResult::BankerTakesAll);
    EXPECT_EQ(model.m_outcomes[areas[2]], (AreaOutcome{AreaResult::Beaten, 4, -400}));

    // This entry carries odds but no result, so the area goes back to its default outcome instead
    // of keeping the 4 and -400 of the hand before.
    model.settle(decoded<GameEndCommonSettlePB>("plotPB { plot: 2 odd: 3 }"));
    EXPECT_EQ(model.m_GameResult, GameResult::Mixed);
    EXPECT_EQ(model.m_outcomes[areas[2]], AreaOutcome{});
}

TEST(HundredsModel, ATakeAllOrPayAllDecidesEveryAreaWhateverItsListSays)
{
    // The second and fourth cases contradict themselves on purpose: a gain of 900 under a take-all
    // and a loss of 200 under a pay-all. The overall result must win on all four areas, also on
    // those that the list leaves out.
    const struct {
        const char* settlement;
        AreaResult every;
    } cases[] = {
        {"result: 0", AreaResult::Beaten},
        {"result: 0 plotPB { result: 0 plot: 1 odd: 3 settle: 900 }", AreaResult::Beaten},
        {"result: 1", AreaResult::Won},
        {"result: 1 plotPB { result: 1 plot: 3 odd: 2 settle: -200 }", AreaResult::Won},
    };
    // The type's picture, the multiple's face and whether it shows all read the area's result.
    for (const auto& [text, every] : cases) {
        TableModel model = joinedTable();
        model.settle(decoded<GameEndCommonSettlePB>(text));
        for (const Area area : areas)
            EXPECT_EQ(model.m_outcomes[area].result, every) << text << ", area " << area.number();
    }
    // The odds and the own amounts stay the list's.
    TableModel model = joinedTable();
    model.settle(decoded<GameEndCommonSettlePB>("result: 1 plotPB { result: 1 plot: 3 odd: 2 settle: -200 }"));
    EXPECT_EQ(model.m_outcomes[areas[3]], (AreaOutcome{AreaResult::Won, 2, -200}));
}

TEST(HundredsModel, ABetFliesFromTheSeatTheCrowdOrTheOwnPanel)
{
    TableModel model = joinedTable();
    // The return value is where the chip starts: seat 3 for a seated player, the crowd for a uid
    // without a seat, and the own panel for the own player even though seat 5 is theirs.
    EXPECT_EQ(model.placeBet(*decoded<UserBetBroadPB>("plot: 0 betUser { uid: 2 seatId: 3 money: 150 }")), 3);
    EXPECT_EQ(model.placeBet(*decoded<UserBetBroadPB>("plot: 0 betUser { uid: 9 seatId: -1 }")), crowdPoint);
    EXPECT_EQ(model.placeBet(*decoded<UserBetBroadPB>("userPlotTotal: 50 betUser { uid: 7 seatId: 5 money: 650 }")),
              ownPoint);
    EXPECT_EQ(model.seated(2)->money, 150);
    // 650 left, plus the 50 just staked, plus the 100 on plot 1 from the snapshot.
    EXPECT_EQ(model.moneyBeforeBets(), 800);
    // The player on seat 0 is reported as 7 and a uid without a seat as 8, while other seats keep
    // their number.
    EXPECT_THAT((std::array{model.getUserSeat(1), model.getUserSeat(7), model.getUserSeat(9)}), ElementsAre(7, 5, 8));
}

TEST(HundredsModel, EachSeatHoldsOnePlayerAndEachPlayerOneSeat)
{
    TableModel model = joinedTable();
    EXPECT_EQ(model.sitDown(decoded<UserBasePB>("uid: 2 seatId: 3")), std::nullopt);
    // Moving returns the seat that was left, 3, and puts the own player off seat 5. Sitting down
    // where one already sits returns nothing, and standing up from an empty seat gives uid 0.
    EXPECT_EQ(model.sitDown(decoded<UserBasePB>("uid: 2 seatId: 5")), Seat{3});
    EXPECT_EQ(model.seated(self), nullptr);
    EXPECT_EQ(model.standUp(Seat{3}), 0);
    EXPECT_EQ(model.standUp(Seat{5}), 2);
}

TEST(HundredsModel, MoneyThatChangesDuringASettlementOutlastsIt)
{
    TableModel model = joinedTable();
    model.settle(decoded<GameEndCommonSettlePB>("settlemoney: 900 userSelf { uid: 7 money: 900 }"));
    // The settlement promised 900, but a newer figure of 950 less a charge of 20 must be what
    // remains: 930 in both places, or the show's end would bring back the stale 900.
    model.updateMoney({self, 950});
    model.charge(self, 20);
    EXPECT_EQ(model.m_settlemoney, 930);
    EXPECT_EQ(model.seated(self)->money, 930);
    EXPECT_EQ(model.m_BankInfo.money, 900);
}

TEST(HundredsChipSelector, TheChoiceFallsToTheHighestEnabledChipAndSurvivesBanking)
{
    ChipSelector selector;
    selector.setChipsInfo({100, 500, 1000, 5000, 10000});
    selector.choose(5);
    // The first argument is the highest enabled chip, counted from 1. With 3 the choice drops from
    // 10,000 to 1,000, choosing the fourth is refused, and enabling all five again does not raise
    // it back.
    selector.setChipsTouchStutas(3, false);
    selector.choose(4);
    selector.setChipsTouchStutas(5, false);
    EXPECT_EQ(selector.stake(), 1000);

    // With the flag set no chip is raised, but the choice is remembered. Without the flag, a
    // highest chip of 0 forgets it, and the choice restarts at the lowest chip, 100.
    selector.setChipsTouchStutas(0, true);
    EXPECT_FALSE(selector.isRaised(3));
    selector.setChipsTouchStutas(5, false);
    EXPECT_TRUE(selector.isRaised(3));

    selector.setChipsTouchStutas(0, false);
    EXPECT_EQ(selector.stake(), std::nullopt);
    selector.setChipsTouchStutas(5, false);
    EXPECT_EQ(selector.stake(), 100);
}

TEST(HundredsPacing, ACountdownRestartsOnOneTimerAndEndsAtZero)
{
    ManualClock clock;
    Lifetime test;
    std::vector<int> shown;
    int ends = 0;
    Countdown countdown(
        clock, test, [&](int seconds) { shown.push_back(seconds); }, [&] { ++ends; });
    countdown.start(6);
    clock.advance(1500ms);
    // The first countdown has shown 6 and 5 by now. A timer left over from it would mix further
    // numbers into 2, 1, 0 and end a second time.
    countdown.start(2);
    clock.advance(10s);
    EXPECT_THAT(shown, ElementsAre(6, 5, 2, 1, 0));
    EXPECT_EQ(ends, 1);
}

TEST(HundredsPacing, OtherPlayersChipsWaitForTheStartAndFlyThreeToAFrame)
{
    ManualClock clock;
    Lifetime test;
    std::vector<size_t> batches;
    ChipQueue queue(clock, test, [&](const ChipQueue::Batch& batch) { batches.push_back(batch.size()); });
    for (int i = 0; i < 7; ++i)
        queue.push({});
    clock.advance(1s);
    EXPECT_TRUE(batches.empty());

    queue.ChipsPoltSch();
    clock.advance(1s);
    // This eighth chip is closed away before a frame can take it, and reopening must not bring it
    // back; the seven before it went as 3, 3 and 1.
    queue.push({});
    queue.closeChipSch();
    queue.ChipsPoltSch();
    clock.advance(1s);
    EXPECT_THAT(batches, ElementsAre(3, 3, 1));
}

TEST(HundredsPacing, EachSettlementStepStartsAtThePollAfterTheLastOneEnded)
{
    ManualClock clock;
    Lifetime test;
    std::vector<std::pair<QString, Millis>> started;
    SettlementQueue queue(clock, test, [&](SettlementQueue::Step step, const Callback& done) {
        started.emplace_back(TableCfg::stepName(step), clock.now());
        // A step lasts 700 ms and the starts lie on multiples of 500 ms: one begun at 500 ends at
        // 1200, so the next starts at 1500.
        clock.after(test, 700ms, done);
    });
    queue.push(decoded<GameEndCommonSettlePB>("bigger: 1 bigWin: 1"));
    clock.advance(10s);
    EXPECT_THAT(started,
                ElementsAre(Pair("GameEnd", 500ms), Pair("SeeCard", 1500ms), Pair("Chips", 2500ms),
                            Pair("WinAndLose", 3500ms), Pair("ColorPlot", 4500ms), Pair("BigWinPlayer", 5500ms)));
    EXPECT_FALSE(queue.polling());

    started.clear();
    queue.push({});
    clock.advance(600ms);
    // The first step began at 500 ms and is still running here. Its done call comes after the
    // clear and must start nothing.
    queue.clear();
    clock.advance(10s);
    EXPECT_EQ(started.size(), 1);
}

TEST(HundredsShowRules, PicksPicturesAndWaits)
{
    // Upper bounds belong to their picture: 100 is still type 1 and 101 is type 2. Above the last
    // bound, 5,000,000, the type falls back to 1.
    for (const auto& [amount, type] : {std::pair{100, 1}, {101, 2}, {1'000'000, 8}, {5'000'000, 10}, {5'000'001, 1}})
        EXPECT_EQ(convertToJettonType(amount), type) << amount;
    EXPECT_EQ(TableCfg::getChipsButton(0), TableCfg::getChipsButton(100));
    EXPECT_EQ(getStringCardType(4, AreaResult::Won), "game/Game_bairen_type3.png");
    EXPECT_EQ(getStringCardType(0, AreaResult::Beaten), "game/Game_bairen_type7.png");
    EXPECT_EQ(getStringCardType(11, std::nullopt), "game/Game_bairen_type18.png");
    // Each chip adds 30 ms: 1500 + 16 * 30 = 1980, while 17 chips get a flat 2500. The delay is 33
    // * 30 = 990, and 34 * 30 = 1020 is held at one second.
    EXPECT_THAT((std::array{payWait(0), payWait(16), payWait(17)}), ElementsAre(1500ms, 1980ms, 2500ms));
    EXPECT_THAT((std::array{payDelay(33), payDelay(34)}), ElementsAre(990ms, 1s));

    const PerArea<qint64> chips{{20, 30, 5, 2}};
    const PerArea<AreaOutcome> outcomes{
        {{{AreaResult::Won, 3}, {AreaResult::Won, 1}, {AreaResult::Beaten, 1}, {AreaResult::Beaten, 5}}}};
    // Both take the largest single area, not a sum: 5 out of the beaten 5 and 2, without their
    // odds, and 60 out of the winning 20 * 3 and 30 * 1.
    EXPECT_EQ(getChipsCount(chips, outcomes), 5);
    EXPECT_EQ(getChipsBankCount(chips, outcomes), 60);
}

} // namespace
} // namespace quorvel::hundreds
