/*
 * Checks the card ranking and the betting rules directly, with no server, clock or messages. The
 * hand tests turn short card texts into HandValues and compare neighbours; the betting tests deal
 * from a fixed deck and take one hand through to its payouts. Calls to bet, see, compare and fold
 * change the hand, so the order of the lines is part of each case.
 */
#include "server/zjh/Bot.h"

#include "support/Testing.h"

namespace quorvel::server::zjh {
namespace {

using namespace PrivateConfig_pb;
using testing::ElementsAre;
using testing::Pair;

// "Ah 2c Td": rank, then suit.
std::deque<Card> cards(const QString& text)
{
    std::deque<Card> deck;
    // The place in the first string is the suit, the place in the second plus one the rank: "Td"
    // gives suit 0 and rank 10, "Ah" suit 2 and rank 1.
    for (const QString& card : text.split(' '))
        deck.push_back(Card::of(QString("dchs").indexOf(card[1]), QString("A23456789TJQK").indexOf(card[0]) + 1));
    return deck;
}

HandValue value(const QString& text, Card wildCard = {})
{
    const auto hand = cards(text);
    return valueOf({hand[0], hand[1], hand[2]}, wildCard);
}

// Takes hands from weakest to strongest. Each must beat the one before it, so two equal neighbours
// fail.
void expectRising(const std::vector<std::pair<const char*, int>>& hands, Card wildCard = {})
{
    // Lies below type 0, so the first hand passes the same comparison as the rest.
    HandValue weaker{-1};
    for (const auto& [text, type] : hands) {
        EXPECT_EQ(value(text, wildCard).type, type) << text;
        EXPECT_GT(value(text, wildCard), weaker) << text;
        weaker = value(text, wildCard);
    }
}

TEST(ZjhHands, RankWithTheAceHighAndAceTwoThreeTheLowestStraight)
{
    expectRising({{"5h 3c 2d", 0},
                  {"Kh Qc 9d", 0},
                  {"Ah Kc 2d", 0},
                  {"2h 2c Ad", 2},
                  {"3h 3c 2d", 2},
                  {"3h 3c 4d", 2},
                  {"Ah 2c 3d", 4},
                  {"2h 3c 4d", 4},
                  {"Ah Kc Qd", 4},
                  {"2h 3h 5h", 6},
                  {"Ah 2h 3h", 8},
                  {"Ah Kh Qh", 8},
                  {"2h 2c 2d", 10},
                  {"Ah Ac Ad", 11}});
    EXPECT_EQ(value("Kh 9c 4d"), value("4s Kc 9h"));
}

TEST(ZjhHands, AWildMadeHandLiesJustBelowItsPlainTwin)
{
    // The wild card is the seven of spades, yet sevens of other suits act as wild too: "7h 2c 9d"
    // counts as a pair of nines, type 1, and "7h Ac 3d" as ace, two, three, type 3. Type 11 goes
    // to three sevens here, and three aces drop to 10.
    expectRising({{"Ah Kc 9d", 0},
                  {"7h 2c 9d", 1},
                  {"7h Ac 9d", 1},
                  {"2h 2c 3d", 2},
                  {"7h Ac 3d", 3},
                  {"7h Kc Qd", 3},
                  {"Ah 2c 3d", 4},
                  {"7h 2c 9c", 5},
                  {"2h 3h 5h", 6},
                  {"7h 9c Jc", 7},
                  {"Ah 2h 3h", 8},
                  {"7h 7c 2d", 9},
                  {"7h Ac Ad", 9},
                  {"2h 2c 2d", 10},
                  {"Ah Ac Ad", 10},
                  {"7h 7c 7d", 11}},
                 Card::of(3, 7));
}

TEST(ZjhHands, TheCardToExchangeIsTheOneThatHelpsLeast)
{
    // Giving up the four, at index 1, keeps the king and queen of hearts together.
    const auto hand = cards("Kh 4c Qh");
    EXPECT_EQ(weakestCard({hand[0], hand[1], hand[2]}), 1);
}

struct ZjhBetting : testing::Test {
    // Seat 0 acts first.
    Betting deal(const QString& deck, Rules rules = {})
    {
        // Each seat gets three cards in a row from the deck, seat 0 first, then 2 and 4. Purses
        // are read when asked for, and stakes are not taken out of them here.
        return {rules, {0, 2, 4}, 4, Deck(cards(deck)), [this](int seat) { return purses[seat]; }};
    }

    std::array<Chips, seatCount> purses{50'000, 0, 30'000, 0, 90'000};
};

TEST_F(ZjhBetting, SeeingAndComparingWaitForTheirRoundAndSeeingDoublesTheCall)
{
    Betting hand = deal("Ah Ac 2d Kh Kc 3d 9h 5c 2s");
    EXPECT_EQ(hand.refusesSee(0), SEE_GAMESTATUS_ERROR);
    EXPECT_EQ(hand.refusesCompare(0, 2), CMP_NO_COMPARE);
    EXPECT_EQ(hand.refusesBet(2, 1000, 1), BET_SEAT_UNYOU);
    EXPECT_EQ(hand.refusesBet(0, 4000, 4), BET_ERROR_ENTER_PARAMETER);
    EXPECT_EQ(hand.refusesBet(0, 50'000, 255), BET_ERROR_PLAYER_COUNT_GREATER_2);
    hand.bet(0, 3);
    hand.bet(2, 3);
    hand.bet(4, 3);

    EXPECT_EQ(hand.round(), 2);
    hand.see(0);
    // Having seen its cards, seat 0 pays double: 3 x 1000 x 2 = 6000, so 3000 is refused. Multiple
    // 1 is refused because the hand already stands at 3.
    EXPECT_EQ(hand.refusesBet(0, 3000, 3), BET_ERROR_BET);
    EXPECT_EQ(hand.refusesBet(0, 2000, 1), BET_ERROR_ENTER_PARAMETER);
    EXPECT_EQ(hand.compare(0, 2).stake, 6000);
    EXPECT_EQ(hand.turn(), 4);
    hand.fold(4);
    // Three antes of 1000, three blind bets of 3000 and the comparison's 6000 make 18,000.
    EXPECT_THAT(hand.payouts(), ElementsAre(Pair(0, 18'000)));
}

TEST_F(ZjhBetting, ABlindAllInIsCappedByTheOtherStackAndAnsweredBlind)
{
    Betting hand = deal("Kh Kc 3d Ah Ac 2d 9h 5c 2s", {.maxround = 1, .menpairound = 0});
    hand.bet(0, 1);
    hand.bet(2, 1);
    hand.fold(0);
    // Seat 4 owns 90,000 but can stake only the 30,000 that seat 2 could match.
    EXPECT_EQ(hand.bet(4, allInMultiple).stake, 30'000);
    EXPECT_EQ(hand.refusesSee(2), SEE_USR_NO_ALLOW_SEE);
    EXPECT_THAT(hand.bet(2, allInMultiple).results, ElementsAre(Pair(4, true)));
    // 3000 in antes, two bets of 1000 and two all-ins of 30,000.
    EXPECT_THAT(hand.payouts(), ElementsAre(Pair(2, 65'000)));
}

TEST_F(ZjhBetting, AShortStackMustBeatEveryoneAndEqualHandsShareThePot)
{
    purses[0] = 401;
    Betting hand = deal("Qh Qc 3d Kh Kc 2d Kd Ks 2s", {.maxround = 1});
    // A call costs 1000, but a seat may stay in with all it has, here 401.
    EXPECT_EQ(hand.refusesBet(0, 401, 1), std::nullopt);
    EXPECT_THAT(hand.bet(0, 1).results, ElementsAre(Pair(2, false), Pair(4, false)));
    hand.bet(2, 1);
    hand.bet(4, 1);
    EXPECT_TRUE(hand.ranAllRounds());
    // The pot is 3000 + 401 + 2 x 1000 = 5401; the odd chip goes to seat 2.
    EXPECT_THAT(hand.payouts(), ElementsAre(Pair(2, 2701), Pair(4, 2700)));
}

} // namespace
} // namespace quorvel::server::zjh
