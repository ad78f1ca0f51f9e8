#include "harness/HundredsDecks.h"
#include "harness/TestClient.h"
#include "server/hundreds/Dealer.h"
#include "support/Testing.h"
#include "wire/HundredsCommands.h"
#include "wire/PrivateConfig.pb.h"

namespace quorvel::server::hundreds {
namespace {

using namespace Hundreds_pb;
using testing::ElementsAre;
using testing::IsEmpty;
namespace Cmd = quorvel::hundreds::CMD;

class HundredsTable : public testing::Test {
protected:
    HundredsTable() { game.crowdSize = 0; }
    ~HundredsTable() override { EXPECT_EQ(server.chipsAstray(), 0); }

    Dealer& dealer() const { return static_cast<Dealer&>(*server.rooms.tables().front()); }

    void enter(TestClient& client, Chips money = 1'000'000)
    {
        server.accounts.setMoney(client.player(), money);
        client.enter(terms::gameId, 1, 1);
    }

    void awaitPhase(HUNDS_TABLE_STATUS phase)
    {
        while (dealer().phase() != phase)
            clock.advance(500ms);
    }

    static void bet(TestClient& client, int plot, Chips amount)
    {
        UserBetPB request;
        request.set_plot(plot);
        request.set_betnum(amount);
        client.send(Cmd::CLIENT_COMMAND_USER_BET, request);
    }

    static void sit(TestClient& client, int seat)
    {
        UserSitPB request;
        request.set_seatid(seat);
        client.send(Cmd::CLIENT_COMMAND_USER_SIT_DOWD, request);
    }

    static void selectBank(TestClient& client, int flag)
    {
        UserSelectBankPB request;
        request.set_flag(flag);
        client.send(Cmd::CLIENT_COMMAND_SELECT_BANK, request);
    }

    static void sendRedPacket(TestClient& client)
    {
        PrivateConfig_pb::UserChatPB chat;
        chat.set_chattype(int(ChatKind::RedPacket));
        client.send(Cmd::CLIENT_COMMAND_USER_CHAT, chat);
    }

    GameEndCommonSettlePB settlementOf(TestClient& client)
    {
        awaitPhase(GAME_STATE_SETTLE_ROUND);
        return client.last<GameEndCommonSettlePB>(Cmd::SERVER_COMMAND_BROAD_GAME_END);
    }

    static std::vector<Chips> amountsIn(const GameEndCommonSettlePB& settlement)
    {
        std::vector<Chips> amounts;
        for (const PlotSettlePB& plot : settlement.plotpb())
            amounts.push_back(plot.settle());
        return amounts;
    }

    ManualClock clock;
    Server server{clock};
    Game& game = server.module<Game>();
    TestClient ann{server, "ann"};
    TestClient bob{server, "bob"};
};

TEST_F(HundredsTable, PlaysAHandAndPaysEachPlotAtTheWinningHandsMultiple)
{
    server.decks.stack(decks::mixed());
    enter(ann);
    awaitPhase(GAME_STATE_CHIPIN_ROUND);
    for (const int plot : {0, 1, 2, 3})
        bet(ann, plot, 1'000);
    enter(bob);
    const auto snapshot = bob.last<UserJoinTableSuccessPB>(Cmd::SERVER_COMMAND_USER_JOIN_SUCC);
    EXPECT_THAT(snapshot.cards(0).cards(), ElementsAre(0x09, 0, 0));
    EXPECT_THAT(snapshot.betplot(2).chip(), ElementsAre(1'000));
    EXPECT_EQ(snapshot.lefttime(), 15);

    const auto settlement = settlementOf(ann);
    EXPECT_THAT(amountsIn(settlement), ElementsAre(2'000, -1'000, 3'000, -1'000));
    EXPECT_EQ(settlement.result(), 2);
    EXPECT_EQ(settlement.settlemoney(), 1'003'000);
    EXPECT_THAT(amountsIn(settlementOf(bob)), ElementsAre(0, 0, 0, 0));
    awaitPhase(GAME_STATE_READY_ROUND);
    EXPECT_THAT(ann.tableMessages(),
                ElementsAre(5100, 5104, 10000, 11013, 10002, 10002, 10002, 10002, 11018, 10028, 11013));

    ann.send(Cmd::CLIENT_COMMAND_LUDAN_LIST);
    EXPECT_THAT(ann.last<ServerLudanListPB>(Cmd::SERVER_COMMAND_LUDAN_LIST).ludan(0).shengfu(),
                ElementsAre(1, 0, 1, 0));
}

TEST_F(HundredsTable, ALossNeverExceedsTheBalance)
{
    server.decks.stack(decks::bankerTakesAll());
    enter(ann, 30'000);
    awaitPhase(GAME_STATE_CHIPIN_ROUND);
    bet(ann, 0, 10'000);
    const auto settlement = settlementOf(ann);
    EXPECT_TRUE(settlement.has_result() && settlement.result() == 0);
    EXPECT_EQ(settlement.wintotal(), -30'000);
    EXPECT_EQ(ann.player().money(), 0);
}

TEST_F(HundredsTable, ThePoolIsSharedByStakeAndEachHearsOfTheirOwnPrize)
{
    server.decks.stack(decks::poolWin());
    TestClient cat(server, "cat");
    for (TestClient* client : {&ann, &bob, &cat})
        enter(*client);
    awaitPhase(GAME_STATE_CHIPIN_ROUND);
    bet(ann, 0, 200'000);
    bet(bob, 0, 50'000);
    game.pool.total = 1'000'000;

    const auto settlement = settlementOf(bob);
    EXPECT_EQ(settlement.bigcolor().uid(), ann.uid());
    EXPECT_EQ(settlement.bigcolor().win(), 240'000);
    EXPECT_EQ(settlement.bigwinner().win(), 1'000'000);
    EXPECT_EQ(settlement.wincolor(), 60'000);
    EXPECT_EQ(settlement.settlemoney(), 1'310'000);
    EXPECT_EQ(settlement.colorplot(), 700'000);
    EXPECT_EQ(settlementOf(cat).wincolor(), 0);

    clock.advance(24s);
    EXPECT_EQ(dealer().phase(), GAME_STATE_SETTLE_ROUND);
    clock.advance(1s);
    EXPECT_EQ(dealer().phase(), GAME_STATE_READY_ROUND);
}

TEST_F(HundredsTable, RefusesWhatTheRulesForbid)
{
    enter(ann, 900);
    sendRedPacket(ann);
    enter(bob, 100'000'000);
    bet(bob, 0, 100);
    awaitPhase(GAME_STATE_CHIPIN_ROUND);
    bet(ann, 0, 100);
    sit(ann, 1);
    selectBank(ann, 0);
    sendRedPacket(ann);
    server.accounts.setMoney(ann.player(), 2'999);
    bet(ann, 0, 1'000);
    EXPECT_THAT(ann.refusals(), ElementsAre(107, 101, 109, 110, 112, 103));

    bet(bob, 4, 100);
    bet(bob, 0, -100);
    for (int i = 0; i < 5; ++i)
        bet(bob, 0, 5'000'000);
    sit(bob, 7);
    sit(bob, 2);
    sit(bob, 2);
    bob.send(Cmd::CLIENT_COMMAND_USER_LOGOUT);
    EXPECT_THAT(bob.refusals(), ElementsAre(27, 26, 26, 102, 31, 33, 108));
}

TEST_F(HundredsTable, ABankerLeavesTheSeatCoversTheBetsAndStepsDownBetweenHands)
{
    server.decks.stack(decks::bankerPaysAll());
    enter(ann);
    enter(bob, 5'000'000);
    sit(ann, 3);
    selectBank(ann, 0);
    selectBank(bob, 0);
    selectBank(bob, 1);
    ann.clear();
    awaitPhase(GAME_STATE_CHIPIN_ROUND);
    EXPECT_THAT(ann.tableMessages(), ElementsAre(11010, 10014, 11011, 10000, 11013));

    bet(bob, 3, 200'000);
    bet(bob, 3, 100);
    bet(ann, 0, 100);
    sendRedPacket(ann);
    ann.send(Cmd::CLIENT_COMMAND_USER_LOGOUT);
    EXPECT_THAT(bob.refusals(), ElementsAre(104));
    EXPECT_THAT(amountsIn(settlementOf(ann)), ElementsAre(0, 0, 0, -600'000));

    awaitPhase(GAME_STATE_READY_ROUND);
    EXPECT_THAT(ann.refusals(), ElementsAre(29, 106, 113, 111));
    EXPECT_EQ(ann.last<UserUpBankPB>(Cmd::SERVER_COMMAND_BROAD_UP_BANK).user().type(), 2);
}

TEST_F(HundredsTable, TheBankQueueHoldsTenAndListsThemBehindTheBanker)
{
    enter(ann);
    std::vector<std::unique_ptr<TestClient>> queue;
    for (size_t n = 0; n <= terms::longestQueue; ++n) {
        TestClient& client = *queue.emplace_back(std::make_unique<TestClient>(server, QString("q%1").arg(n)));
        enter(client);
        selectBank(client, 0);
    }
    EXPECT_THAT(queue.back()->refusals(), ElementsAre(105));
    EXPECT_THAT(queue.front()->refusals(), IsEmpty());

    ann.send(Cmd::CLIENT_COMMAND_BANK_LIST);
    const auto list = ann.last<ServerBankListPB>(Cmd::SERVER_COMMAND_BANK_LIST);
    ASSERT_EQ(list.banklist_size(), terms::longestQueue + 1);
    EXPECT_EQ(list.banklist(0).uid(), 0);
    EXPECT_EQ(list.banklist(0).rank(), 0);
    EXPECT_EQ(list.banklist(1).uid(), queue.front()->player().uid);
    EXPECT_EQ(list.banklist(terms::longestQueue).rank(), terms::longestQueue);
}

TEST_F(HundredsTable, ABankerRestsAfterTenHandsOrOnDropping)
{
    enter(ann);
    enter(bob);
    selectBank(ann, 0);
    selectBank(bob, 0);
    for (int hand = 0; hand < terms::mostHandsAsBanker; ++hand) {
        awaitPhase(GAME_STATE_SETTLE_ROUND);
        ASSERT_EQ(dealer().banker(), &ann.player());
        awaitPhase(GAME_STATE_READY_ROUND);
    }
    EXPECT_THAT(ann.refusals(), ElementsAre(122));
    EXPECT_EQ(dealer().banker(), &bob.player());

    bob.drop();
    clock.advance(Table::awayLimit);
    EXPECT_EQ(bob.player().table, nullptr);
}

TEST_F(HundredsTable, TheCrowdBetsBanksAndLeavesRoomWithoutLosingAChip)
{
    game.crowdSize = 36;
    enter(ann);
    ClientGetUnSeatListPB page;
    page.set_count(15);
    for (const auto& [number, rows] : {std::pair{0, 15}, {2, 3}, {3, 0}}) {
        page.set_page(number);
        ann.send(Cmd::CLIENT_COMMAND_UNSEAT_LIST, page);
        EXPECT_EQ(ann.last<ServerUnSeatListPB>(Cmd::SERVER_COMMAND_UNSEAT_LIST).unseatlist_size(), rows);
    }
    sendRedPacket(ann);
    EXPECT_EQ(ann.player().money(), 964'000);

    int botBanked = 0;
    for (int hand = 0; hand < 40; ++hand) {
        ann.clear();
        awaitPhase(GAME_STATE_CHIPIN_ROUND);
        clock.advance(terms::bannerTime + terms::bettingTime - 600ms);
        bet(ann, hand % plotCount, 1'000);
        botBanked += dealer().banker() != nullptr;
        ASSERT_THAT(ann.refusals(), IsEmpty());
        ASSERT_GT(ann.count(Cmd::SERVER_COMMAND_BROAD_BET_SUCC), 60);
        ASSERT_GE(dealer().freeSeats().size(), 2);
        awaitPhase(GAME_STATE_READY_ROUND);
        ASSERT_EQ(dealer().chipsHeld(), 0);
    }
    EXPECT_GT(botBanked, 0);
}

} // namespace
} // namespace quorvel::server::hundreds
