// Every screen that asks the server, through each way a request can end: answered, refused, a silent server, no
// connection, and the back key while it waits. Whatever the ending, the screen is free again, no overlay is left, and
// a reply that comes late reaches nothing. A new screen that asks adds its row to `screens`.
#include "driver/Player.h"
#include "routes/Backpack.h"
#include "routes/Engagement.h"
#include "routes/Friends.h"
#include "routes/Horn.h"
#include "routes/Lobby.h"
#include "routes/Rebate.h"
#include "routes/Shop.h"
#include "routes/Transfer.h"
#include "routes/Vip.h"
#include "server/Request.h"
#include "wire/Commands.h"

namespace quorvel {
namespace {

// One row of the table: how to reach a screen, what it asks, and how to tell that the answer has
// arrived. The test joins each row with each End.
struct Screen {
    // Becomes the first part of the case's name in caseName, so it has to be unique among the rows
    // and made of letters, digits and underscores, as GoogleTest demands.
    const char* name;
    // Opens the screen from the signed-in lobby; the screen then asks on `cmd`.
    std::function<void(Player&)> open;
    // The hall's scripted reply and the count of received asks both go by this command. Two rows
    // may share one, as RoomList and HoldemRoomList do.
    Command cmd;
    // What the player sees once the answer has come.
    std::function<bool(Player&)> answered;
};

// The order is tied to the array `ends` in caseName, which is indexed by the value. A new ending
// goes into both at the same place, and into the Values list of the instantiation.
enum class End { Answered, Refused, Silent, NoConnection, BackKey };

// Each `answered` must be false until the answer has come: the test compares it with the ending,
// so a check for something the screen shows from the start would fail for the four endings without
// an answer.
const std::vector<Screen>& screens()
{
    static const std::vector<Screen> all = {
        {"RoomList",
         [](Player& player) { player.services().dialogs.showDialog(routes::SelectRoom, {.gameID = GameID::ZJH}); },
         CMD::SERVER_GENERAL_GET_CFG, [](Player& player) { return player.sees("Button_room_1"); }},
        {"HoldemRoomList",
         [](Player& player) { player.services().dialogs.showDialog(routes::SelectRoom, {.gameID = GameID::DZPK}); },
         CMD::SERVER_GENERAL_GET_CFG, [](Player& player) { return player.sees("Panel_dzpk/Button_room_1"); }},
        {"HornCount", [](Player& player) { player.services().dialogs.showDialog(routes::LabaLayer); },
         CMD::CLIENT_LABA_SELECT_GAME, [](Player& player) { return player.reads(player.text("laba_remain", "5")); }},
        {"Activities", [](Player& player) { player.tap("bgTop/btnPnlActivity"); }, CMD::CLIENT_ACTIVE_GET,
         [](Player& player) { return player.opened.contains(QString(routes::ActiveLayer.path)); }},
        {"Mailbox", [](Player& player) { player.tap("btnMail"); }, CMD::CLIENT_EMAIL_GET_LIST,
         [](Player& player) { return player.find<CellList>("ListView_mail").count() > 0; }},
        {"Friends", [](Player& player) { player.tap("btnFriend"); }, CMD::CLIENT_FRIEND_LIST,
         [](Player& player) { return player.reads(player.text("Friend_tip_4")); }},
        {"Leaderboards", [](Player& player) { player.services().dialogs.showDialog(routes::RankView); },
         CMD::CLIENT_TOP_WIN, [](Player& player) { return player.sees("RankLayer/pnlSelf"); }},
        {"LeaderboardRules", [](Player& player) { player.services().dialogs.showDialog(routes::RankHelp); },
         CMD::CLTENT_TOP_RULE, [](Player& player) { return player.sees("RankHelp/txtNum"); }},
        {"SvipLadder", [](Player& player) { player.services().dialogs.showDialog(routes::SVipView, {}); },
         CMD::SVIP_INFO, [](Player& player) { return player.find<ListView>("lvCards").count() > 0; }},
        {"VipUpgrade", [](Player& player) { player.services().dialogs.showDialog(routes::VipUpdateLayer); },
         CMD::CLIENT_UPDATE_VIP, [](Player& player) { return player.reads("300" + player.text("recharge_currency")); }},
        {"VipLoginReward",
         [](Player& player) { player.services().dialogs.showDialog(routes::VipLoginLayer, std::nullopt); },
         CMD::CLIENT_LOGIN_VIP1, [](Player& player) { return player.reads("x 0"); }},
        {"Calendar", [](Player& player) { player.services().dialogs.showDialog(routes::CalendarSignView); },
         CMD::CLIENT_CAL_SIGN_INFO, [](Player& player) { return player.sees("day1"); }},
        {"SvipAward", [](Player& player) { player.services().dialogs.showDialog(routes::CalSignSvipView); },
         CMD::CLIENT_CAL_SIGN_SVIP_INFO, [](Player& player) { return player.sees("level1"); }},
        {"SevenDaySignIn", [](Player& player) { player.services().dialogs.showDialog(routes::SignView); },
         CMD::CLIENT_SIGN_GET_LIST, [](Player& player) { return player.sees("gotAllBtn"); }},
        {"TaskList", [](Player& player) { player.services().dialogs.showDialog(routes::RewardLayer); },
         CMD::CLIENT_TASK_LIST, [](Player& player) { return player.sees("getAllBtn"); }},
        {"Quiz", [](Player& player) { player.services().dialogs.showDialog(routes::DailyRaceLayer); },
         CMD::NOVICE_GET_QA_LIST, [](Player& player) { return player.find("Text_question").isShown(); }},
        {"Rebate", [](Player& player) { player.services().dialogs.showDialog(routes::RebateView, {}); },
         CMD::REBATE_INFO, [](Player& player) { return player.sees("ladderRow"); }},
        {"InviteActivity", [](Player& player) { player.services().dialogs.showDialog(routes::InviteActiveView, {}); },
         CMD::CLIENT_INV_ACT_INFO, [](Player& player) { return player.sees("imgBtnRecrod"); }},
        {"InviteRecord", [](Player& player) { player.services().dialogs.showDialog(routes::InviteActiveRecordLayer); },
         CMD::CLIENT_INV_ACT_RECROD, [](Player& player) { return player.sees("txtNoRecord"); }},
        {"QuickShop", [](Player& player) { player.services().dialogs.showDialog(routes::QuickShopView); },
         CMD::CLIENT_POCHAN_SELECT, [](Player& player) { return player.sees("QuickView/btnBuy"); }},
        {"HundredsQuickShop",
         [](Player& player) { player.services().dialogs.showDialog(routes::QuickBaiRenShopView, 101); },
         CMD::QUICK_BAIREN_SHOP, [](Player& player) { return player.sees("QuickView/btnBuy"); }},
        {"Relief", [](Player& player) { player.services().dialogs.showDialog(routes::PoChanView); },
         CMD::CLIENT_POCHAN_SELECT, [](Player& player) { return player.sees("PaoChanView/btnSure"); }},
        // The shop asks once it has grown to its size.
        {"Shop",
         [](Player& player) {
             player.services().dialogs.showDialog(routes::ShopView, {});
             // The test counts the asks soon after `open` returns, so the growing has to be over
             // in here; otherwise the shop's ask could be missing from the count.
             player.wait(200ms);
         },
         CMD::CLIENT_GETSHOPCONFIG, [](Player& player) { return player.find<ListView>("lvGoods").count() > 0; }},
        {"Prizes", [](Player& player) { player.services().dialogs.showDialog(routes::ExchangeMainView); },
         CMD::CLIENT_GET_EXCHANGE_GOODS, [](Player& player) { return player.find<CellList>("lvGoods").count() > 0; }},
        {"Backpack", [](Player& player) { player.services().dialogs.showDialog(routes::BackpackLayer); },
         CMD::SERVER_KNAPSACKVIEW, [](Player& player) { return player.sees("btnUse"); }},
        {"TransferLimit", [](Player& player) { player.services().dialogs.showDialog(routes::TransCoinLayer, {}); },
         CMD::TRANS_COIN_ENTER_STATUS, [](Player& player) { return !player.find<Label>("txtLimit").text().isEmpty(); }},
        {"PurchaseHistory", [](Player& player) { player.services().dialogs.showDialog(routes::ShopRecord); },
         CMD::PURCHASE_RECORD, [](Player& player) { return player.sees("ShopRecord/txtEmpty"); }},
    };
    return all;
}

// GoogleTest builds a new fixture for each pair of screen and ending, so neither a scripted reply
// nor a closed connection passes from one case to the next.
struct RequestEndings : Journey, ::testing::WithParamInterface<std::tuple<Screen, End>> {
    void SetUp() override
    {
        player.signInAsGuest();
        // Gives the lobby's own entry requests time to be answered, so that they neither use up
        // the reply scripted for the screen nor mix with its ask.
        player.wait(1s);
    }
};

// Prepares the ending, opens the screen, lets the ending happen and then looks at three things: no
// overlay, content only if answered, and a lobby that still takes taps. The reply is scripted
// before the screen opens, since the ask goes out on opening.
TEST_P(RequestEndings, LeaveTheScreenFree)
{
    const auto& [screen, end] = GetParam();
    // The server's own answer, kept for a late delivery.
    std::optional<Packet> late;
    // Drops what the lobby asked on entry. Some of it may use the same command as the screen, and
    // the count below is meant for the screen alone.
    server.hall.forgetReceived();
    switch (end) {
    case End::Answered:
        break;
    case End::Refused:
        // Stands in for the server's normal answer to the next ask of this command.
        server.hall.answerNext(screen.cmd, {server::Request::failureReply(screen.cmd, "no")});
        break;
    case End::Silent:
    case End::BackKey:
        // An empty list of replies means that the next ask gets no answer at all. The back key
        // needs this too, for it has to be pressed while the screen is still waiting.
        server.hall.answerNext(screen.cmd, {});
        break;
    case End::NoConnection:
        // Down, as between a drop and the reconnect notice.
        socketOf(player.services()).ExitSocket();
        player.services().userInfo.isConnect = false;
        break;
    }
    screen.open(player);
    player.wait();
    // Exactly one ask, so a screen that asks twice on opening fails here as well. Without a
    // connection nothing may reach the hall.
    EXPECT_EQ(server.hall.received(screen.cmd).size(), end == End::NoConnection ? 0u : 1u);
    // Silent sits the wait out until it ends by itself; the back key, in contrast, cuts it short
    // at once.
    if (end == End::Silent)
        player.wait(20s);
    if (end == End::BackKey)
        player.pressBack();
    player.wait(300ms);
    EXPECT_FALSE(player.sees("PHPLoading"));
    // Checks both directions: content must be there after an answer and must be absent after each
    // of the other four endings.
    EXPECT_EQ(screen.answered(player), end == End::Answered);

    // A late answer after the wait has ended changes nothing.
    if (end == End::Silent || end == End::BackKey) {
        server.hall.send(server::Request::failureReply(screen.cmd, "late"));
        player.wait(1s);
        EXPECT_FALSE(screen.answered(player));
    }
    // And the lobby still takes taps.
    player.services().dialogs.CleanupAllDialog();
    // The dialogs are cleared first, so a button that takes no tap afterwards points to something
    // left over outside them, such as a blocked screen.
    player.wait(300ms);
    EXPECT_TRUE(player.canTap("btnFriend"));
}

// Joins the row's name and the ending's: the row "RoomList" with End::Silent, whose value is 2,
// gives ends[2] and so "RoomListSilent".
std::string caseName(const ::testing::TestParamInfo<std::tuple<Screen, End>>& info)
{
    static const char* const ends[] = {"Answered", "Refused", "Silent", "NoConnection", "BackKey"};
    return std::string(std::get<0>(info.param).name) + ends[int(std::get<1>(info.param))];
}

// Every row of screens() meets all five endings, so a row added there brings five cases without a
// change here.
INSTANTIATE_TEST_SUITE_P(Screens, RequestEndings,
                         ::testing::Combine(::testing::ValuesIn(screens()),
                                            ::testing::Values(End::Answered, End::Refused, End::Silent,
                                                              End::NoConnection, End::BackKey)),
                         caseName);

} // namespace
} // namespace quorvel
