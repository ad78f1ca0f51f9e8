/*
 * Plays whole hands by tapping through the client's scenes while the tests steer the server's
 * rooms, decks and accounts directly. A room is opened first, then the deck is stacked where the
 * cards matter, and only then does the player enter, since entering leads to the deal. The checks
 * set what the table shows against the account on the server, which can run ahead of the screen
 * while animations play. The player's own seat is drawn as view 3, and an amount named start is
 * read after the ante has been paid.
 */
#include "driver/Player.h"
#include "games/zjh/GameScene_jindian.h"
#include "routes/Scenes.h"
#include "server/zjh/Dealer.h"

namespace quorvel {
namespace {

using server::zjh::Betting;
using server::zjh::Dealer;
using server::zjh::HouseStyle;
using server::zjh::Move;

// The bots that these journeys meet only call.
struct ThreeCardTable : Journey {
    void openQuietRoom(int subGameId, int bots)
    {
        // Multiple and price both come from the running hand, so a bot pays exactly what is asked
        // of it, and never raises, folds or starts a compare.
        const auto call = [](const Betting& hand, Chips, server::Random&) {
            return Move{Move::Kind::Bet, hand.multiple(), hand.costAt(hand.turn(), hand.multiple())};
        };
        // The factory captures by value because the server may call it after this method has
        // returned, when references to its arguments would dangle.
        server.rooms.add({.gameId = 3001, .subGameId = subGameId, .level = 1, .base = 1000, .limitMin = 20'000},
                         [=](const server::TableSetup& setup) {
                             return std::make_unique<Dealer>(
                                 setup, HouseStyle{.bots = bots, .lively = false, .strategy = call});
                         });
    }
    // Each seat in turn takes three cards from the top.
    void stack(std::vector<int> bytes)
    {
        // A byte is the suit times 16 plus the rank, with the ace as 1: 42 is 2 * 16 + 10, the
        // card drawn as big_2_10.png. The first three bytes go to the player, the next three to a
        // single bot, and a seventh is drawn later, as an exchanged or a wild card.
        std::vector<Card> cards;
        for (const int byte : bytes)
            cards.emplace_back(byte);
        server.decks.stack(cards);
    }
    // Returns on the player's first turn with the buttons in sight, so the deal is over and a test
    // can tap at once. Tests that never get a turn, or that look at something before it, call
    // enterTable() themselves.
    void join(int subGameId = 1, const QString& district = "USA")
    {
        player.signInAsGuest(district);
        ASSERT_TRUE(player.enterTable(3001, subGameId, 1));
        ASSERT_TRUE(
            player.waitUntil([this] { return table().table().isOwnTurn() && player.sees("Panel_game_btn"); }, 10s));
    }
    // Looked up anew on each call, so no test holds on to a scene that has been replaced. The
    // table must be the running scene, so this is not for use after leaving to the hall.
    zjh::GameScene_jindian& table() const
    {
        return *dynamic_cast<zjh::GameScene_jindian*>(player.services().stage.runningScene().get());
    }
    // What the client's table believes, as opposed to player.account().money(), which is the
    // server's figure.
    Chips shownOwnMoney() const { return table().table().ownMoney(); }
    // A seat's badge ("Seen", "Folded", "Lost") leaves its cards and its name plate in sight.
    void expectBadgesClear(const char* moment) const
    {
        // Each badge is held against the cards of its own view, in all three rows they can lie in,
        // but against the name plates of every view, since a badge may reach into a neighbour's.
        for (const int view : allViews) {
            const Node badge = player.find(QString("Panel_kanpai/Image_%1").arg(view));
            if (!badge.isShown())
                continue;
            const Rect place = badge.boundsInScene();
            const zjh::TableCards& cards = table().cards();
            for (const zjh::CardRow* row : {&cards.backs(view), &cards.faces(view), &cards.revealed(view)}) {
                for (const CardSprite& card : *row) {
                    if (card && card.isShown()) {
                        EXPECT_FALSE(place.intersects(card.boundsInScene()))
                            << moment << ": the badge of view " << view << " over its cards";
                    }
                }
            }
            for (const int seat : allViews) {
                const Node plate = player.find(QString("seat_%1/layer_name").arg(seat));
                if (plate && plate.isShown()) {
                    EXPECT_FALSE(place.intersects(plate.boundsInScene()))
                        << moment << ": the badge of view " << view << " over the name of view " << seat;
                }
            }
        }
    }
    // Gives false when the time runs out, so the callers assert on it; going on without the turn
    // would make the later taps meaningless.
    bool awaitOwnTurn()
    {
        return player.waitUntil([this] { return table().table().isOwnTurn() && player.sees("Panel_game_btn"); }, 20s);
    }
};

TEST_F(ThreeCardTable, SeesRaisesAndComparesAgainstABot)
{
    openQuietRoom(1, 1);
    // The player gets two aces and a ten, the bot 2, 7 and 9, so the compare at the end can only
    // be won.
    stack({1, 17, 42, 18, 39, 57});
    join();
    const Chips start = player.account().money();
    // Two antes of 1,000 are in the pot, and start already lacks one of them.
    EXPECT_EQ(player.textOf("Panel_table_info/Label_zongfen"), "2,000");

    player.tap("Panel_game_btn/Button_genzhu");
    EXPECT_EQ(player.account().money(), start - 1000);
    ASSERT_TRUE(awaitOwnTurn());
    EXPECT_EQ(shownOwnMoney(), player.account().money());

    player.tap("Button_kanpai");
    ASSERT_TRUE(player.waitUntil([this] { return table().cards().hasFaces(3); }, 1s));
    // The cards take a moment to turn, and the hand's name is read after that. Having seen them
    // doubles the price, so the call button goes from 1K to 2K.
    player.wait(500ms);
    EXPECT_EQ(table().cards().faces(3)[0].getNCardValue(), Card(1));
    EXPECT_EQ(player.textOf("Image_paixing/Label_name"), player.text("one_pair"));
    EXPECT_EQ(player.textOf("Panel_game_btn/Button_genzhu"), player.text("call") + " 2K");

    player.tap("Panel_game_btn/Button_jiazhu");
    // A raise to 5 costs a player who has seen his cards 5 times 1,000, doubled.
    player.tap("Panel_game_add/Button_5");
    EXPECT_EQ(player.account().money(), start - 1000 - 10'000);
    ASSERT_TRUE(awaitOwnTurn());
    player.savePicture("zjh-seen");

    player.tap("Panel_game_btn/Button_bipai");
    // Long enough for the compare to be under way and short enough for it to be still running.
    player.wait(800ms);
    EXPECT_TRUE(table().isAnimatingCompare());
    player.savePicture("zjh-compare");
    ASSERT_TRUE(player.waitUntil([this] { return table().table().isOver; }, 10s));
    expectBadgesClear("compare");
    // The shown money is compared only after this pause, which gives the winnings time to reach
    // the seat; other tests that end a hand wait as long.
    player.wait(2100ms);
    player.savePicture("zjh-won");
    expectBadgesClear("won");
    EXPECT_EQ(shownOwnMoney(), player.account().money());
    // The pot: two antes, two calls of 1,000, a seen raise to 5 and the blind call of it, and the seen compare.
    EXPECT_EQ(player.account().money(), start - 1000 - 10'000 - 10'000 + 29'000);
    // The label gives the whole pot and not the gain: 2,000 + 2,000 + 10,000 + 5,000 + 10,000 =
    // 29,000, of which the player put in 22,000 himself.
    EXPECT_THAT(player.texts(), testing::Contains("+29K"));
}

TEST_F(ThreeCardTable, ReadsInThai)
{
    openQuietRoom(2, 4);
    join(2, "Thailand");
    player.tap("Panel_game_btn/Button_genzhu");
    ASSERT_TRUE(awaitOwnTurn());
    player.tap("Button_kanpai");
    player.wait(500ms);
    // One call each has ended the first round, so this is the second of eight.
    EXPECT_EQ(player.textOf("Panel_table_info/Label_lunshu"), "2/8");
    player.savePicture("zjh-thai");
    player.tap("Panel_game_btn/Button_jiazhu");
    player.savePicture("zjh-thai-raise");
}

// The marquee's middle stands 40 points below the top of the screen, whatever its shape.
TEST_F(ThreeCardTable, RunsTheMarqueeAlongTheTopOfTheScreen)
{
    openQuietRoom(1, 4);
    join();
    server.hall.announce("A notice for every table");
    ASSERT_TRUE(player.waitFor("MarqueeBanner", 3s));
    // Three shapes, 16:9, 2:1 and 4:3. The visible size is read again after each resize, because
    // it changes with the shape.
    for (const QSize frame : {QSize(1280, 720), QSize(2160, 1080), QSize(2048, 1536)}) {
        player.resizeWindow(frame);
        player.savePicture(QString("zjh-marquee-%1x%2").arg(frame.width()).arg(frame.height()));
        const Size screen = player.services().stage.visibleSize();
        const Point middle = player.find("MarqueeBanner").boundsInScene().center();
        EXPECT_NEAR(middle.x(), screen.width() / 2, 0.5) << frame.width();
        // Scene points count up from the bottom.
        EXPECT_NEAR(screen.height() - middle.y(), 40, 0.5) << frame.width();
    }
}

TEST_F(ThreeCardTable, PicksTheOpponentToCompareWithWhenThereAreTwo)
{
    openQuietRoom(1, 2);
    join();
    player.tap("Panel_game_btn/Button_bipai");
    // Before the compare round only the tip shows.
    EXPECT_FALSE(player.sees("Panel_bipai"));
    EXPECT_TRUE(player.sees("Image_bipai_tip"));
    player.tap("Panel_game_btn/Button_genzhu");
    ASSERT_TRUE(awaitOwnTurn());

    player.tap("Panel_game_btn/Button_bipai");
    ASSERT_TRUE(player.sees("Panel_bipai"));
    // One mark for each of the two bots. A tap on the background closes the picker without a move,
    // and the seats must take touches again afterwards.
    EXPECT_EQ(player.allInSight("Panel_bipai/Image_tt").size(), 2u);
    player.savePicture("zjh-picker");
    player.tap("Panel_bipai/Panel_bipai_bg");
    EXPECT_FALSE(player.sees("Panel_bipai"));
    EXPECT_TRUE(table().seatAt(2)->head().isTouchEnabled());

    player.tap("Panel_game_btn/Button_bipai");
    const Chips before = player.account().money();
    // Either opponent will do: the second button if it is in sight, else the first. A blind
    // compare at multiple 1 then costs 1,000.
    player.tap(player.allInSight("Panel_bipai/Button_player2").empty() ? "Panel_bipai/Button_player1"
                                                                       : "Panel_bipai/Button_player2");
    EXPECT_FALSE(player.sees("Panel_bipai"));
    EXPECT_EQ(player.account().money(), before - 1000);
    player.wait(3s);
    EXPECT_FALSE(table().isAnimatingCompare());
}

TEST_F(ThreeCardTable, SplitsThePotOfEqualHandsAfterTheLastRound)
{
    openQuietRoom(1, 1);
    // Ace, king and queen each, of other suits: no suit beats another.
    stack({1, 13, 28, 17, 29, 12});
    join();
    // The ante is gone by now, so an even split must end 1,000 above this amount.
    const Chips start = player.account().money();
    while (!table().table().isOver) {
        // The hand can end on the bot's move, when no turn comes any more, so the wait accepts
        // both outcomes and the tap below checks again which one it was.
        ASSERT_TRUE(player.waitUntil(
            [this] { return table().table().isOver || (table().table().isOwnTurn() && player.sees("Panel_game_btn")); },
            20s));
        if (!table().table().isOver)
            player.tap("Panel_game_btn/Button_genzhu");
    }
    player.wait(400ms);
    // The hand ran all its rounds, so both hands are turned up.
    EXPECT_EQ(table().cards().revealed(3)[0].getNCardValue(), Card(1));
    EXPECT_EQ(table().cards().revealed(2)[0].getNCardValue(), Card(17));
    // With the 400ms above this makes the usual 2100ms before the shown money is compared.
    player.wait(1700ms);
    EXPECT_EQ(shownOwnMoney(), player.account().money());
    // Each takes back what he put in, the ante with it.
    EXPECT_EQ(player.account().money(), start + 1000);
    player.savePicture("zjh-split");
}

TEST_F(ThreeCardTable, ExchangesASeenCardForAFee)
{
    openQuietRoom(2, 1);
    // The seventh card is the one that the exchange brings.
    stack({1, 17, 42, 18, 39, 57, 33});
    join(2);
    const Chips start = player.account().money();
    player.tap("Panel_game_btn/Button_genzhu");
    ASSERT_TRUE(awaitOwnTurn());
    // The exchange is offered only for cards that have been seen; the same check after the tap on
    // Button_kanpai finds the button.
    EXPECT_FALSE(player.sees("Button_change"));

    player.tap("Button_kanpai");
    player.wait(500ms);
    ASSERT_TRUE(player.sees("Button_change"));
    EXPECT_EQ(player.textOf("Button_change/Label_num"), player.text("zjh_change_pai", "2K"));
    player.tap("Button_change/Panel_change");
    ASSERT_TRUE(player.sees("Panel_ChangeCard"));
    // Breaking a pair of aces is not advised; the ten is.
    EXPECT_TRUE(player.sees("Panel_ChangeCard/Image_card_3/Image_tuijian"));
    EXPECT_FALSE(player.sees("Panel_ChangeCard/Image_card_1/Image_tuijian"));

    // The third card, the ten, goes, and 33, an ace of a third suit, takes its place, which turns
    // the pair into three of a kind. The fee of 2,000 comes on top of the call of 1,000.
    player.tap("Panel_ChangeCard/Image_card_3");
    EXPECT_EQ(player.account().money(), start - 1000 - 2000);
    EXPECT_FALSE(player.sees("Panel_ChangeCard"));
    // Folding is blocked while the new card is on its way and is possible again once it lies in
    // the hand.
    EXPECT_FALSE(player.canTap("Panel_game_btn/Button_qipai"));
    player.wait(1100ms);
    EXPECT_TRUE(player.canTap("Panel_game_btn/Button_qipai"));
    EXPECT_EQ(table().cards().faces(3)[2].getNCardValue(), Card(33));
    EXPECT_EQ(player.textOf("Image_paixing/Label_name"), player.text("three_of_a_kind"));
    EXPECT_EQ(shownOwnMoney(), player.account().money());
    // Once a hand is enough.
    EXPECT_FALSE(player.sees("Button_change"));
    player.savePicture("zjh-exchanged");

    // Back after a drop, the row of cards given away is laid again, and nothing more is offered.
    server.hall.dropConnections();
    ASSERT_TRUE(player.waitUntil([this] { return table().cards().hasFaces(3); }, 20s));
    EXPECT_EQ(table().cards().faces(3)[2].getNCardValue(), Card(33));
    // The ten that was given away is no longer in the hand, so the one picture of it in sight is
    // that of the row.
    EXPECT_EQ(player.allInSight("big_2_10.png").size(), 1u);
    ASSERT_TRUE(awaitOwnTurn());
    EXPECT_FALSE(player.sees("Button_change"));
}

TEST_F(ThreeCardTable, KeepsTheSeeButtonBackUntilTheWildCardIsShown)
{
    openQuietRoom(3, 1);
    // The seventh card names the wild rank: sevens.
    stack({1, 7, 42, 18, 39, 57, 23});
    // join() would wait for the buttons, and by then the reveal would be over, so the player
    // enters by hand and the deal and the reveal are watched one after the other.
    player.signInAsGuest();
    ASSERT_TRUE(player.enterTable(3001, 3, 1));
    ASSERT_TRUE(player.waitUntil([this] { return table().cards().hasFaces(3) || table().table().round == 1; }, 5s));
    ASSERT_TRUE(player.waitUntil([this] { return !table().cards().isDealing() && table().table().isOwnTurn(); }, 5s));
    player.wait(200ms);
    // The turn has begun, but the wild card must not be on the table yet.
    EXPECT_FALSE(player.sees("JokerCardSprite"));
    // The reveal: the card fills while the sparks fly round it, then goes to its place at the top of the table.
    ASSERT_TRUE(player.waitUntil([this] { return !table().wildCard().isBack(); }, 2s, 20ms));
    player.wait(1100ms);
    player.savePicture("zjh-wild-reveal");
    player.wait(1600ms);
    player.savePicture("zjh-wild-parked");
    EXPECT_TRUE(player.sees("Panel_game_btn"));
    player.tap("Panel_game_btn/Button_genzhu");
    ASSERT_TRUE(awaitOwnTurn());
    // The second card is 7 in suit 0 while the wild card is 23, a seven in suit 1, so it is drawn
    // as a joker because of its rank alone. The ace beside it keeps its ordinary picture.
    player.tap("Button_kanpai");
    player.wait(500ms);
    // Every seven is wild, in any suit.
    EXPECT_EQ(table().cards().faces(3)[1].name(), "Joker_7.png");
    EXPECT_EQ(table().cards().faces(3)[0].name(), "big_0_1.png");
    player.savePicture("zjh-wild");

    // Back after a drop, the table shows the wild card at once and draws the own cards with it.
    server.hall.dropConnections();
    ASSERT_TRUE(player.waitUntil([this] { return table().cards().hasFaces(3); }, 20s));
    EXPECT_EQ(table().wildCard(), Card(23));
    EXPECT_EQ(table().cards().faces(3)[1].name(), "Joker_7.png");
    // The cards were seen before the drop, so seeing them must not be offered again.
    EXPECT_FALSE(player.sees("Button_kanpai"));
}

TEST_F(ThreeCardTable, GoesAllInAndWinsTheCompareAgainstTheCall)
{
    openQuietRoom(1, 1);
    // Three aces against 2, 7 and 9: the player must win the compare that the bot's call brings
    // about.
    stack({1, 17, 33, 18, 39, 57});
    join();
    const Chips start = player.account().money();
    ASSERT_TRUE(player.canTap("Button_quanYa"));
    player.tap("Button_quanYa");
    // The stake is what the other can answer.
    EXPECT_LT(player.account().money(), start - 20'000);
    ASSERT_TRUE(player.waitUntil([this] { return table().table().isOver; }, 10s));
    player.wait(2100ms);
    EXPECT_EQ(shownOwnMoney(), player.account().money());
    EXPECT_GT(player.account().money(), start);
    // Whatever the all-in moved, the server's chips must still add up.
    EXPECT_EQ(server.chipsAstray(), 0);
}

// The caller's all-in compare that the caller wins marks nobody's record: the one who lost it is out by the
// settlement that follows, not by a guess of the table's.
TEST_F(ThreeCardTable, LosesTheAllInToTheCallerWithoutAMarkOnItsRecord)
{
    openQuietRoom(1, 1);
    // The hands of the test above change places, so the bot that calls holds the three aces.
    stack({18, 39, 57, 1, 17, 33});
    join();
    const Chips start = player.account().money();
    ASSERT_TRUE(player.canTap("Button_quanYa"));
    player.tap("Button_quanYa");
    ASSERT_TRUE(player.waitUntil([this] { return table().table().isOver; }, 10s));
    EXPECT_LT(player.account().money(), start);
    for (const PlayerInfo& seated : table().table().roster.seated())
        EXPECT_EQ(seated.isLose, Loss::None) << seated.uid;
}

TEST_F(ThreeCardTable, FoldsAPlayerWhoLetsHisTimeRunOut)
{
    openQuietRoom(1, 1);
    join();
    const Chips start = player.account().money();
    ASSERT_TRUE(table().seatAt(3)->Progress());
    // The time is counted from the start of the turn, where join() returns. After 11.25 seconds
    // the ring is red, and four seconds later it is gone, so the turn ends between the two.
    player.wait(11250ms);
    EXPECT_EQ(table().seatAt(3)->Progress()->color(), QColor(255, 0, 0));
    player.wait(4s);
    EXPECT_FALSE(table().seatAt(3)->Progress());
    ASSERT_TRUE(player.waitUntil([this] { return table().table().isOver; }, 3s));
    EXPECT_EQ(table().table().status, zjh::Status::HandOver);
    // Nothing was bet after the ante, so both amounts must equal start; folding costs nothing
    // more.
    player.wait(2100ms);
    EXPECT_EQ(shownOwnMoney(), start);
    EXPECT_EQ(player.account().money(), start);
}

TEST_F(ThreeCardTable, StandsUpMidHandAfterAskingAndSitsDownForTheNext)
{
    openQuietRoom(1, 1);
    join();
    player.tap("Button_xiala");
    // The menu slides open first, and its buttons are tapped when it has stopped.
    player.wait(600ms);
    player.tap("Button_set");
    ASSERT_TRUE(player.sees("TipsDialogS"));
    EXPECT_TRUE(player.reads(player.text("stand_up_tips")));
    // The button that agrees; btn22, used in the test about leaving, declines and keeps the hand
    // going.
    player.tap("btn21");
    EXPECT_TRUE(table().table().isZhan());
    EXPECT_EQ(table().table().status, zjh::Status::Standing);
    EXPECT_FALSE(player.sees("Panel_game_btn"));
    ASSERT_TRUE(player.sees("Panel_zhanqi/Button_zhuoxia"));

    player.wait(4s);
    player.tap("Panel_zhanqi/Button_zhuoxia");
    EXPECT_FALSE(table().table().isZhan());
    ASSERT_TRUE(player.waitUntil([this] { return table().table().status == zjh::Status::Playing; }, 10s));
    // Whatever seat number the player was given this time, it is drawn at the bottom again.
    EXPECT_EQ(table().table().viewOf(*table().table().seatId), 3);
}

TEST_F(ThreeCardTable, AsksBeforeLeavingARunningHandAndLeavesAtOnceAfterFolding)
{
    openQuietRoom(1, 1);
    join();
    // The lobby stopped its music and kept it loaded; the table's goes with the table.
    RecordedAudio& speaker = player.device.speaker;
    EXPECT_EQ(speaker.music, "music_game");
    EXPECT_THAT(speaker.released, testing::IsEmpty());
    player.tap("Button_xiala");
    player.wait(600ms);
    player.tap("Button_back");
    ASSERT_TRUE(player.reads(player.text("leave_the_room_tips")));
    player.tap("btn22");
    EXPECT_EQ(table().table().status, zjh::Status::Playing);

    // A folded player has nothing left to lose in this hand, so the same way out now opens no
    // dialog and leads straight to the hall.
    player.tap("Panel_game_btn/Button_qipai");
    EXPECT_EQ(table().table().status, zjh::Status::Folded);
    player.wait(1s);
    player.tap("Button_xiala");
    player.wait(600ms);
    player.tap("Button_back");
    EXPECT_FALSE(player.sees("TipsDialogS"));
    EXPECT_EQ(player.opened.last(), routes::HallScene.path);
    // Leaving the table must release its own music and nothing else.
    EXPECT_THAT(speaker.released, testing::ElementsAre("music_game"));
}

TEST_F(ThreeCardTable, ShowsBoughtChipsOnceThePurchaseIsReported)
{
    openQuietRoom(1, 1);
    join();
    // The grant changes the server's account alone. The table goes on showing the old amount until
    // balanceStale tells it to ask again.
    server.accounts.grant(player.account(), 500'000);
    EXPECT_NE(shownOwnMoney(), player.account().money());
    player.services().lobby.balanceStale.notify();
    player.wait();
    EXPECT_EQ(shownOwnMoney(), player.account().money());
    EXPECT_EQ(player.textOf("seat_3/jifen"), player.services().formats.getStringGold(player.account().money()));
}

TEST_F(ThreeCardTable, QueuesAtAFullTable)
{
    // Five bots take all five seats, so the player enters standing and no own turn comes; that is
    // why join() is not used.
    openQuietRoom(1, 5);
    player.signInAsGuest();
    ASSERT_TRUE(player.enterTable(3001, 1, 1));
    EXPECT_TRUE(table().table().isZhan());
    // Standing, the player sees seat 4 at the bottom, and every seat narrow.
    EXPECT_EQ(table().table().viewOf(Seat{4}), 3);
    ASSERT_TRUE(player.sees("Panel_zhanqi/Button_autosit"));
    player.tap("Panel_zhanqi/Button_autosit");
    EXPECT_EQ(player.textOf("Panel_zhanqi/Label_tip"), player.text("zjh_wait_sit", 0));
    EXPECT_FALSE(player.sees("Panel_zhanqi/Button_autosit"));
    player.savePicture("zjh-queue");
    player.wait(4s);
    // The bottom seat is another's, dealt small like the rest.
    ASSERT_TRUE(table().cards().backs(3)[0]);
    // A seated player's own cards lie in view 3, so the small scale shows that a spectator's
    // bottom seat is not treated as his own.
    EXPECT_DOUBLE_EQ(table().cards().backs(3)[0].scale(), 0.6);
    player.savePicture("zjh-spectator");
}

TEST_F(ThreeCardTable, CarriesOnWithTheHandAfterADrop)
{
    openQuietRoom(1, 1);
    join();
    player.tap("Panel_game_btn/Button_genzhu");
    // Read after the call was paid: the same amount after the return proves that the call was
    // neither lost nor charged twice.
    const Chips money = player.account().money();
    server.hall.dropConnections();
    ASSERT_TRUE(player.waitUntil([this] { return table().table().isOwnTurn() && player.sees("Panel_game_btn"); }, 20s));
    // The bot's answer to the call ended round 1, so the hand goes on from where it stood and does
    // not start over.
    EXPECT_EQ(table().table().round, 2);
    EXPECT_EQ(shownOwnMoney(), money);
    player.tap("Panel_game_btn/Button_genzhu");
    EXPECT_EQ(player.account().money(), money - 1000);
}

} // namespace
} // namespace quorvel
