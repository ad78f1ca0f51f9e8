#include "server/dzpk/Bot.h"

#include "support/Testing.h"

namespace quorvel::server::dzpk {
namespace {

using testing::ElementsAre;
using testing::Pair;

// "Ah 2c Td": rank, then suit.
std::vector<Card> cards(const QString& text)
{
    std::vector<Card> list;
    for (const QString& card : text.split(' ', Qt::SkipEmptyParts))
        list.push_back(Card::of(QString("dchs").indexOf(card[1]), QString("A23456789TJQK").indexOf(card[0]) + 1));
    return list;
}

HandRank rank(const QString& text)
{
    return bestOf(cards(text));
}

// The hole cards of the seats in dealing order (from the seat after the dealer, one card each round), then the board.
Deck deck(const QString& holes, const QString& board)
{
    const std::vector<Card> pairs = cards(holes);
    std::deque<Card> order;
    const size_t players = pairs.size() / 2;
    for (size_t round = 0; round < 2; ++round) {
        for (size_t player = 0; player < players; ++player)
            order.push_back(pairs[2 * player + round]);
    }
    for (const Card card : cards(board))
        order.push_back(card);
    return Deck(std::move(order));
}

TEST(DzpkHands, CountEveryFiveCardHandAsTheTextbooksDo)
{
    std::map<Category, int> counts;
    const auto all = fullDeck();
    for (int a = 0; a < 52; ++a)
        for (int b = a + 1; b < 52; ++b)
            for (int c = b + 1; c < 52; ++c)
                for (int d = c + 1; d < 52; ++d)
                    for (int e = d + 1; e < 52; ++e)
                        ++counts[rankFive({all[a], all[b], all[c], all[d], all[e]}).category];

    using enum Category;
    EXPECT_THAT(counts, ElementsAre(Pair(HighCard, 1'302'540), Pair(OnePair, 1'098'240), Pair(TwoPairs, 123'552),
                                    Pair(ThreeOfAKind, 54'912), Pair(Straight, 10'200), Pair(Flush, 5'108),
                                    Pair(FullHouse, 3'744), Pair(FourOfAKind, 624), Pair(StraightFlush, 36),
                                    Pair(RoyalFlush, 4)));
}

TEST(DzpkHands, TakeTheBestFiveOfSevenAndBreakTiesByRankAlone)
{
    using enum Category;
    const struct {
        const char* seven;
        Category category;
        const char* five;
    } cases[]{
        {"Ah Kd 2c 7s 9h Jc 4d", HighCard, "Ah Kd Jc 9h 7s"},
        {"5h 4c 3d 2s Ah Kd Kc", Straight, "5h 4c 3d 2s Ah"},
        {"6h 5h 4h 3h 2h Ah Ad", StraightFlush, "6h 5h 4h 3h 2h"},
        {"Th Jh Qh Kh Ah 9h 9c", RoyalFlush, "Ah Kh Qh Jh Th"},
        {"Kh Kd Kc 2s 2h 3d 9c", FullHouse, "Kh Kd Kc 2s 2h"},
        {"9h 9d 4c 4s 7h 7d Ac", TwoPairs, "9h 9d 7h 7d Ac"},
        {"2h 7h 9h Jh Kh 3h Ad", Flush, "Kh Jh 9h 7h 3h"},
        {"Qh Qd Qc Qs 2h 3d 4c", FourOfAKind, "Qh Qd Qc Qs 4c"},
    };
    for (const auto& [seven, category, five] : cases) {
        const HandRank best = rank(seven);
        EXPECT_EQ(best.category, category) << seven;
        EXPECT_THAT(best.cards, testing::UnorderedElementsAreArray(cards(five))) << seven;
    }

    EXPECT_GT(rank("6h 5c 4d 3s 2h"), rank("5h 4c 3d 2s Ah"));
    EXPECT_GT(rank("Ah Ad Kc 4s 3h"), rank("Ah Ad Qc Js Th"));
    EXPECT_EQ(rank("Kh Kd 9c 7s 2h"), rank("Ks Kc 9h 7d 2c"));
    EXPECT_EQ(rank("Kh Kd").category, OnePair);
    EXPECT_EQ(rank("Kh Qd Kc Qs").category, TwoPairs);
}

TEST(DzpkBetting, PostsTheBlindsAndOpensWithTheRightSeat)
{
    // Heads up the dealer posts the small blind and acts first; three-handed the seat after the big blind does.
    const Hand headsUp(50, {{2, 5000}, {6, 5000}}, 6, Deck());
    EXPECT_EQ(headsUp.smallBlindSeat(), 6);
    EXPECT_EQ(headsUp.bigBlindSeat(), 2);
    EXPECT_EQ(headsUp.turn(), 6);
    EXPECT_EQ(headsUp.pot(), 150);

    Hand threeWay(50, {{0, 5000}, {3, 5000}, {7, 5000}}, 7, Deck());
    EXPECT_EQ(threeWay.smallBlindSeat(), 0);
    EXPECT_EQ(threeWay.bigBlindSeat(), 3);
    EXPECT_EQ(threeWay.turn(), 7);
    EXPECT_EQ(threeWay.optionsFor(7).toCall, 100);
    EXPECT_EQ(threeWay.optionsFor(7).leastRaise, 200);

    // Everybody calls: the big blind may still raise, and checking closes the street.
    threeWay.play(7, Action::Call);
    threeWay.play(0, Action::Call);
    EXPECT_EQ(threeWay.turn(), 3);
    EXPECT_TRUE(threeWay.refuses(3, Action::Call));
    EXPECT_TRUE(threeWay.play(3, Action::Check).closesStreet);
    ASSERT_TRUE(threeWay.openNextStreet());
    EXPECT_EQ(threeWay.street(), Street::Flop);
    EXPECT_EQ(threeWay.board().size(), 3);
    EXPECT_EQ(threeWay.turn(), 0);
}

TEST(DzpkBetting, HoldsRaisesToTheLastFullRaise)
{
    Hand hand(50, {{0, 10'000}, {1, 10'000}, {2, 450}}, 2, Deck());
    // Seat 2 acts first: a raise must put in at least two big blinds and less than the whole stack.
    EXPECT_TRUE(hand.refuses(2, Action::Raise, 199));
    EXPECT_TRUE(hand.refuses(2, Action::Raise, 450));
    EXPECT_TRUE(hand.refuses(0, Action::Call));
    hand.play(2, Action::Raise, 300);
    EXPECT_EQ(hand.toMatch(), 300);
    // Raised by 200, so the next raise adds 200 more.
    EXPECT_EQ(hand.optionsFor(0).leastRaise, 250 + 200);
    hand.play(0, Action::Call);
    // An all-in of 450 raises by only 150, which leaves the next full raise at 200.
    EXPECT_EQ(hand.play(1, Action::Call).action, Action::Call);
    hand.play(2, Action::AllIn);
    EXPECT_EQ(hand.toMatch(), 450);
    EXPECT_EQ(hand.optionsFor(0).leastRaise, 150 + 200);
    // Those who can act again are told so; the one who is all-in is told what the next street asks.
    EXPECT_EQ(hand.optionsFor(1).toCall, 150);
    EXPECT_EQ(hand.optionsFor(2).toCall, 0);
    EXPECT_EQ(hand.optionsFor(2).leastRaise, 100);
}

TEST(DzpkBetting, SplitsThreeAllInsIntoSidePotsAndReturnsTheUncalledChips)
{
    // Seats 0, 1, 2 with 100, 300 and 900; the shortest has the best hand, the middle one the next.
    Hand hand(10, {{0, 100}, {1, 300}, {2, 900}}, 2, deck("Ah Ad Kh Kd 7c 2s", "As 9c 8h 4d 3c"));
    hand.play(0, Action::AllIn);
    hand.play(1, Action::AllIn);
    EXPECT_TRUE(hand.play(2, Action::AllIn).closesStreet);
    EXPECT_TRUE(hand.runsOut());
    EXPECT_FALSE(hand.openNextStreet());
    EXPECT_EQ(hand.board().size(), 5);

    const Settlement settlement = hand.settle();
    EXPECT_TRUE(settlement.showdown);
    EXPECT_EQ(settlement.returnedTo, 2);
    EXPECT_EQ(settlement.returned, 600);
    ASSERT_EQ(settlement.pots.size(), 2);
    EXPECT_EQ(settlement.pots[0].total, 300);
    EXPECT_EQ(settlement.pots[1].total, 400);
    EXPECT_THAT(settlement.payouts, ElementsAre(Pair(0, 300), Pair(1, 400), Pair(2, 600)));
}

TEST(DzpkBetting, SharesAPotAmongEqualHandsAndListsThoseWhoFolded)
{
    // The board is a straight that nobody improves; seat 2 folds its small blind.
    Hand hand(5, {{0, 1000}, {1, 1000}, {2, 1000}}, 0, deck("2c 3d 4h 4d 2h 7c", "Th Jc Qd Ks Ah"));
    EXPECT_EQ(hand.turn(), 0);
    hand.play(0, Action::Call);
    hand.play(1, Action::Fold);
    hand.play(2, Action::Check);
    while (hand.openNextStreet()) {
        while (hand.turn() != noSeat)
            hand.play(hand.turn(), Action::Check);
    }
    const Settlement settlement = hand.settle();
    ASSERT_EQ(settlement.pots.size(), 1);
    const Pot& pot = settlement.pots[0];
    EXPECT_EQ(pot.total, 25);
    EXPECT_EQ(pot.shares.size(), 3);
    // The odd chip goes to the first winner after the dealer.
    EXPECT_THAT(settlement.payouts, ElementsAre(Pair(0, 12), Pair(2, 13)));
}

TEST(DzpkBetting, AHandWonByFoldsShowsNoCardsAndGivesBackTheUncalledRaise)
{
    Hand hand(50, {{0, 5000}, {1, 5000}}, 0, Deck());
    hand.play(0, Action::Raise, 950);
    hand.play(1, Action::Fold);
    EXPECT_TRUE(hand.isOver());
    EXPECT_FALSE(hand.openNextStreet());
    EXPECT_TRUE(hand.board().empty());
    const Settlement settlement = hand.settle();
    EXPECT_FALSE(settlement.showdown);
    EXPECT_EQ(settlement.returned, 900);
    EXPECT_THAT(settlement.payouts, ElementsAre(Pair(0, 1100)));
    EXPECT_EQ(settlement.pots.at(0).total, 200);
}

TEST(DzpkBetting, APlayerLeftAloneBeforePuttingAChipInTakesThePot)
{
    // Both blinds leave before the dealer's first turn: he has put nothing in, and wins what they had.
    Hand hand(50, {{0, 5000}, {3, 5000}, {7, 5000}}, 7, Deck());
    hand.fold(0);
    hand.fold(3);
    EXPECT_EQ(hand.turn(), noSeat);
    EXPECT_FALSE(hand.openNextStreet());
    const Settlement settlement = hand.settle();
    EXPECT_FALSE(settlement.showdown);
    EXPECT_EQ(settlement.returnedTo, 3);
    EXPECT_EQ(settlement.returned, 50);
    EXPECT_THAT(settlement.payouts, ElementsAre(Pair(3, 50), Pair(7, 100)));
    ASSERT_EQ(settlement.pots.size(), 1U);
    EXPECT_EQ(settlement.pots[0].total, 100);
    const auto winner = std::ranges::find(settlement.pots[0].shares, 7, &PotShare::seat);
    ASSERT_NE(winner, settlement.pots[0].shares.end());
    EXPECT_EQ(winner->bet, 0);
    EXPECT_EQ(winner->won, 100);
}

TEST(DzpkBots, OnlyEverMakeLegalMoves)
{
    Random random(7);
    Decks decks(7);
    for (int round = 0; round < 300; ++round) {
        Hand hand(50, {{1, 2000 + 50 * round}, {4, 5000}, {5, 300}, {8, 12'000}}, round % 9, decks.next());
        while (!hand.isOver()) {
            while (hand.turn() != noSeat) {
                const Move move = chooseMove(hand, random);
                ASSERT_FALSE(hand.refuses(hand.turn(), move.action, move.raise));
                hand.play(hand.turn(), move.action, move.raise);
            }
            if (!hand.openNextStreet())
                break;
        }
        Chips paid = 0;
        for (const auto& [seat, payout] : hand.settle().payouts)
            paid += payout;
        ASSERT_EQ(paid, hand.pot());
    }
}

} // namespace
} // namespace quorvel::server::dzpk
