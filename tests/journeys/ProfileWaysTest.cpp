// From the own profile to what it leads to.
#include "driver/Player.h"
#include "driver/Store.h"
#include "harness/TestClient.h"
#include "server/Transfer.h"

namespace quorvel {
namespace {

TEST_F(Journey, TheOwnProfileLeadsToTheChipTransferOnceTheSvipLevelAllowsIt)
{
    server::TestClient taker{server, "taker"};
    player.signInAsGuest();
    player.wait(1s);
    player.tap("bgTop/headBg");
    player.wait(1s);
    ASSERT_TRUE(player.sees("UserInfoMy"));
    player.tap("btnTransfer");
    EXPECT_TRUE(player.reads(player.text("function_svip_lv_limit", player.services().userInfo.transCoinSVipLv)));
    EXPECT_FALSE(player.sees("TransCoinLayer"));

    // A top-up at the store reaches the transfer's level; the lobby asks for the level that follows it.
    Store store{player, server};
    ASSERT_TRUE(store.buy("202"));
    player.wait(1s);
    player.tap("btnTransfer");
    player.wait(1s);
    ASSERT_TRUE(player.sees("TransCoinLayer"));
    player.type("txtId", QString::number(taker.uid()));
    player.type("txtNum", "1000");
    player.tap("btnOk");
    player.wait(1s);
    const auto& ledger = server.module<server::Transfers>().ledger();
    ASSERT_EQ(ledger.size(), 1U);
    EXPECT_EQ(ledger[0].to, taker.uid());
    EXPECT_EQ(ledger[0].amount, 1000);
}

} // namespace
} // namespace quorvel
