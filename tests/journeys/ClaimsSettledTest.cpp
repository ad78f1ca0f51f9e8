// Every control that claims a reward or spends something, through each way its request can end: answered, refused,
// never reaching the server, held by the server past the time-out and carried out late, cut while held, and the back
// key while it waits. After any of them the player may tap until the screen says it is done, and the server's own
// account says it was paid once (none for a refusal): a claim whose answer never came is asked after before it can go
// again. A new claim adds its row to `claims`.
#include "driver/Player.h"
#include "features/shop/PoChanView.h"
#include "routes/Engagement.h"
#include "routes/Horn.h"
#include "routes/Shop.h"
#include "routes/Vip.h"
#include "server/Membership.h"
#include "server/Props.h"
#include "server/Request.h"
#include "server/Room.h"
#include "server/Server.h"
#include "server/Shop.h"
#include "wire/Commands.h"

namespace quorvel {
namespace {

struct Claim {
    const char* name;
    // Readies the claim on the server, once signed in.
    std::function<void(Journey&)> ready;
    // Opens the screen from the signed-in lobby; `dialog` is its layout.
    std::function<void(Player&)> open;
    const char* dialog;
    // Taps what claims.
    std::function<void(Player&)> claim;
    Command cmd;
    // What the server's account holds of what the claim moves, and how much one claim moves it.
    std::function<qint64(Journey&)> held;
    qint64 once;
    // The screen, open, says the claim is done.
    std::function<bool(Player&)> done;
    // A claim that raises the overlay takes the back key; any other leaves with its dialog.
    bool overlay = false;
    // How long the claim waits for its answer.
    Millis patience = UiMgr::requestTimeOut;
};

enum class End { Answered, Refused, NeverReached, Late, Cut, BackKey };

// A control that the screen holds, or has not shown yet, takes no tap.
void tapIfItCan(Player& player, const QString& control)
{
    if (player.canTap(control))
        player.tap(control);
}

qint64 money(Journey& journey)
{
    return journey.player.account().money();
}

// A newcomer bound to an inviter who has played his games: his reward waits.
void bindNewcomer(Journey& journey)
{
    const server::Player& inviter = journey.server.accounts.open("inviter", 0);
    journey.player.account().extras["invite"] = QJsonObject{{"fromid", qint64(inviter.uid)}, {"handsSinceBinding", 10}};
}

// The newcomer's reward, shown.
bool showsNewcomerReward(Player& player)
{
    return player.sees("JiangView") &&
           player.reads(player.services().formats.getStringGold(20'000) + player.text("invite_active_coin"));
}

// The invite activity through the lobby's More panel, once what covers the lobby has gone; the reward it leads to
// stays in sight.
void openInvitation(Player& player)
{
    if (showsNewcomerReward(player))
        return;
    player.services().dialogs.CloseAllDialog();
    while (player.canTap("JiangView/Button_close"))
        player.tap("JiangView/Button_close");
    player.wait(300ms);
    // The panel stays open after the activity has closed.
    if (!player.canTap("btnInviteActive"))
        player.tap("btnMore");
    player.tap("btnInviteActive");
}

// The loudspeakers, the first of the shop's props.
Node firstProp(Player& player)
{
    const auto all = player.allInSight("btnBuy");
    return all.empty() ? Node() : all.back();
}

const std::vector<Claim>& claims()
{
    static const std::vector<Claim> all = {
        {"SevenDaySignIn", [](Journey&) {},
         [](Player& player) { player.services().dialogs.showDialog(routes::SignView); }, "sign",
         [](Player& player) { tapIfItCan(player, "gotAllBtn"); }, CMD::CLIENT_SIGN_GET_JIANG, money, 1'000,
         [](Player& player) { return player.sees("PrizeNode1/prizeBtn/circle") && !player.canTap("gotAllBtn"); }},
        {"Calendar", [](Journey&) {},
         [](Player& player) { player.services().dialogs.showDialog(routes::CalendarSignView); }, "CalSignLayer",
         [](Player& player) { tapIfItCan(player, "day1"); }, CMD::CLIENT_CAL_SIGN_CUR_DAY, money, 2'500,
         [](Player& player) { return player.sees("day1") && !player.canTap("day1"); }, true},
        {"VipLoginReward",
         [](Journey& journey) {
             server::grantVip(journey.player.account(), 1, 30, journey.clock.wallTime());
             journey.player.services().userInfo.vip = {.level = 1, .valid = 1};
         },
         [](Player& player) { player.services().dialogs.showDialog(routes::VipLoginLayer, std::nullopt); },
         "VipLoginLayer", [](Player& player) { tapIfItCan(player, "btnOk"); }, CMD::CLIENT_LOGIN_REWARD_VIP, money,
         20'000, [](Player& player) { return player.reads("x 0"); }},
        // Five hands of three-card finish the day's first task.
        {"TaskList",
         [](Journey& journey) {
             const server::Room room{.gameId = GameID::ZJH, .subGameId = 1, .level = 1};
             for (int hand = 0; hand < 5; ++hand)
                 journey.server.handSettled.notify(journey.player.account(), room, {.net = 0});
         },
         [](Player& player) { player.services().dialogs.showDialog(routes::RewardLayer); }, "Reward",
         [](Player& player) { tapIfItCan(player, "getAllBtn"); }, CMD::CLIENT_GET_TASK_MORE, money, 3'000,
         [](Player& player) { return player.sees("getAllBtn") && !player.canTap("getAllBtn"); }},
        // Spent, the line closes its composer; what is done is the horn the server took.
        {"Loudspeaker", [](Journey&) {},
         [](Player& player) { player.services().dialogs.showDialog(routes::LabaLayer); }, "LabaLayer",
         [](Player& player) {
             if (player.find<EditBox>("txtInput").text().isEmpty())
                 player.type("txtInput", "anyone at the tables?");
             tapIfItCan(player, "btnSend");
         },
         CMD::CLIENT_LABA_GAME,
         [](Journey& journey) { return -qint64(server::propCount(journey.player.account(), server::prop::horn)); }, 1,
         [](Player& player) { return player.reads(player.text("laba_remain", "4")); }},
        // Binding again finds him bound, and the reward is claimed.
        {"NewcomerRewardOnBinding", bindNewcomer,
         [](Player& player) { player.services().dialogs.showDialog(routes::InviteActBindIdTipsLayer, {}); },
         "InviteActiveBindIdTips",
         [](Player& player) {
             if (player.find<Label>("txtIdShown").text().isEmpty()) {
                 player.type("editId", "12345678");
                 player.pressKey(Qt::Key_Return);
             }
             tapIfItCan(player, "btnOk");
         },
         CMD::CLIENT_INV_ACT_BIND_ID_REWARD, money, 20'000, showsNewcomerReward, true},
        // The lobby asks for it when the activity closes.
        {"NewcomerRewardOfTheLobby", bindNewcomer, openInvitation, "InviteActiveLayer",
         [](Player& player) { tapIfItCan(player, "InviteActiveLayer/btnClose"); }, CMD::CLIENT_INV_ACT_BIND_ID_REWARD,
         money, 20'000, showsNewcomerReward},
        {"PropWithChips", [](Journey&) {},
         [](Player& player) { player.services().dialogs.showDialog(routes::ShopView, {.Goldtype = "2"}); }, "ShopLayer",
         [](Player& player) {
             if (const Node buy = firstProp(player); player.canTap(buy))
                 player.tap(buy);
             player.wait(300ms);
             tapIfItCan(player, "TipsDialogS/btn21");
         },
         CMD::SHOP_PURCHASE_TOOL,
         [](Journey& journey) { return qint64(server::propCount(journey.player.account(), server::prop::horn)); }, 5,
         [](Player& player) { return player.reads(player.text("shop_prop_bought", "Loudspeaker x5")); }, true},
        {"BankruptcyRelief", [](Journey& journey) { journey.server.accounts.setMoney(journey.player.account(), 100); },
         [](Player& player) { player.services().dialogs.showDialog(routes::PoChanView, std::nullopt); }, "PaoChanView",
         [](Player& player) { tapIfItCan(player, "PaoChanView/btnSure"); }, CMD::CLIENT_POCHAN_REWARD, money,
         server::Shop::reliefChips,
         [](Player& player) {
             return player.reads(
                 player.text("system_presented", "0", "1", QString::number(server::Shop::reliefsPerDay)));
         },
         false, PoChanView::grantPatience},
    };
    return all;
}

struct ClaimsSettled : Journey, ::testing::WithParamInterface<std::tuple<Claim, End>> {
    void SetUp() override
    {
        player.signInAsGuest();
        player.wait(1s);
    }
    size_t sent(Command cmd) const { return server.hall.received(cmd).size(); }
    void reopen(const Claim& claim)
    {
        if (player.sees(claim.dialog))
            return;
        claim.open(player);
        player.wait(1s);
    }
};

TEST_P(ClaimsSettled, PayOnceWhateverTheEnding)
{
    const auto& [claim, end] = GetParam();
    claim.ready(*this);
    claim.open(player);
    player.wait(1s);
    ASSERT_TRUE(player.sees(claim.dialog));
    ASSERT_FALSE(claim.done(player));
    const qint64 before = claim.held(*this);
    server.hall.forgetReceived();

    // The server holds the first claim until told what to do with it.
    Callback held;
    const bool holds = end == End::Late || end == End::Cut || end == End::BackKey;
    if (holds)
        server.hall.aroundEach = [&, cmd = claim.cmd](server::Player&, const Packet& packet, const Callback& handle) {
            if (packet.cmd() == cmd && !held)
                held = handle;
            else
                handle();
        };
    if (end == End::Refused)
        server.hall.answerNext(claim.cmd, {server::Request::failureReply(claim.cmd, "no")});
    if (end == End::NeverReached)
        server.hall.answerNext(claim.cmd, {});
    claim.claim(player);
    player.wait(1s);
    EXPECT_EQ(sent(claim.cmd), 1u);

    if (end == End::BackKey) {
        player.pressBack();
        player.wait(300ms);
    } else if (end != End::Answered && end != End::Refused) {
        player.wait(claim.patience);
    }
    if (holds) {
        ASSERT_TRUE(held);
        // Whatever the player taps while the server holds it, nothing more goes.
        reopen(claim);
        if (!claim.done(player))
            claim.claim(player);
        player.wait(1s);
        EXPECT_EQ(sent(claim.cmd), 1u);
        server.hall.aroundEach = {};
        if (end == End::Cut) {
            server.hall.dropConnections();
            player.wait(100ms);
        }
        held();
        if (end == End::Cut) {
            ASSERT_TRUE(player.waitUntil([&] { return player.services().userInfo.isConnect; }, 60s));
        }
        player.wait(1s);
    }
    EXPECT_FALSE(player.sees("PHPLoading"));

    // Tapped until the screen says it is done: the first tap after an unknown ending asks, and only one that is
    // known not to have gone is sent again.
    // A screen may say so for a moment only (a notice): it counts once seen.
    if (end != End::Refused) {
        bool told = false;
        for (int tap = 0; tap < 3 && !told; ++tap) {
            reopen(claim);
            if ((told = claim.done(player)))
                break;
            claim.claim(player);
            told = player.waitUntil([&] { return claim.done(player); }, 3s);
        }
        if (!told) {
            reopen(claim);
            told = claim.done(player);
        }
        EXPECT_TRUE(told);
    }
    const bool reachedOnce = end == End::Answered || end == End::Late || end == End::BackKey;
    EXPECT_EQ(sent(claim.cmd), end == End::Refused || reachedOnce ? 1u : 2u);
    EXPECT_EQ(claim.held(*this) - before, end == End::Refused ? 0 : claim.once);
}

std::string caseName(const ::testing::TestParamInfo<std::tuple<Claim, End>>& info)
{
    static const char* const ends[] = {"Answered", "Refused", "NeverReached", "Late", "Cut", "BackKey"};
    return std::string(std::get<0>(info.param).name) + ends[int(std::get<1>(info.param))];
}

INSTANTIATE_TEST_SUITE_P(Claims, ClaimsSettled,
                         ::testing::Combine(::testing::ValuesIn(claims()),
                                            ::testing::Values(End::Answered, End::Refused, End::NeverReached, End::Late,
                                                              End::Cut, End::BackKey)),
                         caseName);

} // namespace
} // namespace quorvel
