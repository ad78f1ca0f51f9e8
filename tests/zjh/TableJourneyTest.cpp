#include "driver/Player.h"
#include "games/zjh/GameScene_jindian.h"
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
        const auto call = [](const Betting& hand, Chips, server::Random&) {
            return Move{Move::Kind::Bet, hand.multiple(), hand.costAt(hand.turn(), hand.multiple())};
        };
        server.rooms.add({.gameId = 3001, .subGameId = subGameId, .level = 1, .base = 1000, .limitMin = 20'000},
                         [=](const server::TableSetup& setup) {
                             return std::make_unique<Dealer>(
                                 setup, HouseStyle{.bots = bots, .lively = false, .strategy = call});
                         });
    }
    // Each seat in turn takes three cards from the top.
    void stack(std::vector<int> bytes)
    {
        std::vector<Card> cards;
        for (const int byte : bytes)
            cards.emplace_back(byte);
        server.decks.stack(cards);
    }
    void join(int subGameId = 1)
    {
        player.signInAsGuest();
        ASSERT_TRUE(player.enterTable(3001, subGameId, 1));
        ASSERT_TRUE(
            player.waitUntil([this] { return table().table().isOwnTurn() && player.sees("Panel_game_btn"); }, 10s));
    }
    zjh::GameScene_jindian& table() const
    {
        return *dynamic_cast<zjh::GameScene_jindian*>(player.services().stage.runningScene().get());
    }
    Chips shownOwnMoney() const { return table().table().ownMoney(); }
    bool awaitOwnTurn()
    {
        return player.waitUntil([this] { return table().table().isOwnTurn() && player.sees("Panel_game_btn"); }, 20s);
    }
};

TEST_F(ThreeCardTable, SeesRaisesAndComparesAgainstABot)
{
    openQuietRoom(1, 1);
    stack({1, 17, 42, 18, 39, 57});
    join();
    const Chips start = player.account().money();
    EXPECT_EQ(player.textOf("Panel_table_info/Label_zongfen"), "2,000");

    player.tap("Panel_game_btn/Button_genzhu");
    EXPECT_EQ(player.account().money(), start - 1000);
    ASSERT_TRUE(awaitOwnTurn());
    EXPECT_EQ(shownOwnMoney(), player.account().money());

    player.tap("Button_kanpai");
    ASSERT_TRUE(player.waitUntil([this] { return table().cards().hasFaces(3); }, 1s));
    player.wait(500ms);
    EXPECT_EQ(table().cards().faces(3)[0].getNCardValue(), Card(1));
    EXPECT_EQ(player.textOf("Image_paixing/Label_name"), player.text("one_pair"));
    EXPECT_EQ(player.textOf("Panel_game_btn/Button_genzhu"), player.text("call") + " 2K");

    player.tap("Panel_game_btn/Button_jiazhu");
    player.tap("Panel_game_add/Button_5");
    EXPECT_EQ(player.account().money(), start - 1000 - 10'000);
    ASSERT_TRUE(awaitOwnTurn());
    player.savePicture("zjh-seen");

    player.tap("Panel_game_btn/Button_bipai");
    ASSERT_TRUE(player.waitUntil([this] { return table().table().isOver; }, 10s));
    player.wait(2100ms);
    player.savePicture("zjh-won");
    EXPECT_EQ(shownOwnMoney(), player.account().money());
    // The pot: two antes, two calls of 1,000, a seen raise to 5 and the blind call of it, and the seen compare.
    EXPECT_EQ(player.account().money(), start - 1000 - 10'000 - 10'000 + 29'000);
    EXPECT_THAT(player.texts(), testing::Contains("+29,000"));
}

} // namespace
} // namespace quorvel
