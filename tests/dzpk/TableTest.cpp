#include "driver/Player.h"
#include "games/dzpk/Decoder.h"
#include "games/dzpk/GameScene_dzpk.h"
#include "harness/TestClient.h"
#include "routes/Read.h"
#include "server/dzpk/Dealer.h"
#include "stage/Inspection.h"
#include "wire/DzpkCommands.h"
#include "wire/GamePublic.pb.h"
#include "wire/PrivateConfig.pb.h"
#include "wire/TexasHoldem.pb.h"

#include <ranges>

namespace quorvel::dzpk {
namespace {

namespace srv = server::dzpk;

constexpr Chips base = 50;

// The own player at a hold'em table of the local server, with bots that only check and call.
struct HoldemTable : Journey {
    explicit HoldemTable(int bots = 1)
    {
        const auto call = [](const srv::Hand& hand, server::Random&) {
            const int seat = hand.turn();
            return srv::Move{hand.refuses(seat, srv::Action::Check) ? srv::Action::Call : srv::Action::Check};
        };
        server.rooms.add({.gameId = 5001, .level = 1, .base = base, .limitMin = 2000},
                         [=](const server::TableSetup& setup) {
                             return std::make_unique<srv::Dealer>(
                                 setup, srv::HouseStyle{.bots = bots, .lively = false, .strategy = call});
                         });
    }

    void enter(std::optional<Chips> money = {}, const QString& district = "USA")
    {
        player.signInAsGuest(district);
        if (money)
            server.accounts.setMoney(player.account(), *money);
        ASSERT_TRUE(player.enterTable(5001, 1, 1));
        ASSERT_TRUE(player.waitUntil([&] { return scene() && scene()->hasJoined(); }, 2s));
    }
    // Buys in with the dialog's first offer and sits down at the seat drawn at that view.
    void sitDown(int view)
    {
        player.tap(QString("btSit%1").arg(view));
        ASSERT_TRUE(player.waitFor("Button_sure", 2s));
        player.tap("Button_sure");
        ASSERT_TRUE(player.waitUntil([&] { return scene()->mySeat().has_value(); }, 2s));
    }

    // Where the house seated its first bot.
    int botSeat() const
    {
        const auto& seats = dealer().seats();
        const auto bot = std::ranges::find_if(seats, [](const server::Player* held) { return held && held->isBot; });
        return bot == seats.end() ? srv::noSeat : int(bot - seats.begin());
    }
    // At the seat just before the bot's: the first hand's deal goes to the lowest seat, so the player deals it.
    void sitDownBeforeTheBot()
    {
        ASSERT_GT(botSeat(), 0);
        sitDown(scene()->getViewIdBySeatId(Seat{botSeat() - 1}));
    }

    // The own turn has come and its bar shows.
    void awaitTurn()
    {
        ASSERT_TRUE(player.waitUntil([&] { return player.sees("btnAction0"); }, 30s));
        player.wait(100ms);
    }
    void act(ActionButton button)
    {
        awaitTurn();
        player.tap(QString("btnAction%1").arg(int(button)));
    }
    // Through this hand's payout, to the moment the table has been cleared.
    void awaitHandEnd()
    {
        ASSERT_TRUE(player.waitUntil([&] { return scene()->getGameStatus() == TableStatus::End; }, 2min, 50ms));
        ASSERT_TRUE(player.waitUntil([&] { return !scene()->isClearing(); }, 20s, 50ms));
    }
    // Deals from the seat after the dealer: the others' cards as given, in seat order, then the board.
    void stack(const QString& holes, const QString& board)
    {
        std::vector<Card> cards;
        const auto parse = [&](const QString& text) {
            std::vector<Card> list;
            for (const QString& card : text.split(' ', Qt::SkipEmptyParts))
                list.push_back(
                    Card::of(QString("dchs").indexOf(card[1]), QString("A23456789TJQK").indexOf(card[0]) + 1));
            return list;
        };
        const std::vector<Card> pairs = parse(holes);
        for (size_t round = 0; round < 2; ++round) {
            for (size_t each = 0; each < pairs.size() / 2; ++each)
                cards.push_back(pairs[2 * each + round]);
        }
        for (const Card card : parse(board))
            cards.push_back(card);
        server.decks.stack(cards);
    }

    // Another player, who buys in and sits down at the seat.
    server::TestClient& bring(const QString& name, int seat, Chips chips, const QString& nick = {})
    {
        server::TestClient& other = *others.emplace_back(std::make_unique<server::TestClient>(server, name));
        if (!nick.isEmpty())
            other.player().nick = nick;
        other.enter(5001, 1, 1);
        TexasHoldem_pb::CMD_C_ExchangeChipsPB buy;
        buy.set_chips(chips);
        other.send(CMD::SUB_C_EXCHANGE_CHIPS, buy);
        TexasHoldem_pb::UserRequestSitPB sit;
        sit.set_seatid(seat);
        other.send(CMD::SUB_USER_SIT_CMD, sit);
        return other;
    }
    static void allIn(server::TestClient& client)
    {
        TexasHoldem_pb::CMD_C_AddBetPB bet;
        bet.set_operatetype(TexasHoldem_pb::USE_OPERATE_ALLIN);
        client.send(CMD::SUB_BET_CMD, bet);
    }
    // And the client has dealt, as a person would wait for.
    void awaitTurnOf(int seat)
    {
        ASSERT_TRUE(player.waitUntil([&] { return dealer().hand() && dealer().hand()->turn() == seat; }, 30s));
        player.wait(1500ms);
    }

    std::vector<std::unique_ptr<server::TestClient>> others;

    Weak<GameScene_dzpk> scene() const { return player.stage.runningScene().as<GameScene_dzpk>(); }
    const srv::Dealer& dealer() const { return static_cast<const srv::Dealer&>(*server.rooms.tables().front()); }
    // Every seat shows what the server holds for it.
    void expectStacksAsTheServerHasThem() const
    {
        for (const PlayerInfo& shown : scene()->players()) {
            const server::Player* held = dealer().seats()[shown.seatId->number];
            ASSERT_TRUE(held);
            EXPECT_EQ(scene()->seatAtView(scene()->getViewIdBySeatId(*shown.seatId)).player().money,
                      dealer().chipsOf(*held))
                << shown.uid;
        }
    }
};

TEST_F(HoldemTable, BuysInAndPlaysEveryStreetToASplitPotWithAPreAction)
{
    enter();
    EXPECT_EQ(scene()->getMyselfStatus(), Own::Standing);
    EXPECT_EQ(scene()->getViewIdBySeatId(Seat{8}), 5);
    // Heads up against the bot on the next seat, the player deals, posts the small blind and speaks first.
    stack("Kd 4h 2c 3d", "Ts Js Qs Ks As");
    sitDownBeforeTheBot();
    EXPECT_EQ(scene()->mySeat(), Seat{botSeat() - 1});
    // The own seat at the bottom, and the next one clockwise after it.
    EXPECT_EQ(scene()->getViewIdBySeatId(Seat{botSeat() - 1}), 5);
    EXPECT_EQ(scene()->getViewIdBySeatId(Seat{botSeat()}), 6);
    EXPECT_EQ(player.account().money(), server::Accounts::startingChips - 10'000);

    act(ActionButton::Call);
    // The bot speaks first after the flop: a check armed now is carried out by the server.
    ASSERT_TRUE(player.waitUntil([&] { return dealer().hand() && dealer().hand()->street() == srv::Street::Flop; }));
    ASSERT_TRUE(player.waitFor("btnPre2", 3s));
    player.tap("btnPre2");
    EXPECT_TRUE(scene()->isPreOperating());
    player.savePicture("dzpk_flop");
    ASSERT_TRUE(player.waitUntil([&] { return dealer().hand()->street() == srv::Street::Turn; }, 10s));
    EXPECT_FALSE(scene()->isPreOperating());
    act(ActionButton::Check);
    ASSERT_TRUE(player.waitUntil([&] { return dealer().hand()->street() == srv::Street::River; }, 10s));
    act(ActionButton::Check);

    ASSERT_TRUE(player.waitUntil([&] { return scene()->getGameStatus() == TableStatus::End; }, 10s));
    ASSERT_TRUE(player.waitUntil([&] { return player.reads("Royal"); }, 5s));
    player.wait(1s);
    EXPECT_EQ(findAll(player.stage, "big_3_1.png").size(), 1);
    player.savePicture("dzpk_showdown");
    awaitHandEnd();
    // A shared pot gives each his half, not the whole pot.
    expectStacksAsTheServerHasThem();
    EXPECT_EQ(dealer().chipsOf(player.account()), 10'000);
}

// The table's own buttons and the action bar grow while a finger is on them, and give the press back when it slides
// off; the stakes line writes the blinds out whole.
TEST_F(HoldemTable, ItsButtonsGrowWhilePressedAndItsBlindsAreWrittenWhole)
{
    server.rooms.add({.gameId = 5001, .level = 2, .base = 1500, .limitMin = 2000}, [](const server::TableSetup& setup) {
        return std::make_unique<srv::Dealer>(setup, srv::HouseStyle{.bots = 1, .lively = false});
    });
    player.signInAsGuest();
    ASSERT_TRUE(player.enterTable(5001, 1, 2));
    ASSERT_TRUE(player.waitUntil([&] { return scene() && scene()->hasJoined(); }, 2s));
    EXPECT_EQ(player.textOf("txtDeskInfo"), player.text("stakes") + ":1500/3000");

    const auto pressed = [&](const QString& name) {
        const Node button = player.find(name);
        const Point middle = button.toScene(button.centre());
        player.press(middle);
        const double scale = button.scale();
        player.moveTo(middle + Point(0, 300));
        player.release(middle + Point(0, 300));
        EXPECT_DOUBLE_EQ(button.scale(), 1) << name.toStdString();
        return scale;
    };
    for (const char* name : {"btnMenu", "btnChat", "btnShop"})
        EXPECT_DOUBLE_EQ(pressed(name), 1.05) << name;
    sitDown(1);
    awaitTurn();
    EXPECT_DOUBLE_EQ(pressed("btnAction0"), 1.05);
    EXPECT_TRUE(player.sees("btnAction0"));
}

TEST_F(HoldemTable, RaisesWithTheSliderAndChecksOrFoldsWhenTheTimeRunsOut)
{
    enter();
    // The player's aces hold against the bot, who calls whatever he is asked.
    stack("2c 7d As Ad", "Kh 9s 5d 4c 3h");
    sitDownBeforeTheBot();
    awaitTurn();
    player.tap("btnAction4");
    ASSERT_TRUE(player.waitFor("RaiseLayer", 1s));
    EXPECT_FALSE(player.sees("btnAction4"));
    player.savePicture("dzpk_raise");
    // Half way up the ruler.
    const Node area = player.find("RaiseLayer/touchBg");
    const Point low = area.toScene({60, 5});
    player.drag(low, area.toScene({60, 15 * 17 + 5}));
    const auto shown = player.find<Label>("RaiseLayer/count").text().toLongLong();
    EXPECT_EQ(shown, 150 + (9950 - 150) / 2);
    player.tap("btnAction5");
    ASSERT_TRUE(player.waitUntil([&] { return dealer().hand() && dealer().hand()->toMatch() == 50 + shown; }, 2s));
    EXPECT_FALSE(player.sees("RaiseLayer"));
    awaitHandEnd();
    expectStacksAsTheServerHasThem();

    // Nobody acts for the player: his turn ends in a check where one is free, or else a fold.
    ASSERT_TRUE(player.waitUntil([&] { return dealer().hand() != nullptr; }, 10s));
    // The bot deals now and calls its small blind; the player's big blind may check, and the time-out does so.
    awaitTurnOf(scene()->mySeat()->number);
    ASSERT_EQ(dealer().hand()->street(), srv::Street::PreFlop);
    player.wait(17s);
    ASSERT_TRUE(dealer().hand());
    EXPECT_EQ(dealer().hand()->street(), srv::Street::Flop);
    awaitHandEnd();
    expectStacksAsTheServerHasThem();
}

TEST_F(HoldemTable, TheSliderClosesOnATapOutsideAndGoesInLateInTheTurn)
{
    enter();
    sitDown(1);
    awaitTurn();
    player.tap("btnAction4");
    ASSERT_TRUE(player.waitFor("RaiseLayer", 1s));
    EXPECT_TRUE(player.sees("btnAction5"));
    // Outside the ruler: the slider goes and the raise button is back.
    player.tapAt({400, 360});
    EXPECT_FALSE(player.sees("RaiseLayer"));
    EXPECT_TRUE(player.sees("btnAction4"));
    EXPECT_FALSE(player.sees("btnAction5"));
    ASSERT_EQ(dealer().hand()->turn(), 4);

    // The shortcut takes the whole stack and sends nothing; three quarters through the turn, it goes as all-in.
    player.tap("btnAction4");
    ASSERT_TRUE(player.waitFor("RaiseLayer/allin", 1s));
    player.tap("RaiseLayer/allin");
    // The chosen amount stands clear of the seat at the top right, whether or not anyone sits there.
    const Rect amount = player.find("RaiseLayer/countBg").boundsInScene();
    for (const char* part : {"head", "layer_name"}) {
        for (const Node& node : findAll(player.stage, QString("PlayerBase1/") + part))
            EXPECT_FALSE(amount.intersects(node.boundsInScene())) << part;
    }
    EXPECT_EQ(player.find<Label>("RaiseLayer/count").text().toLongLong(), scene()->barState().limits.remainChips);
    player.wait(1s);
    ASSERT_EQ(dealer().hand()->turn(), 4);
    ASSERT_TRUE(player.waitUntil([&] { return dealer().hand() && dealer().hand()->contestant(4)->stack == 0; }, 12s));
    EXPECT_FALSE(player.sees("RaiseLayer"));
    awaitHandEnd();
    expectStacksAsTheServerHasThem();
}

struct HoldemRing : HoldemTable {
    HoldemRing() : HoldemTable(0) {}

    // The player in seat 1, bob in seat 0 with 6,000 and cid in seat 2 with his chips, all in one after another.
    std::pair<server::TestClient&, server::TestClient&> allInThreeWays(Chips cidChips)
    {
        sitDown(1);
        server::TestClient& bob = bring("bob", 0, 6000);
        server::TestClient& cid = bring("cid", 2, cidChips);
        awaitTurnOf(0);
        allIn(bob);
        awaitTurnOf(2);
        allIn(cid);
        act(ActionButton::AllIn);
        return {bob, cid};
    }
};

TEST_F(HoldemRing, PaysTheSidePotOfAThreeWayAllInBeforeTheMainPot)
{
    enter(3000);
    // Dealt from seat 2: cid kings, the player aces, bob queens.
    stack("Kd Kc Ah Ac Qd Qc", "2s 7h 9d 4c 3h");
    const auto [bob, cid] = allInThreeWays(9000);
    ASSERT_TRUE(player.waitUntil([&] { return scene()->getGameStatus() == TableStatus::End; }, 5s));
    // The side pot goes first, on its way to cid, and the main pot is not shown paid yet.
    ASSERT_TRUE(player.waitUntil([&] { return player.sees("potPayout"); }, 6s, 20ms));
    // Past the board, which it crosses on the way.
    player.wait(500ms);
    EXPECT_TRUE(player.sees("potPayout"));
    player.savePicture("dzpk_side_pots");
    awaitHandEnd();
    expectStacksAsTheServerHasThem();
    EXPECT_EQ(dealer().chipsOf(player.account()), 9000);
    EXPECT_EQ(dealer().chipsOf(cid.player()), 9000);
    EXPECT_EQ(dealer().chipsOf(bob.player()), 0);
}

// A seat that folded keeps its tag above a neighbour who wins at the showdown, and a Thai name keeps its marks on the
// plate: the pictures are written when $QUORVEL_PICTURES is set.
struct HoldemShowdownPicture : HoldemRing, testing::WithParamInterface<const char*> {};

TEST_P(HoldemShowdownPicture, AFoldedNeighboursTagLeavesTheWinnersBadgeInSight)
{
    const QString district = GetParam();
    enter(3000, district);
    stack("7d 2c As Ad Kd Kc Qd Qc", "2s 7h 9d 4c 3h");
    sitDown(1);
    server::TestClient& bob = bring("bob", 0, 6000);
    server::TestClient& cid = bring("cid", 2, 6000, "น้ำฝน");
    server::TestClient& dan = bring("dan", 3, 6000, "ปิ่นแก้ว");
    // Bob and dan go all in, cid folds, and the player calls them.
    while (scene()->getGameStatus() != TableStatus::End) {
        ASSERT_TRUE(player.waitUntil(
            [&] {
                return scene()->getGameStatus() == TableStatus::End ||
                       (dealer().hand() && dealer().hand()->turn() >= 0);
            },
            30s));
        if (scene()->getGameStatus() == TableStatus::End)
            break;
        const int seat = dealer().hand()->turn();
        player.wait(1500ms);
        if (seat == 4)
            act(player.sees("btnAction2")   ? ActionButton::Call
                : player.sees("btnAction3") ? ActionButton::AllIn
                                            : ActionButton::Check);
        else if (seat == 2)
            cid.send(CMD::SUB_GIVE_UP_CMD);
        else
            allIn(seat == 0 ? bob : dan);
        player.wait(500ms);
    }
    ASSERT_TRUE(player.waitUntil([&] { return scene()->getGameStatus() == TableStatus::End; }, 10s));
    ASSERT_TRUE(player.waitUntil([&] { return scene()->seatAtView(4).isWinBadgeShown(); }, 10s, 20ms));
    player.wait(300ms);
    player.savePicture("dzpk_fold_beside_win_" + district);
    awaitHandEnd();
}

INSTANTIATE_TEST_SUITE_P(Languages, HoldemShowdownPicture, testing::Values("USA", "Thailand"));

// Both pots go to the same two players: the side pot's chips land on both seats before the main pot's are added.
TEST_F(HoldemRing, AddsBothSharedPotsToEachOfTheTwoWinners)
{
    enter(3000);
    // Dealt from seat 2: cid and bob the same kings, the player queens.
    stack("Kh Ks Qd Qc Kd Kc", "2s 7h 9d 4c 3h");
    const auto [bob, cid] = allInThreeWays(6000);
    awaitHandEnd();
    expectStacksAsTheServerHasThem();
    EXPECT_EQ(dealer().chipsOf(bob.player()), 7500);
    EXPECT_EQ(dealer().chipsOf(cid.player()), 7500);
}

// A player who sits down while a hand is being dealt sees its two cards at each seat, its blinds and its first turn.
struct HoldemSitDuringDeal : HoldemRing, testing::WithParamInterface<Millis> {};

TEST_P(HoldemSitDuringDeal, KeepsTheDealWhenTheTableTurns)
{
    enter();
    bring("bob", 0, 10'000);
    bring("cid", 2, 10'000);
    ASSERT_TRUE(player.waitUntil([&] { return scene()->getGameStatus() == TableStatus::Start; }, 2s, 10ms));
    player.wait(GetParam());
    sitDown(1);
    ASSERT_EQ(dealer().hand()->street(), srv::Street::PreFlop);
    player.wait(1500ms);
    // Bob at view 1 and cid at view 3, now that the player's seat 4 is at the bottom.
    EXPECT_EQ(scene()->holeCardsAt(1), 2);
    EXPECT_EQ(scene()->holeCardsAt(3), 2);
    EXPECT_EQ(scene()->holeCardsAt(5), 0);
    EXPECT_TRUE(player.reads(player.text("small_blind")));
    EXPECT_TRUE(player.reads(player.text("big_blind")));
    EXPECT_TRUE(player.sees("light"));
}

// Before the cards leave the dealer, and while they fly.
INSTANTIATE_TEST_SUITE_P(Moments, HoldemSitDuringDeal, testing::Values(0ms, 700ms));

TEST_F(HoldemRing, TheChatRecordHoldsWhatWasSaidBeforeThePanelFirstOpened)
{
    enter();
    server::TestClient& bob = bring("bob", 0, 10'000);
    player.wait(200ms);
    PrivateConfig_pb::UserChatPB line;
    line.set_chattype(0);
    line.set_context("nice hand");
    bob.send(quorvel::CMD::ZJH_SUB_CHAT_CMD, line);
    player.wait(300ms);
    player.tap("btnChat");
    player.wait(1s);
    player.tap("Button_jilu");
    player.wait(500ms);
    EXPECT_TRUE(player.textOf("Panel_jilu").contains("nice hand")) << player.textOf("Panel_jilu").toStdString();
    // Nobody at this table is addressed by name, seated or not.
    player.tap("Button_talk");
    player.tap("Button_siliao");
    EXPECT_TRUE(player.sees("Label_noPlayer"));
}

// Bob deals and speaks first; the player arms a pre-action on his big blind before bob moves.
struct PreActionCase {
    int button;
    TexasHoldem_pb::USEROPERATE bob;
    // What the server does for the player, or nothing when the player gets the turn himself.
    std::optional<srv::Action> carriedOut;
};

struct HoldemPreAction : HoldemRing, testing::WithParamInterface<PreActionCase> {};

TEST_P(HoldemPreAction, IsCarriedOutByTheServerOrGivesTheTurnBack)
{
    const PreActionCase& which = GetParam();
    enter();
    sitDown(1);
    server::TestClient& bob = bring("bob", 0, 10'000);
    awaitTurnOf(0);
    ASSERT_TRUE(player.waitFor(QString("btnPre%1").arg(which.button), 2s));
    player.tap(QString("btnPre%1").arg(which.button));
    EXPECT_TRUE(scene()->isPreOperating());

    TexasHoldem_pb::CMD_C_AddBetPB move;
    move.set_operatetype(which.bob);
    move.set_bet(which.bob == TexasHoldem_pb::USE_OPERATE_BET ? 350 : 0);
    bob.send(CMD::SUB_BET_CMD, move);
    player.wait(1s);
    EXPECT_FALSE(scene()->isPreOperating());
    if (which.carriedOut == srv::Action::Fold) {
        EXPECT_EQ(dealer().handsSettled(), 1);
        return;
    }
    ASSERT_TRUE(dealer().hand());
    if (!which.carriedOut) {
        EXPECT_EQ(dealer().hand()->turn(), 4);
        EXPECT_TRUE(player.sees("btnAction0"));
    } else if (which.carriedOut == srv::Action::Call) {
        EXPECT_EQ(dealer().hand()->contestant(4)->totalBet, 400);
    } else {
        EXPECT_EQ(dealer().hand()->street(), srv::Street::Flop);
    }
}

INSTANTIATE_TEST_SUITE_P(Cases, HoldemPreAction,
                         testing::Values(PreActionCase{1, TexasHoldem_pb::USE_OPERATE_CALL, srv::Action::Check},
                                         PreActionCase{1, TexasHoldem_pb::USE_OPERATE_BET, srv::Action::Fold},
                                         PreActionCase{2, TexasHoldem_pb::USE_OPERATE_CALL, srv::Action::Check},
                                         PreActionCase{2, TexasHoldem_pb::USE_OPERATE_BET, std::nullopt},
                                         PreActionCase{3, TexasHoldem_pb::USE_OPERATE_BET, srv::Action::Call}));

TEST_F(HoldemRing, OffersTheBuyInAgainToAPlayerWhoseChipsRunOut)
{
    enter(3000);
    // Dealt from seat 4: the player's seven-deuce against bob's aces.
    stack("2d 7c Ah Ac", "Ks 9h 5d 4c 3h");
    sitDown(1);
    EXPECT_EQ(player.account().money(), 0);
    server::TestClient& bob = bring("bob", 0, 20'000);
    awaitTurnOf(0);
    allIn(bob);
    act(ActionButton::AllIn);
    server.accounts.grant(player.account(), 5000);
    awaitHandEnd();
    ASSERT_TRUE(player.waitFor("BuyChipsLayer/Button_sure", 5s));
    EXPECT_FALSE(scene()->mySeat());
    player.tap("Button_sure");
    ASSERT_TRUE(player.waitUntil([&] { return scene()->mySeat() == Seat{4}; }, 3s));
    EXPECT_EQ(dealer().chipsOf(player.account()), 5000);
}

TEST_F(HoldemTable, ComesBackToTheHandAfterADrop)
{
    enter();
    sitDown(1);
    awaitTurn();
    server.hall.dropConnections();
    player.wait(100ms);
    ASSERT_TRUE(player.waitUntil([&] { return scene() && scene()->hasJoined() && scene()->mySeat() == Seat{4}; }, 30s));
    awaitHandEnd();
    expectStacksAsTheServerHasThem();
    ASSERT_TRUE(player.waitUntil([&] { return scene()->getGameStatus() == TableStatus::Start; }, 10s));
}

TEST_F(HoldemTable, TheBuyInStepsByOneChipAndClosesWithoutBuyingOnTheMask)
{
    enter(15'000);
    player.tap("btSit1");
    ASSERT_TRUE(player.waitFor("Button_sure", 2s));
    player.tap("Panel_mask");
    EXPECT_FALSE(player.sees("BuyChipsLayer"));
    EXPECT_FALSE(scene()->mySeat());

    player.tap("btSit1");
    ASSERT_TRUE(player.waitFor("Button_sure", 2s));
    // Below the maximum, the whole balance is offered, and plus stops there.
    EXPECT_EQ(player.textOf("Text_balance"), "15K");
    EXPECT_EQ(player.textOf("Text_count"), "15000");
    player.tap("Button_plus");
    EXPECT_EQ(player.textOf("Text_count"), "15000");
    player.tap("Button_reduce");
    EXPECT_EQ(player.textOf("Text_count"), "14999");
    player.tap("CheckBox_1");
    player.tap("Button_sure");
    ASSERT_TRUE(player.waitUntil([&] { return scene()->mySeat().has_value(); }, 2s));
    EXPECT_FALSE(player.sees("BuyChipsLayer"));
    EXPECT_EQ(player.account().money(), 1);
}

// Buy moves chips from the account: a second tap while the first waits sends nothing, and a silent server frees the
// button again once the wait has run out.
TEST_F(HoldemTable, TheBuyInGoesOnceForADoubleTapAndAgainOnlyAfterASilence)
{
    enter(15'000);
    player.tap("btSit1");
    ASSERT_TRUE(player.waitFor("Button_sure", 2s));
    server.hall.forgetReceived();
    server.hall.answerNext(CMD::SUB_C_EXCHANGE_CHIPS, {});
    const Node sure = player.find("Button_sure");
    const Point spot = sure.toScene(sure.centre());
    player.tapAt(spot);
    player.tapAt(spot);
    player.wait(1s);
    player.tapAt(spot);
    EXPECT_EQ(server.hall.received(CMD::SUB_C_EXCHANGE_CHIPS).size(), 1u);
    EXPECT_TRUE(player.sees("PHPLoading"));

    // Unanswered, the balance read after it says that it did not go, and the player is told so.
    player.wait(UiMgr::requestTimeOut);
    EXPECT_FALSE(player.sees("PHPLoading"));
    EXPECT_TRUE(player.reads(player.text("dzpk_buy_in_not_sent")));
    EXPECT_FALSE(scene()->mySeat());
    player.tap("Button_sure");
    ASSERT_TRUE(player.waitUntil([&] { return scene()->mySeat().has_value(); }, 2s));
    EXPECT_EQ(server.hall.received(CMD::SUB_C_EXCHANGE_CHIPS).size(), 2u);
    EXPECT_EQ(player.account().money(), 0);
    EXPECT_EQ(dealer().chipsOf(player.account()), 15'000);
}

// A buy-in that its time-out ended may still be carried out: the server holds it past the wait, then takes it or
// drops it. Buy then asks the balance, answered after the held buy-in, and the ledger has the buy-in once.
struct HeldBuyIn : HoldemTable, testing::WithParamInterface<bool> {};

TEST_P(HeldBuyIn, IsSettledBeforeItCanGoAgain)
{
    const bool carriedOut = GetParam();
    enter(15'000);
    player.tap("btSit1");
    ASSERT_TRUE(player.waitFor("Button_sure", 2s));
    server.hall.forgetReceived();
    Callback held;
    server.hall.aroundEach = [&](server::Player&, const Packet& packet, const Callback& handle) {
        if (packet.cmd() == CMD::SUB_C_EXCHANGE_CHIPS && !held)
            held = handle;
        else
            handle();
    };
    player.tap("Button_sure");
    player.wait(UiMgr::requestTimeOut + 1s);
    ASSERT_TRUE(held);
    // The balance asked after it waits behind it, as the wire keeps order; Buy asks again and sends nothing.
    player.tap("Button_sure");
    player.wait(1s);
    EXPECT_FALSE(player.reads(player.text("dzpk_buy_in_not_sent")));
    EXPECT_EQ(server.hall.received(CMD::SUB_C_EXCHANGE_CHIPS).size(), 1u);
    server.hall.aroundEach = {};
    if (!carriedOut)
        server.hall.answerNext(CMD::SUB_C_EXCHANGE_CHIPS, {});
    held();
    player.wait(1s);
    if (carriedOut) {
        ASSERT_TRUE(player.waitUntil([&] { return scene()->mySeat().has_value(); }, 2s));
        EXPECT_FALSE(player.sees("BuyChipsLayer"));
    } else {
        EXPECT_TRUE(player.reads(player.text("dzpk_buy_in_not_sent")));
        EXPECT_FALSE(scene()->mySeat());
        EXPECT_EQ(player.account().money(), 15'000);
        // Known to have gone nowhere, it goes now.
        player.tap("Button_sure");
        ASSERT_TRUE(player.waitUntil([&] { return scene()->mySeat().has_value(); }, 2s));
    }
    EXPECT_EQ(server.hall.received(CMD::SUB_C_EXCHANGE_CHIPS).size(), carriedOut ? 1u : 2u);
    EXPECT_EQ(player.account().money(), 0);
    EXPECT_EQ(dealer().chipsOf(player.account()), 15'000);
    EXPECT_EQ(server.chipsAstray(), 0);
}

// The dialog closed while its buy-in is owed forgets nothing of it: the table keeps it, and the seat asked for again
// after the close is settled by the balance answered after the held buy-in. The ledger has the buy-in once.
TEST_P(HeldBuyIn, IsTheTablesPastTheDialogsClose)
{
    const bool carriedOut = GetParam();
    enter(30'000);
    player.tap("btSit1");
    ASSERT_TRUE(player.waitFor("Button_sure", 2s));
    const Chips amount = player.textOf("Text_count").toLongLong();
    ASSERT_GT(amount, 0);
    server.hall.forgetReceived();
    Callback held;
    server.hall.aroundEach = [&](server::Player&, const Packet& packet, const Callback& handle) {
        if (packet.cmd() == CMD::SUB_C_EXCHANGE_CHIPS && !held)
            held = handle;
        else
            handle();
    };
    player.tap("Button_sure");
    player.wait(UiMgr::requestTimeOut + 1s);
    ASSERT_TRUE(held);
    player.tap("Button_close");
    EXPECT_FALSE(player.sees("BuyChipsLayer"));
    // Asked for behind the held buy-in, as the wire keeps order.
    player.tap("btSit1");
    player.wait(1s);
    server.hall.aroundEach = {};
    if (!carriedOut)
        server.hall.answerNext(CMD::SUB_C_EXCHANGE_CHIPS, {});
    held();
    player.wait(1s);
    if (!carriedOut) {
        EXPECT_TRUE(player.reads(player.text("dzpk_buy_in_not_sent")));
        EXPECT_FALSE(scene()->mySeat());
        ASSERT_TRUE(player.waitFor("Button_sure", 2s));
        player.tap("Button_sure");
    } else if (player.sees("BuyChipsLayer")) {
        player.tap("Button_sure");
    }
    ASSERT_TRUE(player.waitUntil([&] { return scene()->mySeat().has_value(); }, 3s));
    player.wait(1s);
    EXPECT_FALSE(player.sees("BuyChipsLayer"));
    EXPECT_EQ(server.hall.received(CMD::SUB_C_EXCHANGE_CHIPS).size(), carriedOut ? 1u : 2u);
    EXPECT_EQ(player.account().money(), 30'000 - amount);
    EXPECT_EQ(dealer().chipsOf(player.account()), amount);
    EXPECT_EQ(server.chipsAstray(), 0);
}

INSTANTIATE_TEST_SUITE_P(TakenLateOrNever, HeldBuyIn, testing::Bool());

TEST_F(HoldemTable, ASecondSnapshotReplacesTheTableAndAnEndNamingAbsentPlayersStillResets)
{
    enter();
    const auto snapshotWith = [](std::vector<std::pair<Uid, int>> users) {
        TexasHoldem_pb::UserLoginTableSuccessPB table;
        table.set_tablestatus(TexasHoldem_pb::TABLE_STATUS_BET);
        table.set_bettimeout(15);
        table.mutable_myinfo()->set_seatid(-1);
        for (const auto& [uid, seat] : users) {
            TexasHoldem_pb::UserBasePB& user = *table.add_userlist();
            user.set_uid(uid);
            user.set_seatid(seat);
            user.set_chip(5000);
            user.set_isplay(1);
        }
        return decode(table);
    };
    scene()->onLoginSucc(snapshotWith({{71, 0}, {72, 3}, {73, 12}}));
    scene()->onLoginSucc(snapshotWith({{71, 0}, {72, 3}}));
    EXPECT_EQ(scene()->players().size(), 2);
    scene()->onLoginSucc(snapshotWith({{72, 3}}));
    ASSERT_EQ(scene()->players().size(), 1);
    EXPECT_FALSE(scene()->seatAtView(scene()->getViewIdBySeatId(Seat{0})).isVisible());
    EXPECT_TRUE(scene()->seatAtView(scene()->getViewIdBySeatId(Seat{3})).isVisible());

    // Chips handed back to, and a pot paid to, players who have gone.
    GamePublic_pb::TexasFlowPB end;
    end.set_timertime(4);
    GamePublic_pb::TexasUser& gone = *end.add_playersettleinfo();
    gone.set_userid(99);
    gone.set_seatid(5);
    gone.set_backchip(300);
    GamePublic_pb::TexasUser& here = *end.add_playersettleinfo();
    here.set_userid(72);
    here.set_seatid(3);
    GamePublic_pb::TexasBetPool& pool = *end.add_betpoolsettleinfo();
    pool.set_bettotal(400);
    for (const Uid uid : {99, 98}) {
        GamePublic_pb::TexasBetPoolUser& user = *pool.add_pooluserinfo();
        user.set_userid(uid);
        user.set_seatid(uid - 94);
        user.set_bet(200);
        user.set_winlosechip(uid == 99 ? 200 : -200);
    }
    scene()->onSocketGameEnd(decode(end));
    EXPECT_TRUE(scene()->isClearing());
    player.wait(4s);
    EXPECT_FALSE(scene()->isClearing());
    EXPECT_EQ(scene()->potShown(), 0);
}

TEST_F(HoldemTable, ChipsHandedBackAndPaidOutOfAnyRangeLeaveTheStackWithinTheMostChips)
{
    enter();
    constexpr qint64 most = std::numeric_limits<qint64>::max();
    TexasHoldem_pb::UserLoginTableSuccessPB table;
    table.set_tablestatus(TexasHoldem_pb::TABLE_STATUS_BET);
    table.set_bettimeout(15);
    table.mutable_myinfo()->set_seatid(-1);
    for (const auto& [uid, seat, chip] : {std::tuple{72, 3, most}, std::tuple{73, 4, most}}) {
        TexasHoldem_pb::UserBasePB& user = *table.add_userlist();
        user.set_uid(uid);
        user.set_seatid(seat);
        user.set_chip(chip);
        user.set_isplay(1);
    }
    scene()->onLoginSucc(decode(table));

    // One gets every chip back, the other wins a pot of every chip.
    GamePublic_pb::TexasFlowPB end;
    end.set_timertime(4);
    for (const auto& [uid, seat, back] : {std::tuple{72, 3, most}, std::tuple{73, 4, qint64(0)}}) {
        GamePublic_pb::TexasUser& user = *end.add_playersettleinfo();
        user.set_userid(uid);
        user.set_seatid(seat);
        user.set_backchip(back);
    }
    GamePublic_pb::TexasBetPool& pool = *end.add_betpoolsettleinfo();
    pool.set_bettotal(most);
    for (const auto& [uid, seat, won] : {std::tuple{72, 3, -most}, std::tuple{73, 4, most}}) {
        GamePublic_pb::TexasBetPoolUser& user = *pool.add_pooluserinfo();
        user.set_userid(uid);
        user.set_seatid(seat);
        user.set_bet(most);
        user.set_winlosechip(won);
    }
    scene()->onSocketGameEnd(decode(end));
    player.wait(4s);
    for (const int seat : {3, 4})
        EXPECT_EQ(scene()->seatAtView(scene()->getViewIdBySeatId(Seat{seat})).player().money, mostChips) << seat;
}

// The pictures are written when $QUORVEL_PICTURES is set; either way no text may overflow.
struct HoldemTour : HoldemTable, testing::WithParamInterface<const char*> {};

TEST_P(HoldemTour, ShowsTheBuyInAndAHandWithoutAClippedText)
{
    const QString district = GetParam();
    enter({}, district);
    // Before the bot's seat, so that the player deals and calls first.
    ASSERT_GT(botSeat(), 0);
    player.tap(QString("btSit%1").arg(scene()->getViewIdBySeatId(Seat{botSeat() - 1})));
    ASSERT_TRUE(player.waitFor("Button_sure", 2s));
    EXPECT_EQ(player.textOf("Text_count"), "10000");
    player.savePicture("dzpk_buy_in_" + district);
    player.tap("Button_sure");
    act(ActionButton::Call);
    ASSERT_TRUE(player.waitFor("btnPre3", 10s));
    player.savePicture("dzpk_pre_actions_" + district);
    awaitHandEnd();
    player.savePicture("dzpk_end_" + district);
}

INSTANTIATE_TEST_SUITE_P(Languages, HoldemTour, testing::Values("USA", "Thailand"));

struct HoldemHouse : HoldemTable, testing::WithParamInterface<const char*> {
    HoldemHouse() : HoldemTable(srv::HouseStyle{}.bots) {}
};

// The house's bots sit around the whole table, on both sides of the player who sits down among them.
TEST_P(HoldemHouse, SeatsItsBotsOnBothSidesOfThePlayer)
{
    enter({}, GetParam());
    sitDown(1);
    const auto shown = [&](int from, int to) {
        return std::ranges::count_if(std::views::iota(from, to + 1),
                                     [&](int view) { return player.sees(QString("PlayerBase%1").arg(view)); });
    };
    EXPECT_GE(shown(1, TableCfg::MY_VIEW_ID - 1), 2);
    EXPECT_GE(shown(TableCfg::MY_VIEW_ID + 1, TableCfg::viewCount), 2);
    player.wait(3s);
    player.savePicture(QString("dzpk_seated_%1").arg(GetParam()));
}

INSTANTIATE_TEST_SUITE_P(Languages, HoldemHouse, testing::Values("USA", "Thailand"));

} // namespace
} // namespace quorvel::dzpk
