#include "driver/Player.h"
#include "games/dzpk/GameScene_dzpk.h"
#include "server/dzpk/Dealer.h"

#include <random>

namespace quorvel::dzpk {
namespace {

namespace srv = server::dzpk;

// Bots that play by their own strategy, and a player who taps whatever is legal at random.
struct SeededHands : Journey {
    SeededHands()
    {
        server.rooms.add({.gameId = 5001, .level = 1, .base = 50, .limitMin = 2000},
                         [](const server::TableSetup& setup) {
                             return std::make_unique<srv::Dealer>(setup, srv::HouseStyle{.bots = 3, .lively = false});
                         });
    }

    Weak<GameScene_dzpk> scene() const { return player.stage.runningScene().as<GameScene_dzpk>(); }
    const srv::Dealer& dealer() const { return static_cast<const srv::Dealer&>(*server.rooms.tables().front()); }

    template <class Number>
    Number pick(Number low, Number high)
    {
        return std::uniform_int_distribution<Number>(low, high)(random);
    }

    void tapSomethingLegal()
    {
        std::vector<int> actions;
        for (int button = 0; button <= 4; ++button) {
            if (player.canTap(QString("btnAction%1").arg(button)))
                actions.push_back(button);
        }
        if (!actions.empty()) {
            const int chosen = actions[pick<size_t>(0, actions.size() - 1)];
            player.tap(QString("btnAction%1").arg(chosen));
            if (chosen != int(ActionButton::Raise))
                return;
            ASSERT_TRUE(player.waitFor("RaiseLayer", 1s));
            if (pick(0, 3) == 0) {
                player.tap("RaiseLayer/allin");
            } else {
                const Node area = player.find("RaiseLayer/touchBg");
                player.drag(area.toScene({60, 5}), area.toScene({60, double(pick(0, 539))}));
            }
            player.tap("btnAction5");
            return;
        }
        std::vector<QString> pre;
        for (const int type : {1, 2, 3}) {
            if (player.canTap(QString("btnPre%1").arg(type)))
                pre.push_back(QString("btnPre%1").arg(type));
        }
        if (!pre.empty() && pick(0, 9) == 0)
            player.tap(pre[pick<size_t>(0, pre.size() - 1)]);
    }

    std::mt19937 random{20261228};
};

TEST_F(SeededHands, EveryStackShownAtTheEndOfAHandIsTheServers)
{
    player.signInAsGuest();
    ASSERT_TRUE(player.enterTable(5001, 1, 1));
    ASSERT_TRUE(player.waitUntil([&] { return scene() && scene()->hasJoined(); }, 2s));
    player.tap("btSit1");

    int checked = 0;
    while (dealer().handsSettled() < 200) {
        if (player.canTap("BuyChipsLayer/Button_sure"))
            player.tap("Button_sure");
        tapSomethingLegal();
        player.wait(Millis(pick(100, 1200)));

        if (scene()->getGameStatus() != TableStatus::End || !scene()->isClearing())
            continue;
        ASSERT_TRUE(player.waitUntil([&] { return !scene()->isClearing(); }, 30s, 50ms));
        for (const PlayerInfo& shown : scene()->players()) {
            const server::Player* held = dealer().seats()[shown.seatId->number];
            ASSERT_TRUE(held) << "hand " << dealer().handsSettled();
            ASSERT_EQ(scene()->seatAtView(scene()->getViewIdBySeatId(*shown.seatId)).player().money,
                      dealer().chipsOf(*held))
                << "hand " << dealer().handsSettled() << ", seat " << shown.seatId->number;
        }
        ++checked;
    }
    EXPECT_GE(checked, 190);
    EXPECT_GT(player.account().playTimes, 150);
    EXPECT_EQ(server.chipsAstray(), 0);
}

} // namespace
} // namespace quorvel::dzpk
