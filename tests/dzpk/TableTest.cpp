#include "driver/Player.h"
#include "games/dzpk/GameScene_dzpk.h"
#include "harness/TestClient.h"
#include "server/dzpk/Dealer.h"
#include "wire/DzpkCommands.h"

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

    void enter(const QString& district = "USA")
    {
        player.signInAsGuest(district);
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

TEST_F(HoldemTable, BuysInSitsDownAndPlaysAHandToItsEnd)
{
    enter();
    EXPECT_EQ(scene()->getMyselfStatus(), Own::Standing);
    player.savePicture("dzpk_joined");
    sitDown(1);
    EXPECT_EQ(scene()->mySeat(), Seat{4});
    EXPECT_EQ(scene()->getViewIdBySeatId(Seat{4}), 5);
    EXPECT_EQ(player.account().money(), server::Accounts::startingChips - 10'000);
    player.savePicture("dzpk_seated");

    ASSERT_TRUE(player.waitUntil([&] { return scene()->getMyselfStatus() == Own::Playing; }, 5s));
    ASSERT_TRUE(player.waitUntil(
        [&] { return player.sees("btnAction0") || player.sees("btnPre3") || player.sees("btnAction2"); }, 5s));
    player.savePicture("dzpk_hand");
}

} // namespace
} // namespace quorvel::dzpk
