/*
 * Checks the three-card rules without a scene or a server. Stakes turn a multiple into prices and
 * chips, the bar rules turn a TableState into the buttons on offer, and the decoder turns server
 * messages into values that those rules can work with. The cases sit on the borders: money that
 * just pays or falls one short, multiples past the top level, and numbers out of range in
 * messages.
 */
#include "games/zjh/ActionBar.h"
#include "games/zjh/BarRules.h"
#include "games/zjh/Decoder.h"
#include "table/ShortAmounts.h"

#include "support/Testing.h"

namespace quorvel::zjh {
namespace {

using testing::ElementsAre;

// It is the player's turn because the own seat and curPlayerId are both 2, and the roster must
// hold a record for that seat, which tests change through roster.at().
TableState ownTurnWith(Chips money)
{
    TableState table;
    PlayerInfo self;
    self.uid = table.uid = 7;
    self.seatId = table.seatId = table.curPlayerId = Seat{2};
    self.isPlay = true;
    self.money = money;
    table.roster.put(self);
    return table;
}

TEST(Stakes, SeeingDoublesEveryAmountAndNothingOverflows)
{
    // Blind, the call is 3 times 1000. Seen, a bet at 8 costs 8 times 1000, doubled to 16,000,
    // while the multiple in the Bet stays 8.
    Stakes stakes{.base = 1000, .multiple = 3};
    EXPECT_EQ(stakes.call(false), (Bet{3000, 3}));
    EXPECT_EQ(stakes.betAt(8, true), (Bet{16000, 8}));
    EXPECT_EQ(stakes.cap(), 20000);

    // Half the largest value, times 3 and doubled, does not fit, so the amount stops at the
    // maximum instead of wrapping to a negative price.
    stakes.base = std::numeric_limits<Chips>::max() / 2;
    EXPECT_EQ(stakes.call(true).amount, std::numeric_limits<Chips>::max());
}

TEST(Stakes, TheMultipleDecidesChipTypeAndSpentLevels)
{
    // Each row is multiple, chip type, spent levels. 4 has no chip of its own and falls back to
    // type 1, yet it lies past the level at 3, so one level is spent. 255 counts like 10.
    for (const auto [multiple, type, spent] :
         {std::array{1, 1, 0}, {3, 2, 1}, {4, 1, 1}, {5, 4, 2}, {8, 8, 3}, {10, 10, 4}, {255, 10, 4}}) {
        const Stakes stakes{.multiple = multiple};
        EXPECT_EQ(stakes.convertToJettonType(multiple), type) << multiple;
        EXPECT_EQ(stakes.spentLevels(), spent) << multiple;
    }
}

TEST(Stakes, AmountsBecomeChips)
{
    const Stakes stakes{.base = 1000, .multiple = 3};
    // A chip of type 2 is worth the current multiple, 3 times 1000. 7500 gives two of them and a
    // base chip, and the last 500 is dropped or, with OneChip, becomes a chip of its own, as for
    // 4500.
    const Jetton unit{2, 3000};
    EXPECT_THAT(pileOf(7500, stakes, Remainder::Dropped), ElementsAre(unit, unit, Jetton{1, 1000}));
    EXPECT_THAT(pileOf(4500, stakes, Remainder::OneChip), ElementsAre(unit, Jetton{1, 1000}, Jetton{1, 500}));
    // The pile stops at 100 chips; without a limit this amount would ask for trillions.
    EXPECT_EQ(pileOf(std::numeric_limits<Chips>::max(), stakes, Remainder::OneChip).size(), 100u);
    EXPECT_THAT(pileOf(-5, stakes, Remainder::OneChip), testing::IsEmpty());

    EXPECT_THAT(thrownFor(3000, stakes), ElementsAre(unit));
    EXPECT_THAT(thrownFor(6000, stakes), ElementsAre(unit, unit));
    // At 255 the whole amount is one chip of type 10, since no unit divides it.
    EXPECT_THAT(thrownFor(123456, {.multiple = 255}), ElementsAre(Jetton{10, 123456}));
}

TEST(Stakes, TheThaiButtonsCutTheirOneDecimal)
{
    // The decimal is cut, not rounded, so 1999 reads 1.9K and never shows more than there is. It
    // is left out for an exact 1000 but kept as .0 for 1050.
    for (const auto& [amount, text] : std::initializer_list<std::pair<Chips, QString>>{{1050, "1.0K"},
                                                                                       {1000, "1K"},
                                                                                       {1999, "1.9K"},
                                                                                       {12345, "12.3K"},
                                                                                       {2'500'000, "2.5M"},
                                                                                       {3'000'000'000, "3B"},
                                                                                       {999, "999"},
                                                                                       {0, ""}})
        EXPECT_EQ(getFen(amount), text) << amount;
    // The Thai win label writes its units small and has none above m.
    for (const auto& [amount, text] : std::initializer_list<std::pair<Chips, QString>>{
             {12'500, "12.5k"}, {1000, "1k"}, {2'500'000, "2.5m"}, {999, "999"}})
        EXPECT_EQ(getWin(amount), text) << amount;
}

TEST(BarRules, TheOwnTurnOffersWhatTheMoneyAndTheServerAllow)
{
    struct Case {
        Chips money;
        int times;
        bool allInAllowed;
        Controls expected;
    };
    // A seen call at multiple 1 costs 2000, so 2000 keeps the full bar and 1999 does not. At 255
    // nothing but folding and the all-in is left, and if the all-in is not allowed either, the bar
    // is that of a short stack.
    for (const Case& c : {Case{2000, 1, false, {Bar::OwnTurn}},
                          {2000, 1, true, {Bar::OwnTurn, AllInButton::AboveBar}},
                          {1999, 1, true, {Bar::ShortStack}},
                          {9000, 255, true, {Bar::FoldOnly, AllInButton::InBar}},
                          {9000, 255, false, {Bar::ShortStack}}}) {
        TableState table = ownTurnWith(c.money);
        table.seen = true;
        table.times = table.stakes.multiple = c.times;
        table.allCustodyEnable = c.allInAllowed;
        EXPECT_EQ(ownTurnControls(table), c.expected) << c.money << " at " << c.times;
    }
}

TEST(BarRules, APlayerWhoIsOutIsOfferedNothing)
{
    TableState table = ownTurnWith(5000);
    // While the round has not passed menpaiRound the see button is only transparent; in round 2 it
    // can be used.
    table.limits.menpaiRound = table.round = 1;
    EXPECT_EQ(othersTurnControls(table).bar, Bar::Waiting);
    EXPECT_EQ(seeButtonWhenOffered(table), SeeButton::Transparent);
    table.round = 2;
    EXPECT_EQ(seeButtonWhenOffered(table), SeeButton::Shown);

    table.roster.at(table.seatId)->isLose = Loss::Beaten;
    EXPECT_EQ(othersTurnControls(table).bar, Bar::None);
    EXPECT_EQ(seeButtonWhenOffered(table), SeeButton::Hidden);
}

TEST(BarRules, AutoFollowAndTheBarGiveWayToAShortStack)
{
    // 1000 pays the blind call exactly and 999 does not. The automatic bet is then empty, and the
    // bar already on show loses its all-in button too.
    TableState table = ownTurnWith(1000);
    table.allGen = true;
    EXPECT_EQ(autoFollowBet(table), (Bet{1000, 1}));
    table.roster.at(table.seatId)->money = 999;
    EXPECT_EQ(autoFollowBet(table), std::nullopt);
    EXPECT_EQ(afterMoneyChange({Bar::OwnTurn, AllInButton::AboveBar}, table), Controls{Bar::ShortStack});
}

TEST(Hands, WildMadeCodesAreShownLikeTheirTwins)
{
    // The index is type + 1, so the first entry stands for -1. Types 1 and 2 share picture 2, 3
    // and 4 share 3, and so on, while -1, 0 and 12 all fall back to 1.
    const std::array pictures{1, 1, 2, 2, 3, 3, 4, 4, 5, 5, 6, 6, 6, 1};
    for (int type = -1; type <= 12; ++type)
        EXPECT_EQ(static_cast<int>(classOf(type)), pictures[type + 1]) << type;
}

TEST(Decoder, ASnapshotOfNonsenseGivesAPlayableTable)
{
    pb::UserLoginTableSuccessPB message;
    message.set_base(-4);
    message.set_nextseat(5);
    message.set_bankseat(-1);
    message.set_remandcard(3);
    message.set_lefttime(std::numeric_limits<int>::max());
    message.mutable_myinfo()->set_seatid(9);
    for (const int number : {1, 2, 0, 14, 3, 4, 5})
        message.add_changecardlist(number);
    for (const int number : {3, 5, 0, 10})
        message.add_addmultiple(number);
    for (const int number : {1, 2, 62})
        message.add_cardlist(number);

    // Bad single values get a default or a limit, and seats outside the table become empty. A list
    // that must be right as a whole is dropped for one bad entry: 0 among the multiples, 62 in the
    // hand. changecardlist keeps its places instead, with blanks for 0 and 14, and ends after
    // five.
    const Snapshot room = decode(message);
    EXPECT_EQ(room.base, 1000);
    EXPECT_EQ(room.times, 1);
    EXPECT_EQ(room.lefttime, 1h);
    EXPECT_FALSE(room.nextSeat || room.bankSeat || room.myinfo.seatId);
    EXPECT_FALSE(room.remandCard || room.addmultiple || room.hand.cards);
    EXPECT_THAT(room.changecardlist, ElementsAre(Card(1), Card(2), Card(), Card(), Card(3)));
    // A price of a thrown prop only when the table names one.
    EXPECT_FALSE(room.magicFee);
    message.set_magicfee(0);
    EXPECT_EQ(decode(message).magicFee, 0);
    message.set_magicfee(-50);
    EXPECT_EQ(decode(message).magicFee, 0);
}

TEST(Decoder, AnAllInIsWonWithoutALossAgainstDistinctRealSeats)
{
    pb::AutoCompareCardsBroadPB message;
    message.set_theseat(1);
    // The second 3, the seats 7 and -1, and the all-in player's own seat 1 are left out; the order
    // of the rest stays.
    for (const int seat : {3, 3, 7, -1, 1, 0})
        message.add_seatlist(seat);
    EXPECT_THAT(decode(message).seatList, ElementsAre(Seat{3}, Seat{0}));
    EXPECT_TRUE(decode(message).won);

    // A single 0 among the results is enough to make the all-in lost.
    for (const int result : {1, 0, 1})
        message.add_resultlist(result);
    EXPECT_FALSE(decode(message).won);
}

} // namespace
} // namespace quorvel::zjh
