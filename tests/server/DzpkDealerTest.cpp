/*
 * Plays the poker table through a real Server and test clients, and checks the messages each
 * client gets and the chips that remain. Time comes from a ManualClock, so dealing, bot moves and
 * timeouts happen when a test advances it. A typical test opens a room, lets ann enter, buys in
 * and sits down, and then advances the clock to start the hand. After each test the fixture checks
 * that no chip was lost or created.
 */
#include "server/dzpk/Dealer.h"

#include "harness/TestClient.h"
#include "support/Testing.h"
#include "wire/Common.pb.h"
#include "wire/DzpkCommands.h"
#include "wire/GamePublic.pb.h"

namespace quorvel::server::dzpk {
namespace {

namespace CMD = quorvel::dzpk::CMD;
using testing::ElementsAre;
using testing::IsEmpty;

// The blinds follow from this: 50 for the small one, 100 for the big one.
constexpr Chips base = 50;
// Lies within the limits of the room that openQuietRoom() adds, 2000 to 20,000.
constexpr Chips buyIn = 5000;

// Holds the clock, the server and one client, ann. The order of the members matters: the server
// refers to the clock and ann to the server, so each is built after what it needs and destroyed
// before it.
struct DzpkDealer : testing::Test {
    // Bots that only check or call.
    void openQuietRoom(int bots)
    {
        // Checks whenever the hand does not refuse it and calls otherwise. Such a bot never raises
        // or folds, so the tests can foresee how a hand runs.
        const auto call = [](const Hand& hand, Random&) {
            return Move{hand.refuses(hand.turn(), Action::Check) ? Action::Call : Action::Check};
        };
        // The lambda captures by value because it may run after this method has returned, when
        // bots and call are gone.
        server.rooms.add({.gameId = 5001, .level = 1, .base = base, .limitMin = 2000}, [=](const TableSetup& setup) {
            return std::make_unique<Dealer>(setup, HouseStyle{.bots = bots, .lively = false, .strategy = call});
        });
    }
    // Needs ann to be at a table of this game: neither the pointer nor the cast is checked.
    const Dealer& table() const { return *static_cast<const Dealer*>(ann.player().table); }
    // Where the house seated its first bot.
    int botSeat() const
    {
        // The position in seats is the seat number, with null for a free seat. Without a bot the
        // result is noSeat.
        const auto& seats = table().seats();
        const auto bot = std::ranges::find_if(seats, [](const Player* player) { return player && player->isBot; });
        return bot == seats.end() ? noSeat : int(bot - seats.begin());
    }
    // The chips are bought first, because a player without enough of them is refused a seat.
    void sitDown(TestClient& client, int seat, Chips chips = buyIn)
    {
        pb::CMD_C_ExchangeChipsPB buy;
        buy.set_chips(chips);
        client.send(CMD::SUB_C_EXCHANGE_CHIPS, buy);
        pb::UserRequestSitPB sit;
        sit.set_seatid(seat);
        client.send(CMD::SUB_USER_SIT_CMD, sit);
    }
    // The amount matters for actions that name one; for a call, a check or an all-in it stays 0.
    void bet(TestClient& client, pb::USEROPERATE type, Chips amount = 0)
    {
        pb::CMD_C_AddBetPB request;
        request.set_operatetype(type);
        request.set_bet(amount);
        client.send(CMD::SUB_BET_CMD, request);
    }
    // Runs before the members are destroyed, so the server and its tables can still be counted.
    ~DzpkDealer() override { EXPECT_EQ(server.chipsAstray(), 0); }

    ManualClock clock;
    Server server{clock};
    TestClient ann{server, "ann"};
};

TEST_F(DzpkDealer, BuysInWithinTheLimitsAndSitsDownAfterTheFirstRefusal)
{
    openQuietRoom(1);
    ann.enter(5001, 1, 1);
    EXPECT_THAT(ann.tableMessages(), ElementsAre(5100, 5113));
    const auto snapshot = ann.last<pb::UserLoginTableSuccessPB>(CMD::SUB_USER_JOIN_SUCC);
    EXPECT_EQ(snapshot.limitmin(), 2000);
    EXPECT_EQ(snapshot.limitmax(), 20'000);
    // Entering the table does not seat her: -1 stands for no seat.
    EXPECT_EQ(snapshot.myinfo().seatid(), -1);
    EXPECT_EQ(snapshot.userlist_size(), 1);

    pb::UserRequestSitPB sit;
    sit.set_seatid(0);
    ann.send(CMD::SUB_USER_SIT_CMD, sit);
    EXPECT_EQ(ann.last<pb::UserSitSuccessBroadPB>(CMD::SUB_USER_SIT_BROAD_CMD).sitresult(),
              pb::SIT_RESULT_CHIP_INSUFFICIENT);

    // Sends a buy-in and returns its result, where 0 means that it was accepted.
    const auto buyInResult = [&](Chips chips) {
        pb::CMD_C_ExchangeChipsPB buy;
        buy.set_chips(chips);
        buy.set_isautosupplychip(1);
        ann.send(CMD::SUB_C_EXCHANGE_CHIPS, buy);
        return ann.last<pb::CMD_S_ExchangeChipsPB>(CMD::SUB_S_EXCHANGE_CHIPS).exchangeresult();
    };
    // 1999 and 20,001 miss the limits by one chip. After the 15,000 are taken, another 5001 would
    // make 20,001 in all, so the upper limit applies to the total and not to each purchase.
    EXPECT_NE(buyInResult(1999), 0);
    EXPECT_NE(buyInResult(20'001), 0);
    EXPECT_EQ(buyInResult(15'000), 0);
    EXPECT_NE(buyInResult(5001), 0);
    // The money leaves the account with the purchase, before she has a seat, and the refused
    // attempts cost nothing.
    EXPECT_EQ(ann.player().money(), Accounts::startingChips - 15'000);

    ann.clear();
    ann.send(CMD::SUB_USER_SIT_CMD, sit);
    const auto seated = ann.last<pb::UserSitSuccessBroadPB>(CMD::SUB_USER_SIT_BROAD_CMD);
    EXPECT_EQ(seated.sitresult(), 0);
    EXPECT_EQ(seated.user().chip(), 15'000);
    // Seat 8 is a different one, but whoever already sits is refused it all the same.
    sit.set_seatid(8);
    ann.send(CMD::SUB_USER_SIT_CMD, sit);
    EXPECT_EQ(ann.last<pb::UserSitSuccessBroadPB>(CMD::SUB_USER_SIT_BROAD_CMD).sitresult(), pb::SIT_RESULT_ALREADY_SIT);

    // Standing up hands the chips back.
    ann.send(CMD::SUB_STANDUP_CMD);
    EXPECT_EQ(ann.last<pb::UserStandUpBroadPB>(CMD::SUB_STANDUP_BROAD_CMD).theseat(), 0);
    EXPECT_EQ(ann.player().money(), Accounts::startingChips);
}

TEST_F(DzpkDealer, QuickStartSeatsThePlayerAtTheRoomHisChipsSuit)
{
    // No quiet room is opened here: the choice is made among the rooms the server has by itself.
    Common_pb::QuickEnterRoom quick;
    quick.set_gameid(5001);
    quick.set_subgameid(1);
    ann.send(quorvel::CMD::SERVER_QUICKENTERROOM, quick);
    EXPECT_THAT(ann.tableMessages(), ElementsAre(5100, 5113));
    // A million chips are four times the Advanced room's entry of 100,000 and more, but not the Expert room's.
    EXPECT_EQ(table().room().level, 3);
    EXPECT_EQ(ann.last<pb::UserLoginTableSuccessPB>(CMD::SUB_USER_JOIN_SUCC).base(), 2500);
}

TEST_F(DzpkDealer, TellsEachPlayerOnlyHisOwnCardsAndOptions)
{
    openQuietRoom(1);
    // Bob enters but never sits down, so he sees the hand as a spectator.
    TestClient bob(server, "bob");
    ann.enter(5001, 1, 1);
    bob.enter(5001, 1, 1);
    sitDown(ann, 0);
    ann.clear();
    bob.clear();
    // The smallest step of the clock is enough to have the hand dealt, and too short for a turn to
    // run out.
    clock.advance(1ms);

    const auto own = ann.last<pb::CMD_S_GameStartPB>(CMD::SUB_START_GAME_BROAD_CMD);
    const auto watched = bob.last<pb::CMD_S_GameStartPB>(CMD::SUB_START_GAME_BROAD_CMD);
    EXPECT_EQ(own.selfcards_size(), 2);
    EXPECT_EQ(watched.selfcards_size(), 0);
    EXPECT_EQ(own.userbetinfo_size(), 2);
    // Heads up, the dealer has the small blind and acts first.
    EXPECT_EQ(own.currentuser(), own.bankuser());
    EXPECT_EQ(own.minchipinuser(), own.bankuser());
    // Small and big blind together: 50 + 100 = 150.
    EXPECT_EQ(own.totalbet(), 3 * base);
    // Ann sits at seat 0. As the dealer she has paid the small blind and has 4950 left, otherwise
    // the big blind and 4900.
    EXPECT_EQ(own.selfoperateinfo().remainchip(), buyIn - (own.bankuser() == 0 ? base : 2 * base));
}

TEST_F(DzpkDealer, CarriesOutAPreActionAndFoldsWhenTheTimeRunsOut)
{
    openQuietRoom(2);
    ann.enter(5001, 1, 1);
    sitDown(ann, 0);
    clock.advance(1ms);
    // Ann at seat 0 and the bots after her: the first dealer is seat 0, so the bots have the blinds and ann speaks
    // first.
    ASSERT_EQ(table().hand()->dealer(), 0);
    ASSERT_EQ(table().hand()->turn(), 0);
    // It is ann's turn, so there is nothing to act on in advance: the request is answered with 0,
    // meaning none is set.
    pb::CMD_CS_PreOperatePB pre;
    pre.set_preoperatetype(pb::USE_PRE_OPERATE_FLOD_CHECK);
    ann.send(CMD::SUB_C_PRE_OPERATE, pre);
    EXPECT_EQ(ann.last<pb::CMD_CS_PreOperatePB>(CMD::SUB_S_PRE_OPERATE).preoperatetype(), 0);

    // Once she has called, the turn moves on, and the same request is now accepted and echoed as
    // 1.
    bet(ann, pb::USE_OPERATE_CALL);
    ann.send(CMD::SUB_C_PRE_OPERATE, pre);
    EXPECT_EQ(ann.last<pb::CMD_CS_PreOperatePB>(CMD::SUB_S_PRE_OPERATE).preoperatetype(), 1);
    ann.clear();
    // The bots check round to ann on the flop: her check-or-fold checks, after the echo that clears it.
    clock.advance(30s);
    // Records what reaches ann in order: -1 for an echo of the pre-action, otherwise the kind of
    // move made at seat 0. The order is the point here, as the echo has to come before the check.
    std::vector<int> seen;
    for (const Packet& packet : ann.inbox()) {
        if (packet.cmd() == CMD::SUB_S_PRE_OPERATE)
            seen.push_back(-1);
        if (const auto made = packet.read<pb::CMD_S_AddBetPB>();
            made && packet.cmd() == CMD::SUB_BET_BROAD_CMD && made->prevaddbetuser().seatid() == 0)
            seen.push_back(made->prevaddbetuser().operatetype());
    }
    // Both entries must exist before they are read below.
    ASSERT_GE(seen.size(), 2);
    EXPECT_EQ(seen[0], -1);
    EXPECT_EQ(seen[1], pb::USE_OPERATE_CHECK);

    // Nobody acts for ann any more: she checks when she may, and folds at the first bet she does not answer.
    ann.clear();
    // Long enough for her unanswered turns to run out and the hand to end without her.
    clock.advance(2min);
    EXPECT_GT(ann.count(CMD::SUB_GAME_END_BROAD_CMD), 0);
}

// Whichever free seat a person takes, the house's bots sit on both sides of him, as a live room fills.
TEST_F(DzpkDealer, SeatsTheHousesBotsAroundTheWholeTable)
{
    // Uses the number of bots of the default style, so the test follows that number if it changes.
    openQuietRoom(HouseStyle{}.bots);
    ann.enter(5001, 1, 1);
    const auto& seats = table().seats();
    ASSERT_EQ(std::ranges::count_if(seats, [](const Player* player) { return player && player->isBot; }),
              HouseStyle{}.bots);
    // Ann has not taken a seat and the count above matched, so here an occupied seat is a bot's.
    for (int free = 0; free < seatCount; ++free) {
        if (seats[free])
            continue;
        // The bots among the four seats after it, and among the four before it.
        int after = 0;
        int before = 0;
        for (int step = 1; step <= seatCount / 2; ++step) {
            after += seats[(free + step) % seatCount] != nullptr;
            // Adding seatCount keeps the index from going negative, since % keeps the sign in C++:
            // from seat 0, one step back leads to the last seat.
            before += seats[(free - step + seatCount) % seatCount] != nullptr;
        }
        EXPECT_GE(after, 1) << free;
        EXPECT_GE(before, 1) << free;
    }
}

TEST_F(DzpkDealer, GivesALateComerTheTimeLeftOfABotsTurn)
{
    openQuietRoom(1);
    ann.enter(5001, 1, 1);
    sitDown(ann, 0);
    clock.advance(10s);
    ASSERT_EQ(table().hand()->turn(), 0);
    // The call passes the turn to the bot. The clock then stands still until bob has entered, so
    // the bot cannot have moved and its turn has only just begun.
    bet(ann, pb::USE_OPERATE_CALL);
    ASSERT_NE(botSeat(), noSeat);
    ASSERT_EQ(table().hand()->turn(), botSeat());

    TestClient bob(server, "bob");
    bob.enter(5001, 1, 1);
    const auto snapshot = bob.last<pb::UserLoginTableSuccessPB>(CMD::SUB_USER_JOIN_SUCC);
    EXPECT_EQ(snapshot.currentuser(), botSeat());
    EXPECT_GE(snapshot.lefttime(), 14);
}

// The stacked deck goes round twice and then to the board, with no card burnt in between: bob gets
// a 2 and a 7, cid two kings, ann two aces, rank 1 being the ace. The board of 9, 8, 4, 3 and 11
// helps nobody, so ann beats cid and cid beats bob.
TEST_F(DzpkDealer, SendsNoStreetsForAnAllInRunOutAndPaysTheSidePots)
{
    openQuietRoom(0);
    TestClient bob(server, "bob");
    TestClient cid(server, "cid");
    for (TestClient* client : {&ann, &bob, &cid})
        client->enter(5001, 1, 1);
    // Dealt from seat 1: bob, cid, ann. Ann has aces and the fewest chips, cid kings and the most.
    server.decks.stack({Card::of(3, 2), Card::of(2, 13), Card::of(2, 1), Card::of(3, 7), Card::of(1, 13),
                        Card::of(1, 1), Card::of(0, 9), Card::of(0, 8), Card::of(3, 4), Card::of(3, 3),
                        Card::of(1, 11)});
    // All three sit down before the clock moves, so that the first hand is dealt to each of them.
    sitDown(ann, 0, 2000);
    sitDown(bob, 1, 4000);
    sitDown(cid, 2, 9000);
    clock.advance(1ms);
    ASSERT_EQ(table().hand()->dealer(), 0);
    // This is the order of the turns: with three players the dealer, ann, speaks first, followed
    // by the two blinds.
    for (TestClient* client : {&ann, &bob, &cid}) {
        clock.advance(2s);
        bet(*client, pb::USE_OPERATE_ALLIN);
    }
    clock.advance(3s);
    EXPECT_EQ(ann.count(CMD::SUB_SEND_CENTRE_CARD_CMD), 0);
    const auto end = ann.last<GamePublic_pb::TexasFlowPB>(CMD::SUB_GAME_END_BROAD_CMD);
    EXPECT_EQ(end.centercarddata_size(), 5);
    ASSERT_EQ(end.betpoolsettleinfo_size(), 2);
    // Ann's 2000 are matched by all, 3 x 2000 = 6000, and she wins that pot. Bob and cid have put
    // in 2000 more each, which makes a second pot of 4000 that goes to cid. The 5000 that nobody
    // could match form no pot and return to him, so he ends with 5000 + 4000 = 9000.
    EXPECT_EQ(end.betpoolsettleinfo(0).bettotal(), 6000);
    EXPECT_EQ(end.betpoolsettleinfo(1).bettotal(), 4000);
    EXPECT_EQ(table().chipsOf(ann.player()), 6000);
    EXPECT_EQ(table().chipsOf(bob.player()), 0);
    EXPECT_EQ(table().chipsOf(cid.player()), 9000);
}

TEST_F(DzpkDealer, BotsPlayOnForHoursWithoutLosingAChipOrShowingTheirCards)
{
    // Ann only watches: she never sits down, so no card may be shown to her before a hand ends.
    ann.enter(5001, 1, 2);
    ann.clear();
    clock.advance(2h);
    EXPECT_GT(ann.count(CMD::SUB_GAME_END_BROAD_CMD), 300);
    EXPECT_GT(ann.count(CMD::SUB_SEND_CENTRE_CARD_CMD), 100);
    for (const auto& start : ann.all<pb::CMD_S_GameStartPB>(CMD::SUB_START_GAME_BROAD_CMD))
        ASSERT_EQ(start.selfcards_size(), 0);
    for (const auto& end : ann.all<GamePublic_pb::TexasFlowPB>(CMD::SUB_GAME_END_BROAD_CMD)) {
        // Counted in a pass of its own, because whether cards may be shown depends on how many
        // players are left in total.
        int stillIn = 0;
        for (const auto& user : end.playersettleinfo()) {
            stillIn += user.islose() == 0;
            ASSERT_TRUE(user.cards_size() == 0 || user.islose() == 0);
        }
        // Cards are shown exactly when two or more players are left, and then only theirs. If all
        // others have folded, the last one wins without showing his.
        for (const auto& user : end.playersettleinfo())
            ASSERT_EQ(user.cards_size() > 0, stillIn > 1 && user.islose() == 0);
    }
}

} // namespace
} // namespace quorvel::server::dzpk
