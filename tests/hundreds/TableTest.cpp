/*
 * Plays whole hands of Hundreds through the real scene against the local server, on simulated
 * time. The fixture signs the own player in, lets tests stack the deck, bring in other clients and
 * wait for the dealer's phases, then compares what the screen shows with the server's own figures.
 * A usual test stacks a deck, enters, waits for betting, taps its bets, follows the settlement and
 * plays out to the next hand. The deck has to be stacked before the deal it is meant for, and the
 * dealer can be asked only once somebody is at a table.
 */
#include "driver/Player.h"
#include "games/hundreds/GameScene.h"
#include "harness/HundredsDecks.h"
#include "harness/TestClient.h"
#include "server/hundreds/Dealer.h"
#include "services/BroadcastTexts.h"
#include "stage/Inspection.h"
#include "stage/Scrolling.h"
#include "wire/HundredsCommands.h"
#include "wire/PrivateConfig.pb.h"

namespace quorvel::hundreds {
namespace {

namespace srv = server::hundreds;
namespace decks = srv::decks;
using ServerPhase = Hundreds_pb::HUNDS_TABLE_STATUS;
using testing::ElementsAre;
using testing::IsEmpty;

// The own player at a Hundreds table of the local server, with nobody else there unless a test brings them.
struct HundredsTable : Journey {
    HundredsTable()
    {
        game.crowdSize = 0;
        player.signInAsGuest();
    }

    void enter(Chips money = 1'000'000)
    {
        server.accounts.setMoney(player.account(), money);
        // Remembered so that a table scene already running does not satisfy the wait below at
        // once; it must be a different scene, and one that has joined. The money is set first, so
        // that the snapshot sent on joining already holds it.
        const Weak<GameScene> earlier = scene();
        player.services().functions.EnterGameReq(srv::terms::gameId, 1, 1);
        ASSERT_TRUE(player.waitUntil([&] { return scene() && scene() != earlier && scene()->hasJoined(); }, 2s));
    }

    // Another player, who joins the same table.
    server::TestClient& bring(const QString& name, Chips money = 5'000'000)
    {
        server::TestClient& other = *others.emplace_back(std::make_unique<server::TestClient>(server, name));
        server.accounts.setMoney(other.player(), money);
        other.enter(srv::terms::gameId, 1, 1);
        return other;
    }

    static void bet(server::TestClient& client, int plot, Chips amount)
    {
        // Plots count from 0 here, while the screen's names count from 1: plot 2 is area3.
        Hundreds_pb::UserBetPB request;
        request.set_plot(plot);
        request.set_betnum(amount);
        client.send(CMD::CLIENT_COMMAND_USER_BET, request);
    }

    // Reads the first table, so somebody must have entered a table before this is called. The cast
    // holds because these tests enter no game but Hundreds.
    srv::Dealer& dealer() const { return static_cast<srv::Dealer&>(*server.rooms.tables().front()); }
    Weak<GameScene> scene() const { return player.stage.runningScene().as<GameScene>(); }

    void awaitPhase(ServerPhase phase)
    {
        // This looks at the server's dealer, not at the screen, which may still be playing the
        // phase before. A timeout fails the test and leaves this helper, but the calling test goes
        // on.
        ASSERT_TRUE(player.waitUntil([&] { return dealer().phase() == phase; }));
    }
    // Bets are open on the table, and the banner has gone.
    void awaitBetting()
    {
        awaitPhase(Hundreds_pb::GAME_STATE_CHIPIN_ROUND);
        ASSERT_TRUE(player.waitFor("countDown", 3s));
    }
    // Through the settlement's show, to the next hand's countdown.
    void playOut()
    {
        // Waiting for the settlement first makes sure that the ready phase is that of the next
        // hand and not one already running. Where a test has already waited for the settlement,
        // this step is met at once.
        awaitPhase(Hundreds_pb::GAME_STATE_SETTLE_ROUND);
        awaitPhase(Hundreds_pb::GAME_STATE_READY_ROUND);
        // Gives the scene time to show the new hand after the dealer has turned to it.
        player.wait(1s);
    }

    // 10,000 on the first area and 5,000 on the second, which the mixed deck pays at x2 and takes.
    void placeWinAndLoss()
    {
        player.tap("btnChip5");
        player.tap("area1");
        player.tap("btnChip4");
        player.tap("area2");
    }

    QString shownGold() const { return player.textOf("self/txtGold"); }
    QString serverGold() const { return player.services().formats.getStringGold(player.account().money()); }
    // The cards on the table, face up or down.
    size_t cards() { return findAll(player.stage, "card_gery.png").size(); }
    // The chips drawn on an area.
    int chipsOn(int area) const
    {
        int count = 0;
        // Areas are 200 wide, side by side from x = 240: the first spans 240 to 440 and the second
        // 440 to 640. A chip exactly on a border counts for neither, and one still in flight
        // counts for the area it is over.
        for (const Node& chip : player.allInSight("chips/JettonSprite"))
            count += chip.position().x() > 240 + 200 * (area - 1) && chip.position().x() < 440 + 200 * (area - 1);
        return count;
    }

    // Set up before the constructor's body, which empties the crowd before the player signs in.
    srv::Game& game = server.module<srv::Game>();
    // Held by pointer, so the references that bring returns stay valid as the list grows. As a
    // member of the derived fixture it is destroyed before the server in the base, which the
    // clients' destructors still need to close their connections.
    std::vector<std::unique_ptr<server::TestClient>> others;
};

TEST_F(HundredsTable, AWinAndALossAreShownAreaByAreaAndAddUpToTheServersFigure)
{
    server.decks.stack(decks::mixed());
    enter(100'000);
    awaitBetting();
    // From 100,000 the stakes leave 85,000. The first area then wins 2 * 10,000, the second loses
    // its 5,000 to the pair of nines, and the total of +15,000 ends at 115,000.
    placeWinAndLoss();
    EXPECT_EQ(player.textOf("area1/txtOwn"), "10,000");
    EXPECT_EQ(player.textOf("area2/txtOwn"), "5,000");
    EXPECT_EQ(shownGold(), "85K");

    awaitPhase(Hundreds_pb::GAME_STATE_SETTLE_ROUND);
    // Until the result has been shown the stakes are still the player's.
    EXPECT_EQ(shownGold(), "100K");
    ASSERT_TRUE(player.waitUntil([this] { return player.texts("ownResults").size() == 2; }, 12s));
    EXPECT_THAT(player.texts("ownResults"), ElementsAre("+20000", "-5000"));
    EXPECT_EQ(player.textOf("cardTypes/txtMultiple1"), "x2");
    // The amounts per area give way to one total. The gold still reads 100K at that moment, since
    // the gain is added to it later in the show.
    ASSERT_TRUE(player.waitUntil([this] { return player.texts("ownResults") == QStringList{"+15000"}; }, 12s));
    EXPECT_EQ(shownGold(), "100K");

    playOut();
    EXPECT_EQ(player.account().money(), 115'000);
    EXPECT_EQ(shownGold(), "115K");
}

TEST_F(HundredsTable, ANewHandThatCutsASettlementShortTakesItsAmountsAndShowsTheSettledChips)
{
    server.decks.stack(decks::mixed());
    enter(100'000);
    awaitBetting();
    placeWinAndLoss();
    awaitPhase(Hundreds_pb::GAME_STATE_SETTLE_ROUND);
    ASSERT_TRUE(player.waitUntil([this] { return player.texts("ownResults").size() == 2; }, 12s));

    // A new deal sent by hand while the dealer is still settling, which cuts the show off in the
    // middle. The five hands bring one card apiece, yet three places are drawn for each, hence the
    // 15 cards below.
    Hundreds_pb::StartGameBroadPB deal;
    for (int pos = 0; pos < 5; ++pos) {
        Hundreds_pb::GameEndCardsPB& hand = *deal.add_cardlist();
        hand.set_pos(pos);
        hand.add_cards(0x01 + pos);
    }
    server.hall.send(Packet(CMD::SERVER_COMMAND_BROAD_START_GAME, deal));
    player.wait(3s);
    EXPECT_THAT(player.texts("ownResults"), IsEmpty());
    // The show was cut before it added the gain, so the new hand itself has to bring in the
    // settled 115,000.
    EXPECT_EQ(shownGold(), "115K");
    EXPECT_EQ(cards(), 15);

    // The steps that were cut off never come back.
    playOut();
    EXPECT_THAT(player.texts("ownResults"), IsEmpty());
    EXPECT_EQ(shownGold(), serverGold());
    awaitBetting();
    player.tap("area1");
    // The 5,000 chip tapped in the hand before is no longer chosen: a bet without choosing one
    // again stakes 100.
    EXPECT_EQ(player.textOf("area1/txtOwn"), "100");
}

TEST_F(HundredsTable, ASettlementWithoutCardsStillEndsItsRevealAndPlaysTheStepsAfterIt)
{
    enter();
    // Just dealt: the next settlement of the server's own is more than 16 s away.
    awaitPhase(Hundreds_pb::GAME_STATE_START_ROUND);
    Hundreds_pb::GameEndCommonSettlePB settlement;
    // Neither 0 nor 1, the two results that decide all areas at once, so the entry for the first
    // area counts.
    settlement.set_result(2);
    Hundreds_pb::PlotSettlePB& area1 = *settlement.add_plotpb();
    area1.set_plot(0);
    area1.set_result(0);
    area1.set_odd(2);
    area1.set_settle(1000);
    settlement.set_wintotal(1000);
    // Deliberately unrelated to the 1,000,000 the player has, so that seeing this figure proves it
    // came from the message and through the last steps of the show.
    settlement.set_settlemoney(4'321'000);
    server.hall.send(Packet(CMD::SERVER_COMMAND_BROAD_GAME_END, settlement));

    ASSERT_TRUE(player.waitUntil([this] { return player.texts("ownResults") == QStringList{"+1000"}; }, 8s))
        << "the area's amount comes at its moment of the reveal";
    ASSERT_TRUE(
        player.waitUntil([this] { return shownGold() == player.services().formats.getStringGold(4'321'000); }, 12s))
        << "the reveal ended, and the chips and the own total followed: " << shownGold().toStdString();
    EXPECT_THAT(player.texts("ownResults"), IsEmpty());
}

TEST_F(HundredsTable, TheBankerTakesAllWithItsBannerAndTheChipsGoToTheBank)
{
    server.decks.stack(decks::bankerTakesAll());
    enter();
    awaitBetting();
    for (const char* area : {"area1", "area2", "area3", "area4"})
        player.tap(area);
    // Lets the chips reach their areas before they are counted by position.
    player.wait(300ms);
    EXPECT_EQ(chipsOn(1) + chipsOn(2) + chipsOn(3) + chipsOn(4), 4);

    awaitPhase(Hundreds_pb::GAME_STATE_SETTLE_ROUND);
    ASSERT_TRUE(player.waitFor("fla_hw_tongsha", 20s));
    EXPECT_THAT(player.allInSight("chips/JettonSprite"), IsEmpty());
    playOut();
    // No chip was chosen, so each tap stakes 1,000, and the straight flush takes four times that
    // from each of the four areas: 16,000 in all.
    EXPECT_EQ(player.account().money(), 1'000'000 - 4 * 4'000);
    EXPECT_EQ(shownGold(), serverGold());
}

TEST_F(HundredsTable, AsBankerThePlayerCannotBetAndPaysEveryAreaWhenAllBeatTheBank)
{
    enter();
    server::TestClient& bob = bring("bob");
    player.tap("btnBank");
    ASSERT_TRUE(player.waitFor("BankLayer/btnApply", 1s));
    player.tap("BankLayer/btnApply");
    EXPECT_TRUE(player.reads(player.text("BankShang")));
    // The open queue hears its table's answer and asks for itself again: the player now waits in it.
    player.wait();
    EXPECT_EQ(player.find<Button>("BankLayer/btnApply").title(), player.text("txt_cancle"));
    player.tap("BankLayer/btnClose");

    server.decks.stack(decks::bankerPaysAll());
    awaitBetting();
    ASSERT_EQ(dealer().banker(), &player.account());
    EXPECT_EQ(player.textOf("banker/txtName"), player.account().nick);
    EXPECT_FALSE(player.canTap("area1"));
    EXPECT_FALSE(player.canTap("btnChip1"));
    // The other client bets because the player, as banker, cannot; the table totals then show his
    // chips while the own amounts stay empty.
    for (const int plot : {0, 1, 2, 3})
        bet(bob, plot, 10'000);
    player.wait();
    EXPECT_EQ(player.textOf("area4/txtTotal"), "10,000");
    EXPECT_EQ(player.textOf("area4/txtOwn"), "");

    awaitPhase(Hundreds_pb::GAME_STATE_SETTLE_ROUND);
    ASSERT_TRUE(player.waitFor("hw_tongpei", 20s));
    playOut();
    // Bob's 10,000 on each area are paid at x1, x1, x2 and x3, seven times the stake together, out
    // of the banker's own money.
    EXPECT_EQ(player.account().money(), 1'000'000 - 70'000);
    EXPECT_EQ(shownGold(), serverGold());

    // Stepping down locks the button until the bank has changed hands.
    player.tap("btnBank");
    EXPECT_FALSE(player.canTap("btnBank"));
    EXPECT_TRUE(player.reads(player.text("BankSit")));
    ASSERT_TRUE(player.waitUntil([this] { return dealer().banker() == nullptr; }, 10s));
    player.wait();
    EXPECT_TRUE(player.canTap("btnBank"));
    EXPECT_TRUE(player.sees("systemDealer"));
}

TEST_F(HundredsTable, APoolWinIsShownAndItsPrizeReachesTheOwnChips)
{
    server.decks.stack(decks::poolWin());
    enter();
    awaitBetting();
    player.tap("area1");
    awaitPhase(Hundreds_pb::GAME_STATE_SETTLE_ROUND);
    // Three kings take 30% of the pool, which the bet has raised by 1%.
    ASSERT_TRUE(player.waitFor("jackpotShow", 25s));
    player.wait(1500ms);
    // The bet of 1,000 adds 10 to a pool of 2,000,000. 30% of 2,000,010 is 600,003, which leaves
    // the 1,400,007 checked at the end. The area itself pays another 5 * 1,000.
    EXPECT_EQ(player.textOf("jackpotShow/strip/txtPrize"), "600,003");
    playOut();
    EXPECT_EQ(player.account().money(), 1'000'000 + 5'000 + 600'003);
    EXPECT_EQ(shownGold(), serverGold());
    EXPECT_EQ(player.textOf("pool/txtPool"), "1,400,007");
}

TEST_F(HundredsTable, APaymentDrawsAtMostThreeHundredChipsOnAnArea)
{
    server.decks.stack(decks::poolWin());
    enter();
    server::TestClient& bob = bring("bob");
    awaitBetting();
    constexpr int bets = 120;
    for (int i = 0; i < bets; ++i)
        bet(bob, 0, 1'000);
    player.wait(1s);
    // One chip for each bet of 1,000 shows that stakes are drawn in full; the limit concerns what
    // is paid.
    ASSERT_EQ(chipsOn(1), bets);

    // Five times 120 would be 600.
    awaitPhase(Hundreds_pb::GAME_STATE_SETTLE_ROUND);
    int most = 0;
    // The peak lasts only a moment, so the pile is sampled every 100 ms for as long as the
    // settlement runs, and the highest count is kept.
    while (dealer().phase() == Hundreds_pb::GAME_STATE_SETTLE_ROUND) {
        player.wait(100ms);
        most = std::max(most, chipsOn(1));
    }
    // The 120 stakes stay on the area while the payment lands beside them, so the limit is added
    // to them. By the end of the phase the whole pile must have been cleared.
    EXPECT_EQ(most, bets + ChipPiles::mostChipsPaid);
    EXPECT_EQ(chipsOn(1), 0);
}

TEST_F(HundredsTable, JoiningInEachPhaseShowsWhatThatPhaseHas)
{
    struct Case {
        ServerPhase phase;
        bool countdown;
        bool nextRound;
        size_t cards;
        QString areaTotal;
    };
    // Listed in the order in which the phases follow each other. Someone who joins during a
    // settlement gets no cards and waits for the next round, just as in the ready phase.
    const std::vector<Case> cases{{Hundreds_pb::GAME_STATE_READY_ROUND, false, true, 0, ""},
                                  {Hundreds_pb::GAME_STATE_START_ROUND, false, false, 15, ""},
                                  {Hundreds_pb::GAME_STATE_CHIPIN_ROUND, true, false, 15, "10,000"},
                                  {Hundreds_pb::GAME_STATE_SETTLE_ROUND, false, true, 0, ""}};
    // Bob comes first, so that there is a table whose phase can be awaited before the player
    // enters, and he stays on when the player leaves between cases.
    server::TestClient& bob = bring("bob");
    for (const Case& c : cases) {
        SCOPED_TRACE(int(c.phase));
        awaitPhase(c.phase);
        if (c.phase == Hundreds_pb::GAME_STATE_CHIPIN_ROUND) {
            // The countdown comes into sight only once the opening banner has gone. The bet of
            // 10,000 on plot 2 is a single chip on area3, for the snapshot to bring along.
            player.wait(srv::terms::bannerTime);
            bet(bob, 2, 10'000);
        }
        enter();
        EXPECT_EQ(player.sees("countDown"), c.countdown);
        EXPECT_EQ(player.sees("nextRound"), c.nextRound);
        EXPECT_EQ(cards(), c.cards);
        EXPECT_EQ(player.textOf("area3/txtTotal"), c.areaTotal);
        EXPECT_EQ(chipsOn(3), c.areaTotal.isEmpty() ? 0 : 1);
        EXPECT_EQ(player.canTap("area1"), c.countdown);

        // The next hand plays as if the player had been there all along.
        awaitBetting();
        player.tap("area1");
        playOut();
        EXPECT_EQ(shownGold(), serverGold());
        // Leaving makes the next case join afresh and get a new snapshot; staying would test only
        // the running table.
        player.tap("btnMenu");
        player.wait(1s);
        player.tap("btnLeave");
        player.wait();
        ASSERT_EQ(player.account().table, nullptr);
    }
}

TEST_F(HundredsTable, AfterADropWhileBettingTheTableComesBackWithTheStakesStillOnIt)
{
    server.decks.stack(decks::mixed());
    enter();
    server::TestClient& bob = bring("bob");
    awaitBetting();
    player.tap("area1");
    server.hall.dropConnections();
    // What happens meanwhile reaches the player only through the snapshot that follows the reconnection.
    bet(bob, 0, 10'000);
    ASSERT_TRUE(player.waitUntil([this] { return player.services().userInfo.isConnect; }, 10s));
    player.wait();
    // The return must still fall into the betting phase, or the stakes and the tappable area below
    // would say nothing about the snapshot.
    ASSERT_EQ(dealer().phase(), Hundreds_pb::GAME_STATE_CHIPIN_ROUND);
    EXPECT_EQ(player.textOf("area1/txtTotal"), "11,000");
    EXPECT_EQ(player.textOf("area1/txtOwn"), "1,000");
    // The own 1,000 and Bob's 10,000, one chip each: the stake from before the drop is drawn
    // again, but not twice.
    EXPECT_EQ(chipsOn(1), 2);
    EXPECT_TRUE(player.canTap("area2"));

    playOut();
    // The first area's straight pays x2 on the 1,000 that was staked before the drop.
    EXPECT_EQ(player.account().money(), 1'002'000);
    EXPECT_EQ(shownGold(), serverGold());
}

TEST_F(HundredsTable, APlayerSitsStandsAndHandsOutARedPacket)
{
    enter();
    server::TestClient& bob = bring("bob");
    player.tap("seat2");
    EXPECT_EQ(player.textOf("seat2/gold"), shownGold());
    // The names of seats carry the server's numbers unshifted, unlike the areas.
    EXPECT_EQ(dealer().seatOf(player.account()), 2);
    // Tapping another empty seat moves the player there in one go; tapping the own seat, as next,
    // stands up.
    player.tap("seat5");
    EXPECT_FALSE(player.sees("seat2/gold"));
    EXPECT_TRUE(player.sees("seat5/gold"));
    player.tap("seat5");
    EXPECT_FALSE(player.sees("seat5/gold"));
    EXPECT_EQ(bob.last<Hundreds_pb::UserStandUpBroadPB>(CMD::SERVER_COMMAND_BROAD_USER_STAND).theseat(), 5);

    // What a seated player says shows at the seat, and what anybody else says among the crowd's bubbles.
    PrivateConfig_pb::UserChatPB chat;
    chat.set_context("hello");
    Hundreds_pb::UserSitPB seat;
    seat.set_seatid(4);
    bob.send(CMD::CLIENT_COMMAND_USER_SIT_DOWD, seat);
    bob.send(CMD::CLIENT_COMMAND_USER_CHAT, chat);
    player.wait(300ms);
    EXPECT_EQ(player.textOf("bubbles/talk"), "hello");
    EXPECT_FALSE(player.sees("bubbles/txtChat"));
    bob.send(CMD::CLIENT_COMMAND_USER_STAND_UP);
    chat.set_context("bye");
    bob.send(CMD::CLIENT_COMMAND_USER_CHAT, chat);
    player.wait(200ms);
    EXPECT_EQ(player.textOf("bubbles/txtChat"), "bye");

    player.tap("btnChat");
    player.wait(1s);
    player.tap("btnRedPacket");
    player.wait();
    EXPECT_EQ(player.account().money(), 1'000'000 - srv::terms::redPacket);
    EXPECT_EQ(shownGold(), serverGold());
    // Bob's sitting, chatting and standing up were all accepted, so the bubbles seen above came
    // from valid requests.
    EXPECT_THAT(bob.refusals(), IsEmpty());
}

TEST_F(HundredsTable, ARedPacketNoticeDuringTheRevealLeavesTheBankersHandInSight)
{
    server.decks.stack(decks::mixed());
    enter();
    server::TestClient& giver = bring("giver");
    awaitPhase(Hundreds_pb::GAME_STATE_SETTLE_ROUND);
    ASSERT_TRUE(player.waitFor("cardTypes/imgType0", 12s));

    PrivateConfig_pb::UserChatPB packet;
    packet.set_chattype(int(ChatType::RedPacket));
    giver.send(CMD::CLIENT_COMMAND_USER_CHAT, packet);
    player.wait(300ms);
    const Node text = player.find("bubbles/txtChat");
    // The text's parent is the notice's frame, which is larger than the text and is what could
    // cover a hand.
    const Node notice = text.parent();
    ASSERT_TRUE(notice.isVisible());
    EXPECT_TRUE(notice.boundsInScene().contains(text.boundsInScene()));
    EXPECT_FALSE(notice.boundsInScene().intersects(player.find("cardTypes/imgType0").boundsInScene()));
    for (const Node& card : findAll(player.stage, "card_gery.png"))
        EXPECT_FALSE(notice.boundsInScene().intersects(card.boundsInScene()));

    // A second notice pushes the first one up, which must still leave the banker's button and name in sight.
    giver.send(CMD::CLIENT_COMMAND_USER_CHAT, packet);
    player.wait(300ms);
    const std::vector<Node> notices = findAll(player.stage, "txtChat");
    // The first notice has to be still up when the second arrives, otherwise the pushed position
    // would go unchecked.
    ASSERT_EQ(notices.size(), 2U);
    for (const Node& shown : notices) {
        for (const char* top : {"btnBank", "systemDealer/plate"})
            EXPECT_FALSE(shown.parent().boundsInScene().intersects(player.find(top).boundsInScene())) << top;
    }
    player.savePicture("hundreds-red-packet-notice");
}

TEST_F(HundredsTable, TheStandingPlayersComeAPageAtATimeUntilTheLastShortOne)
{
    game.crowdSize = 36;
    enter();
    const auto standing = std::ranges::count_if(
        dealer().players(), [this](const server::Player* each) { return dealer().seatOf(*each) < 0; });
    // Keeps the count at 31 to 44. With 15 to a page that means two full pages and a third of 1 to
    // 14 players, the short one that ends the asking.
    ASSERT_GT(standing, 30);
    ASSERT_LT(standing, 45);
    player.tap("btnUnSeat");
    ASSERT_TRUE(player.waitFor("UnSeatLayer", 1s));
    const auto cells = [this] {
        // Cells that are not in use stay in the tree but hidden, so only those whose cell is
        // visible are counted.
        return std::ranges::count_if(findAll(player.stage, "lvPlayers/txtGold"),
                                     [](const Node& gold) { return gold.parent().isVisible(); });
    };
    EXPECT_EQ(player.textOf("UnSeatLayer/txtCount"), QString::number(standing));
    EXPECT_EQ(cells(), 15);

    // Each time the list reaches its end it asks for the next page, until a short one has come.
    const Rect list = player.find("lvPlayers").boundsInScene();
    // Far more drags than three pages need, so that a request sent after the short page would turn
    // up in the list of pages below.
    for (int i = 0; i < 12; ++i) {
        player.drag(list.center() - Point(0, 200), list.center() + Point(0, 200));
        player.wait(500ms);
    }
    std::vector<int> pages;
    for (const Packet& request : server.hall.received(CMD::CLIENT_COMMAND_UNSEAT_LIST))
        pages.push_back(request.read<Hundreds_pb::ClientGetUnSeatListPB>()->page());
    EXPECT_THAT(pages, ElementsAre(0, 1, 2));
    // Three to a row, and the list makes cells only for the rows in view: the last row shows the last of them.
    const auto rows = player.find<CellList>("lvPlayers");
    // Rounded up to whole rows: 31 players make 11 rows and 34 make 12.
    EXPECT_EQ(rows.count(), (standing + 2) / 3);
    const Node last = rows.cells().back();
    EXPECT_EQ(rows.cellOf(rows.count() - 1), last);
    // The cells left over in the last row are hidden: 31 players show one there, 32 show two and
    // 33 fill all three.
    EXPECT_EQ(std::ranges::count_if(
                  last.children(), [](const Node& cell) { return cell.name().startsWith("cell") && cell.isVisible(); }),
              standing % 3 == 0 ? 3 : standing % 3);
}

// The notice of an empty list goes by the server's count, which a page without players does not contradict.
TEST_F(HundredsTable, TheStandingCountAndTheEmptyListNoticeFollowEachReply)
{
    enter();
    player.tap("btnUnSeat");
    ASSERT_TRUE(player.waitFor("UnSeatLayer", 1s));
    ASSERT_FALSE(player.sees("UnSeatLayer/txtEmpty"));
    // The replies carry a total and no players at all. With 4 the notice must stay away although
    // the page is empty, and -1 is shown as it came but counts as nobody.
    const struct {
        int total;
        bool noticed;
    } replies[]{{0, true}, {4, false}, {-1, true}};
    for (const auto& [total, noticed] : replies) {
        Hundreds_pb::ServerUnSeatListPB reply;
        reply.set_total(total);
        player.account().send(CMD::SERVER_COMMAND_UNSEAT_LIST, reply);
        player.wait();
        EXPECT_EQ(player.textOf("UnSeatLayer/txtCount"), QString::number(total));
        EXPECT_EQ(player.sees("UnSeatLayer/txtEmpty"), noticed) << total;
    }
}

TEST_F(HundredsTable, TheBackKeyClosesTheTopDialogAndOtherwiseLeavesTheTable)
{
    enter();
    player.wait(1s);
    player.tap("btnTrend");
    ASSERT_TRUE(player.waitFor("TrendLayer", 1s));
    // The first press closes just the dialog and the player keeps the table; with no dialog open
    // the second one leaves it.
    player.pressBack();
    player.wait();
    EXPECT_FALSE(player.sees("TrendLayer"));
    EXPECT_NE(player.account().table, nullptr);
    player.pressBack();
    player.wait();
    EXPECT_EQ(player.account().table, nullptr);
}

// Every show and dialog of the table, with its texts in their boxes, in each language.
struct HundredsTour : HundredsTable, testing::WithParamInterface<const char*> {};
INSTANTIATE_TEST_SUITE_P(Districts, HundredsTour, testing::Values("USA", "Thailand"));

TEST_P(HundredsTour, EveryShowAndDialogFitsItsTexts)
{
    const QString district = GetParam();
    const auto save = [&](const QString& name) { player.savePicture("hundreds-" + name + "-" + district); };
    // Switched before entering, so that the table is built with its texts in this language.
    player.services().publicUtils.setLanguageByDistrict(district);
    server.decks.stack(decks::poolWin());
    enter(30'000'000);
    server::TestClient& bob = bring("bob", 50'000'000);
    Hundreds_pb::UserSitPB seat;
    // Together with the player's own seat 2 this puts a foreign and an own seat into the pictures.
    seat.set_seatid(4);
    bob.send(CMD::CLIENT_COMMAND_USER_SIT_DOWD, seat);
    player.tap("seat2");
    awaitBetting();
    player.tap("btnChip5");
    player.tap("area1");
    for (const int plot : {0, 1, 1, 2, 3, 3, 3})
        bet(bob, plot, 50'000);
    player.wait(1s);
    save("betting");

    awaitPhase(Hundreds_pb::GAME_STATE_SETTLE_ROUND);
    ASSERT_TRUE(player.waitFor("cardTypes/txtMultiple1", 12s));
    // The marquee runs between the hands and the chips to bet, and hides neither.
    server.hall.announce(loudspeakerText(bob.uid(), "bob", "Good luck at the table, everybody!"));
    player.wait(4800ms);
    EXPECT_TRUE(player.sees("MarqueeBanner"));
    save("reveal");
    // The waits have to follow the order in which the show plays, the pool's prize before the big
    // win. Taken the other way round, the first show would be over before it was looked for.
    ASSERT_TRUE(player.waitFor("jackpotShow", 15s));
    player.wait(1500ms);
    save("jackpot");
    ASSERT_TRUE(player.waitFor("bigWinShow", 10s));
    player.wait(1s);
    save("bigwin");
    playOut();
    save("next");

    const auto open = [&](const QString& button, const QString& dialog) {
        player.tap(button);
        ASSERT_TRUE(player.waitFor(dialog, 1s));
        player.wait(1s);
        save(dialog);
        // The path names the dialog, as other dialogs have a btnClose of their own.
        player.tap(dialog + "/btnClose");
    };
    open("btnBank", "BankLayer");
    open("pool", "ColorPoltLayer");
    open("btnTrend", "TrendLayer");
    open("btnUnSeat", "UnSeatLayer");
    player.tap("btnMenu");
    player.wait(1s);
    save("menu");
    player.tap("btnRule");
    ASSERT_TRUE(player.waitFor("RuleLayer", 1s));
    save("rules");
    player.tap("RuleLayer/btnClose");
    player.tap("btnChat");
    player.wait(1s);
    player.tap("btnRedPacket");
    player.wait(1s);
    save("red-packet");
    player.tap("btnChat");
    player.wait(1s);
    player.tap("Button_jilu");
    player.wait(1s);
    save("chat-record");
}

// Taps land anywhere on the table, at any moment, among a crowd that bets, sits, banks and hands out red packets.
TEST_F(HundredsTable, TwoHundredHandsOfRandomTapsEachEndWithTheServersChipsOnShow)
{
    constexpr int hands = 200;
    // Fixed, so a failing run can be repeated: the standard defines the sequence this generator
    // gives for a seed, and the trace below names the hand.
    constexpr unsigned seed = 20261228;
    // The menu and its leave button are left out, so the player stays at the table for all hands.
    // Of the 40 entries in the finished list 24 are areas, which makes about three in five taps a
    // bet.
    QStringList targets{"btnBank", "btnChat", "btnRedPacket", "btnApply", "btnClose"};
    for (int n = 1; n <= 6; ++n)
        targets << QString("seat%1").arg(n);
    for (int n = 1; n <= 5; ++n)
        targets << QString("btnChip%1").arg(n);
    // Mostly bets.
    for (int n = 1; n <= 4; ++n)
        targets << QStringList(6, QString("area%1").arg(n));

    game.crowdSize = 12;
    enter(20'000'000);
    std::mt19937 random(seed);
    const auto tapSomething = [&] {
        const QString& target = targets[int(random() % targets.size())];
        // Tapping something covered, disabled or out of sight would fail the test, so such a pick
        // merely lets the time pass.
        if (player.canTap(target))
            player.tap(target);
        // Between 100 and 899 ms, so the taps drift across the phases and the steps of the show.
        player.wait(Millis(100 + random() % 800));
    };
    for (int hand = 1; hand <= hands; ++hand) {
        SCOPED_TRACE(hand);
        // Two loops, because the ready phase may still be running at the start of a hand: reaching
        // the settlement first makes the next ready phase the end of this one.
        while (dealer().phase() != Hundreds_pb::GAME_STATE_SETTLE_ROUND)
            tapSomething();
        while (dealer().phase() != Hundreds_pb::GAME_STATE_READY_ROUND)
            tapSomething();
        player.wait(1s);
        ASSERT_EQ(shownGold(), serverGold());
        // The shown figure is rounded; the one behind it must be exact.
        ASSERT_EQ(scene()->getSelfInfo().money, player.account().money());
        // Topped up only after both comparisons, so it cannot hide a difference. It keeps the
        // player rich enough to go on betting and banking through the remaining hands.
        if (player.account().money() < 1'000'000)
            server.accounts.setMoney(player.account(), 20'000'000);
    }
}

} // namespace
} // namespace quorvel::hundreds
