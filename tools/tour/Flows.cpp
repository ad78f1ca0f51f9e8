/*
 * Plays scripted tours of the client and has a picture taken at each named moment. A flow brings
 * up a fresh client at the login, in the lobby or at a table, which FlowRun keeps as its current
 * player. It then taps its way on and calls take, which waits for a condition, shoots, and records
 * the moment as taken or missed. A tap that finds nothing is no failure by itself; it tends to
 * show as a missed moment further on. The table at the end ties each flow to the moments it may
 * take.
 */
#include "Flows.h"

#include "features/tutorial/GuideScene.h"
#include "harness/TestClient.h"
#include "routes/Backpack.h"
#include "routes/Engagement.h"
#include "routes/Friends.h"
#include "routes/Profile.h"
#include "routes/Rebate.h"
#include "routes/Scenes.h"
#include "routes/Settings.h"
#include "routes/Share.h"
#include "routes/Shop.h"
#include "routes/Transfer.h"
#include "routes/Vip.h"
#include "server/Exchange.h"
#include "server/Shop.h"
#include "services/Services.h"
#include "stage/Inspection.h"
#include "table/PlayerBase.h"
#include "wire/Commands.h"
#include "wire/DzpkCommands.h"
#include "wire/PayTypes.h"
#include "wire/ZjhCommands.h"

namespace quorvel {

// Starts no client: atLogin, inLobby or atTable has to come before the members that use m_player.
FlowRun::FlowRun(server::Server& server, QString district, QStringList listed, Hooks hooks)
    : server(server), district(std::move(district)), m_listed(std::move(listed)), m_hooks(std::move(hooks))
{}

Player& FlowRun::atLogin()
{
    // The desk was built on the previous client's clock and network, and the waiting answers came
    // from that desk, so both go before the next client starts. Unlike inLobby, this makes no new
    // desk.
    m_desk.reset();
    m_asked.clear();
    m_player = &m_hooks.restart();
    m_player->startAtLogin(district);
    return *m_player;
}

void FlowRun::closeOffers()
{
    Services& services = m_player->services();
    // Looks again after each close, to catch dialogs that come up once another has gone. Six
    // rounds bound the waiting to 3 s; a dialog that keeps returning may still be open afterwards,
    // and that is not reported.
    for (int step = 0; step < 6 && services.dialogs.getDialogCount() > 0; ++step) {
        services.dialogs.CloseAllDialog();
        m_player->wait(500ms);
    }
}

// Signs in, clears the dialogs that greet a guest, and then sets up the store. Flows that start
// here can tap the lobby's buttons without a dialog in front of them.
Player& FlowRun::inLobby()
{
    m_desk.reset();
    m_asked.clear();
    m_player = &m_hooks.restart();
    m_player->signInAsGuest(district);
    m_player->wait(1s);
    closeOffers();
    // The desk's questions are not answered here. Each leaves its callback in m_asked until
    // answerStore is called, so a flow can picture the store while it waits. The lambda holds this
    // object, which also owns the desk.
    m_desk = std::make_unique<PayDesk>(
        m_player->stage.clock(), m_player->device.http, server.web.base(), server.module<server::Shop>().storeKey(),
        [this](const PayQuestion&, std::function<void(PayAnswer)> done) { m_asked.push_back(std::move(done)); });
    m_desk->offerOn(m_player->device.phone);
    return *m_player;
}

Player& FlowRun::atTable(const QString& game)
{
    Player& at = inLobby();
    // A name not compared here falls to the last pair, ZJH with 1. That is how "zjh" gets its
    // table, and a misspelt name would get the same one.
    const auto [gameId, subGameId] = game == "dzpk"           ? std::pair{GameID::DZPK, 1}
                                     : game == "hundreds"     ? std::pair{GameID::Hundred, 1}
                                     : game == "zjh-exchange" ? std::pair{GameID::ZJH, 2}
                                     : game == "zjh-wild"     ? std::pair{GameID::ZJH, 3}
                                                              : std::pair{GameID::ZJH, 1};
    // This marks the test as failed but does not stop the flow: the player is returned all the
    // same.
    if (!at.enterTable(gameId, subGameId, 1))
        ADD_FAILURE() << "no " << qPrintable(game) << " table opened";
    at.wait(2s);
    return at;
}

// Returns whether the moment was pictured, so that a flow can stop when its later steps depend on
// it. A name outside m_listed is a test failure and is reported without waiting. A condition that
// is not met in time is no failure here; it goes into m_missed.
bool FlowRun::take(const QString& moment, const std::function<bool()>& shows, Millis patience)
{
    if (!m_listed.contains(moment)) {
        ADD_FAILURE() << qPrintable(moment) << " is taken, but is not among its flow's moments";
        return false;
    }
    if (!m_player->waitUntil(shows, patience)) {
        // What was there in its place, for the report.
        QStringList open;
        // Keeps the last part of each route whose dialog is on screen, leaving out those that are
        // closed or hidden. A route "a.b.ShopRecord" would be entered as "ShopRecord".
        for (const QString& path : m_player->services().dialogs.boundPaths()) {
            if (const auto dialog = m_player->services().dialogs.getDialog(path); dialog && Node(*dialog).isShown())
                open.append(path.section(u'.', -1));
        }
        m_missed[moment] = open.isEmpty() ? "no dialog" : open.join(", ");
        return false;
    }
    // What has just opened has grown to its size.
    m_player->wait(400ms);
    m_hooks.shoot(moment);
    m_taken.insert(moment);
    return true;
}

bool FlowRun::take(const QString& moment, const QString& path, Millis patience)
{
    // The path is looked up afresh at each check, so a node that is built during the wait is
    // found.
    return take(
        moment, [this, path] { return m_player->sees(path); }, patience);
}

bool FlowRun::tap(const QString& path)
{
    return tap(m_player->find(path));
}

bool FlowRun::tap(const Node& node)
{
    // A node that cannot be tapped gives false without a failure or a record. Flows use the result
    // where the next step makes sense only after the tap, and ignore it elsewhere.
    if (!m_player->canTap(node))
        return false;
    m_player->tap(node);
    m_player->wait(300ms);
    return true;
}

void FlowRun::answerStore(PayAnswer answer)
{
    if (m_asked.empty())
        return;
    // Answers the oldest question. The callback is copied because erase destroys the stored one,
    // and it is removed before the call, so a question raised by the answer joins a queue that no
    // longer holds this one.
    const auto done = m_asked.front();
    m_asked.erase(m_asked.begin());
    done(answer);
    m_player->wait(1s);
}

void FlowRun::buy(const Goods& goods)
{
    // Orders straight from the order service, with no shop dialog open. The second that follows
    // leaves time for the store's question; if none has come, answerStore returns at once and
    // nothing is approved. Offers that the purchase brings up are closed, so purchases can follow
    // one another.
    if (!m_player->services().orders.buy(
            {.goods = goods, .paytype = paytype::google, .always = [](const PayResult&) {}}))
        ADD_FAILURE() << "the order of " << qPrintable(goods.gid) << " did not go";
    m_player->wait(1s);
    answerStore(PayAnswer::Approve);
    closeOffers();
}

namespace {

bool isOpen(const Player& player, const DialogPath& path)
{
    // A dialog can exist and still be hidden, so both are checked.
    const auto dialog = player.services().dialogs.getDialog(path);
    return dialog && Node(*dialog).isShown();
}

// The first row of a list, or none while it has no rows.
Node firstRow(const Player& player, const QString& list)
{
    const auto rows = player.find<ListView>(list).rows();
    return rows.empty() ? Node() : rows.front();
}

// Somebody the local server plays for, who is always there.
const server::Player& aBot(const FlowRun& run)
{
    // The server needs at least one bot, as front must not be called on an empty list.
    return *run.server.accounts.bots().front();
}

// The lowest of the buttons of that name, as the first row's is in a list that grows downwards.
Node firstOf(const Player& player, const QString& path)
{
    std::vector<Node> all = player.allInSight(path);
    // Greatest top edge first, then smallest left edge: a button at top 600, left 40 comes before
    // one at top 600, left 200, and both come before one at top 300.
    std::ranges::sort(all, [](const Node& a, const Node& b) {
        const Rect first = a.boundsInScene();
        const Rect second = b.boundsInScene();
        return std::pair(-first.top(), first.left()) < std::pair(-second.top(), second.left());
    });
    return all.empty() ? Node() : all.front();
}

// In Thailand the shop is entered through its payment channels, so SMS and card are walked first;
// both ways then join at the props. If the first moment is missed, the flow ends, because the tabs
// tapped later belong to the same shop.
void shop(FlowRun& run)
{
    Player& player = run.inLobby();
    player.tap("btnPnlShop");
    if (run.isThai()) {
        if (!run.take("shop-channels", "pnlThird"))
            return;
        run.tap("btnSms");
        run.take("shop-sms", "btnAis");
        run.tap("btn12Call");
        run.take("shop-card", "pnlCard");
    } else if (!run.take("shop-coins", [&] { return player.find<ListView>("lvGoods").count() > 0; })) {
        return;
    }
    run.tap("btnTool");
    // The coins are listed in an lvGoods too, so rows alone would not tell the props from them;
    // pnlGoods has to be in sight as well.
    run.take("shop-props", [&] { return player.sees("pnlGoods") && player.find<ListView>("lvGoods").count() > 0; });
    run.tap("btnVip");
    run.take("shop-vip", "pnlVip");
    run.tap("btnRecord");
    run.take("shop-history", [&] { return isOpen(player, routes::ShopRecord); });
}

// The first chips of the store's goods, bought through the desktop's store, which the tour answers.
void purchase(FlowRun& run)
{
    Player& player = run.inLobby();
    // Read before anything is bought, since the last moment is recognised by a balance that
    // differs from this one.
    const Chips before = player.account().money();
    player.tap("btnPnlShop");
    // A buy button does not count as ready while the loading layer is still showing.
    const auto listed = [&] { return bool(firstOf(player, "btnBuy")) && !player.sees("PHPLoading"); };
    // This wait is not a moment, so giving up here leaves no entry in m_missed.
    if (!player.waitUntil(listed, 5s))
        return;
    if (run.isThai()) {
        // The carriers come first there: the store is one channel among the others.
        Node store;
        // Takes the first channel whose texts in sight mention Google; later matches are passed
        // over.
        for (const Node& entry : player.find<ListView>("lvChannels").rows()) {
            if (!store && textsInSight(entry).join(u' ').contains("Google"))
                store = entry;
        }
        if (!run.tap(store) || !run.take("purchase-channel", listed))
            return;
    }
    run.tap(firstOf(player, "btnBuy"));
    // Pictured while the question is still open, so the answer has to come after it.
    if (!run.take("purchase-store", [&] { return run.storeIsAsking(); }))
        return;
    run.answerStore(PayAnswer::Approve);
    run.take("purchase-done", [&] { return !player.sees("PHPLoading") && player.account().money() != before; });
}

void offers(FlowRun& run)
{
    // One lobby button leads to both moments: first the offer for a first purchase and, once that
    // is paid for and closed, the daily one. The second moment therefore depends on the approved
    // payment.
    Player& player = run.inLobby();
    run.tap("bgTop/btnPnlSpecialActivity");
    if (!run.take("offer-first-purchase", "firstPay/btnBuy"))
        return;
    run.tap("firstPay/btnBuy");
    run.tap("TipsDialogS/btn22");
    run.answerStore(PayAnswer::Approve);
    run.tap("firstPay/btnClose");
    player.wait(1s);
    run.tap("bgTop/btnPnlSpecialActivity");
    run.take("offer-daily", "DailySpecials/btnBuy");
}

// A player gone broke at a three-card or hold'em table is offered chips, and then the relief.
void relief(FlowRun& run, const QString& game, Command bankrupt)
{
    // The name does two jobs: it picks the table in atTable and begins each moment's name, so
    // "zjh-wild" gives "zjh-wild-quick-buy". A further game needs a pair there and its moments
    // listed in flows().
    Player& player = run.atTable(game);
    // The balance on the server is lowered before the bankrupt command goes out, so the two agree
    // when the client hears of it.
    run.server.accounts.setMoney(player.account(), 100);
    player.account().send(bankrupt);
    if (!run.take(game + "-quick-buy", "QuickView/btnBuy"))
        return;
    // The relief is offered after the quick buy has been closed without buying.
    run.tap("QuickView/btnClose");
    if (!run.take(game + "-relief", "PaoChanView/btnSure"))
        return;
    run.tap("PaoChanView/btnSure");
    run.take(game + "-relief-granted", [&] { return !player.sees("PaoChanView"); });
}

void hundredsQuickBuy(FlowRun& run)
{
    // No bankrupt command is sent here, unlike in relief: the refusal alone has to bring up the
    // quick buy, and no second offer is expected.
    Player& player = run.atTable("hundreds");
    run.server.accounts.setMoney(player.account(), 100);
    // The table's refusal of a bet that the chips do not cover.
    player.account().refuse(GameID::Hundred, 110);
    run.take("hundreds-quick-buy", "QuickView/btnBuy");
}

void vip(FlowRun& run)
{
    Player& player = run.inLobby();
    // A silver membership and enough topped up for the SVIP ladder, bought as a player buys them.
    run.buy({.gid = "3002", .gtype = "1"});
    run.buy({.gid = "204"});
    run.buy({.gid = "203"});
    run.buy({.gid = "202"});
    // As the VIP badge asks.
    Waiting(player.services(), player.services().stage.runningScene())
        .tell(CMD::CLIENT_INFO_VIP, Query("user.vipInfo"));
    // The button for the upgrade is looked for in this dialog, so the flow ends without it.
    if (!run.take("vip-renewal", "VipRenewLayer"))
        return;
    run.tap("btnUpgrade");
    run.take("vip-upgrade", "VipUpdateLayer");
    player.pressBack();
    player.wait(500ms);
    // Opened by its route and not by a tap, so this moment can still be taken when the upgrade was
    // missed.
    player.services().dialogs.showDialog(routes::VipLoginLayer, std::nullopt);
    run.take("vip-login-reward", "VipLoginLayer");
}

void svip(FlowRun& run)
{
    Player& player = run.inLobby();
    // The same three goods as in the vip flow, without the membership. Each purchase is finished,
    // and its offers closed, before the next begins.
    run.buy({.gid = "204"});
    run.buy({.gid = "203"});
    run.buy({.gid = "202"});
    run.tap("bgTop/btnPnlSVip");
    // Waits for the cards and not just for the dialog, so the picture does not show an empty list.
    if (!run.take("svip", [&] { return player.find<ListView>("lvCards").count() > 0; }))
        return;
    run.tap("btnRules");
    run.take("svip-rules", "TipsDialogL");
}

void transfer(FlowRun& run)
{
    Player& player = run.inLobby();
    // The transfer's SVIP level.
    run.buy({.gid = "202"});
    // Bots take no chips.
    const server::Player& taker = run.server.accounts.open("tour-taker", 0);
    // The dialog is handed the balance that the client holds at this moment, so the purchase has
    // to be over before it opens.
    player.services().dialogs.showDialog(routes::TransCoinLayer, {.gold = player.services().userInfo.money});
    if (!player.waitFor("TransCoinLayer", 2s))
        return;
    player.type("txtId", QString::number(taker.uid));
    player.type("txtNum", "5000");
    player.wait(500ms);
    // The flow types the id and the amount but not the name. A name in txtName shows that the id
    // has been looked up, and the form is pictured with it.
    run.take("transfer-form", [&] { return !player.textOf("txtName").isEmpty(); });
    run.tap("btnOk");
    // An emptied id field is taken as the sign that the transfer went through.
    run.take("transfer-sent", [&] { return player.find<EditBox>("txtId").text().isEmpty(); });
    run.tap("btnTabRecord");
    run.take("transfer-history", [&] { return player.find<CellList>("lvRecord").cells().size() > 0; });
}

void exchange(FlowRun& run)
{
    Player& player = run.inLobby();
    server::addPoints(player.account(), 100'000, "Tour", player.stage.clock().wallTime());
    // The points were added to the server's account after the sign-in, so the client's own figure
    // is set to match before the prizes are opened.
    player.services().userInfo.score = player.account().score;
    player.tap("btnExchange");
    if (!run.take("exchange-prizes", [&] { return bool(firstOf(player, "btnExchange")); }))
        return;
    run.tap(firstOf(player, "btnExchange"));
    if (run.take("exchange-confirm", "TipsDialogS")) {
        run.tap("TipsDialogS/btn1");
        // If the account held no points before the 100'000, a prize for 2'000 leaves 98'000 and
        // the moment is met. Points held earlier would have to be spent as well before the score
        // falls below the mark.
        run.take("exchange-done", [&] { return player.account().score < 100'000 && !player.sees("PHPLoading"); });
        run.tap("TipsDialogS/btn1");
    }
    run.tap("btnRecord");
    run.take("exchange-records", [&] { return isOpen(player, routes::ExchangeRecordView); });
    player.pressBack();
    player.wait(500ms);
    // A prize sent by post asks where to.
    run.tap("btnTabCash");
    // The address form is expected only when a prize could be tapped and its question confirmed;
    // otherwise the moment is not tried and leaves no record.
    if (run.tap(firstOf(player, "btnExchange")) && run.tap("TipsDialogS/btn1"))
        run.take("exchange-contact", "exchangeAddress");
}

// Reaches the backpack through the player's own profile. Using a thing can end in two ways, and
// either one counts as the last moment: BackpackLayer is no longer shown, or LabaLayer has come
// up.
void backpack(FlowRun& run)
{
    Player& player = run.inLobby();
    run.tap("bgTop/headBg");
    if (!player.waitFor("UserInfoMy", 3s))
        return;
    run.tap("btnBackpack");
    if (!run.take("backpack", "BackpackLayer"))
        return;
    // The first thing kept, used.
    if (run.tap(firstOf(player, "btnUse")))
        run.take("backpack-use", [&] { return !player.find("BackpackLayer").isShown() || player.sees("LabaLayer"); });
}

void friends(FlowRun& run)
{
    Player& player = run.inLobby();
    player.services().userInfo.friendAddCost = 1000;
    run.tap("btnFriend");
    if (!player.waitFor("FriendView", 3s))
        return;
    run.tap("imgBtnSwitchRight");
    run.tap("Panel_gamed");
    run.take("friends-recent", "ScrollView_haoyou");
    run.tap("Panel_mosheng");
    run.take("friends-recommended", "ScrollView_haoyou");

    // A bot found by its id and asked; it answers after a while, and then it is a friend to chat with.
    const server::Player& bot = aBot(run);
    player.type("TextField_search", QString::number(bot.uid));
    // The return key starts the search for the typed id. The button tapped next belongs to the
    // result, so without a result the flow ends.
    player.pressKey(Qt::Key_Return);
    player.wait(500ms);
    if (!run.tap("Button_talk"))
        return;
    run.tap("TipsDialogS/btn21");
    // Compared with the client's own text for this key, so it holds in whatever language the
    // client runs.
    run.take("friends-asked", [&] { return player.reads(player.text("Friend_tip_10")); });
    player.wait(8s);
    run.tap("imgBtnSwitchLeft");
    // Other lists on this dialog have a Button_talk too. The longer path makes sure that it is the
    // one among the friends, where the bot appears once it has accepted.
    if (!run.take("friends-list", "ScrollView_friend/Button_talk") || !run.tap("ScrollView_friend/Button_talk"))
        return;
    if (!player.waitFor("FriendTalk", 2s))
        return;
    player.type("TextField_send", run.isThai() ? "สวัสดีครับ เล่นกันไหม" : "Hello, a hand of three-card?");
    run.tap("Button_send");
    player.wait(8s);
    // Two rows are the player's own line and the bot's reply, for which the 8 s before were left.
    run.take("friends-chat", [&] { return player.find<ListView>("ListView_talk").count() >= 2; });
}

void mail(FlowRun& run)
{
    Player& player = run.inLobby();
    run.tap("btnMail");
    // Rows arrive after the dialog has opened, so the inbox is pictured once there is at least
    // one.
    if (!run.take("mail-inbox", [&] { return player.find<CellList>("ListView_mail").cells().size() > 0; }))
        return;
    // The first row with a gift.
    Node gift;
    for (const Node& row : player.find<CellList>("ListView_mail").cells()) {
        if (!gift && row.find("Image_gift").isVisible())
            gift = row;
    }
    // The claim takes two dialogs, the question and then the reward. The steps nest so that the
    // button of the first is tapped only after it has been pictured.
    if (run.tap(gift) && run.take("mail-claim", "TipsDialogS")) {
        run.tap("TipsDialogS/btn1");
        run.take("mail-claimed", [&] { return isOpen(player, routes::ToolReward); });
        // The reward has to go before the switch to the notices can be tapped.
        player.pressBack();
        player.wait(500ms);
    }
    run.tap("imgBtnSwitchRight");
    run.take("mail-notices", [&] { return player.find<CellList>("ListView_notice").cells().size() > 0; });
}

// The lists differ in two ways, profit or wealth and world or friends. The walk changes one at a
// time, so three taps cover the four pairs: profit in the world, profit among friends, wealth
// among friends, wealth in the world.
void ranks(FlowRun& run)
{
    Player& player = run.inLobby();
    run.tap("btnMore");
    run.tap("btnRank");
    // Asks only for a list that is not empty, whichever of the four is showing.
    const auto rows = [&] { return player.find<CellList>("lvRank").cells().size() > 0; };
    if (!run.take("rank-profit", rows))
        return;
    run.tap("tabFriend");
    run.take("rank-profit-friends", rows);
    run.tap("btnWealth");
    run.take("rank-wealth-friends", rows);
    run.tap("tabWorld");
    run.take("rank-wealth", rows);
    run.tap("btnShare");
    run.take("share-rank", [&] { return isOpen(player, routes::ShareRankLayer); });
    player.pressBack();
    player.wait(500ms);
    run.tap("btnHelp");
    run.take("rank-rules", [&] { return isOpen(player, routes::RankHelp); });
}

// The figures are made up and handed straight to the dialogs, so no hand has to be won first. The
// type 1 prompt carries a streak, type 2 a hand, and type 3 both; the last is opened without a
// prompt before it.
void shares(FlowRun& run)
{
    Player& player = run.inLobby();
    Services& services = player.services();
    const std::vector<Card> aces{Card::of(0, 1), Card::of(1, 1), Card::of(3, 1)};
    // Run between the parts, so that a dialog left from one cannot meet the next one's condition
    // or stand in front of its buttons.
    const auto close = [&] {
        services.dialogs.CloseAllDialog();
        player.wait(500ms);
    };
    services.dialogs.showDialog(routes::GameShareLayer, {.sharetype = 1, .xrowwintime = 5, .xrowwin = 1'250'000});
    // Pictured once its figures have come up over the animation.
    if (run.take("share-prompt-streak", "pnlStreak/imgStreak")) {
        run.tap("btnSend");
        run.take("share-streak", [&] { return isOpen(player, routes::ShareWinLayer); });
    }
    close();
    services.dialogs.showDialog(
        routes::GameShareLayer,
        {.sharetype = 2, .cardtype = 11, .cardlist = aces, .winmoney = 2'400'000, .beatnum = 4});
    if (run.take("share-prompt-hand", "pnlType")) {
        run.tap("btnConfirm");
        run.take("share-hand", [&] { return isOpen(player, routes::ShareCardTypeLayer); });
    }
    close();
    services.dialogs.showDialog(routes::ShareWinAndCTLayer,
                                {.sharetype = 3,
                                 .xrowwintime = 3,
                                 .xrowwin = 900'000,
                                 .cardtype = 3,
                                 .cardlist = {Card::of(2, 9), Card::of(2, 10), Card::of(2, 11)},
                                 .winmoney = 640'000});
    run.take("share-streak-and-hand", [&] { return isOpen(player, routes::ShareWinAndCTLayer); });
    close();
    run.tap("bgTop/headBg");
    if (player.waitFor("UserInfoMy", 3s) && run.tap("btnShare"))
        run.take("share-profile", [&] { return isOpen(player, routes::ShareUserInfo); });
}

void profiles(FlowRun& run)
{
    Player& player = run.inLobby();
    run.tap("bgTop/headBg");
    if (run.take("profile-own", "UserInfoMy")) {
        run.tap("btnRename");
        run.take("profile-rename", "btnNameOk");
        // The new name is given up, so the player keeps his own, and the head can be tapped again.
        run.tap("btnNameCancel");
        run.tap("btnHead");
        run.take("profile-head", [&] { return isOpen(player, routes::UserInfoPhoto); });
    }
    player.services().dialogs.CloseAllDialog();
    player.wait(500ms);
    // Opened by uid. For somebody else's uid the dialog is UserInfoOther, not the UserInfoMy
    // pictured before.
    player.services().functions.openUserInfoUi(aBot(run).uid);
    run.take("profile-other", "UserInfoOther");
}

void tableProfiles(FlowRun& run)
{
    Player& player = run.atTable("zjh");
    // Finds the head of the first taken seat that is the player's own, or, with false, somebody
    // else's. A seat with no uid is passed over, and the result is an empty node when nobody fits.
    // It is called afresh for each use, as people sit down and leave meanwhile.
    const auto headOf = [&](bool own) {
        for (int view = 0; view < 5; ++view) {
            const Node seat = player.find(QString("seat_%1").arg(view));
            const auto* base = seat ? dynamic_cast<PlayerBase*>(seat.view()) : nullptr;
            // The last comparison serves both cases: with `own` false, a uid of 7 at a table where
            // the player is 5 gives false == false, and that head is taken.
            if (base && base->uid() && (base->uid() == player.services().userInfo.uid) == own)
                return base->head();
        }
        return Node();
    };
    if (run.tap(headOf(false)))
        run.take("profile-table-other", "UserInfoGame");
    player.pressBack();
    player.wait(500ms);
    // At a full table the player stands until a seat comes free.
    for (const char* offer : {"Panel_zhanqi/Button_zhuoxia", "Panel_zhanqi/Button_autosit"})
        run.tap(offer);
    (void)player.waitUntil([&] { return bool(headOf(true)); }, 70s);
    // The wait before this may have run out with no seat found. The tap then has no head to go to,
    // and the moment is not tried.
    if (run.tap(headOf(true)))
        run.take("profile-table-own", "UserInfoGame");
}

// Help and the questions open over the settings. Each is closed again before the next button of
// the settings is tapped, or it would stand in the way; the legal text comes last and is left
// open.
void settings(FlowRun& run)
{
    Player& player = run.inLobby();
    run.tap("btnMore");
    run.tap("btnSetting");
    if (!run.take("settings", "SettingLayer"))
        return;
    run.tap("pnlBtnHelp");
    if (run.take("help", "HelpLayer")) {
        run.tap("pnlBtnTable");
        run.take("help-table", "ListView_tableBtn");
        run.tap("pnlBtnCardType");
        run.take("help-rules", "ListView_des");
        run.tap("HelpLayer/Panel_mask");
    }
    run.tap("pnlBtnFAQ");
    if (run.take("faq", "HelpFQALayer")) {
        const auto topics = player.find<ListView>("lvTabs").rows();
        // Any topic will do for the picture; the last one is taken when there is one.
        if (!topics.empty())
            run.tap(topics.back());
        run.take("faq-topic", "ListView_wenti");
        run.tap("HelpFQALayer/btnClose");
    }
    run.tap("pnlBtnTerms");
    run.take("legal", "TipsDialogL");
}

void feedback(FlowRun& run)
{
    Player& player = run.inLobby();
    run.tap("btnMore");
    run.tap("btnFeedback");
    if (!run.take("feedback", "FeedBackView"))
        return;
    run.tap("CheckBox_bug");
    player.type("edtDes", run.isThai() ? "โต๊ะค้างตอนถึงตาผม" : "The table froze on my turn");
    // Checks the field itself, so the form is pictured with its text in it and before it is sent.
    run.take("feedback-written", [&] { return !player.find<EditBox>("edtDes").text().isEmpty(); });
    run.tap("Button_send");
    player.wait(1s);
    // The history is opened a second after sending, which leaves time for the new entry to arrive.
    run.tap("Panel_main/Panel_personal");
    run.take("feedback-history", "Panel_record");
}

// The scripted hand, tapping only what the hand points at.
void tutorial(FlowRun& run)
{
    // Begins at the login and enters the guide's scene directly, after a guest's sign-in and the
    // closing of what it brings up. No store is set up on this way.
    Player& player = run.atLogin();
    player.tap("btnGuess");
    player.wait(1s);
    player.services().dialogs.CloseAllDialog();
    player.services().app.enterScene(routes::GuideScene);
    // Asked for anew at each use, because the running scene may have changed; the callers check
    // the result before they use it.
    const auto scene = [&] { return player.services().stage.runningScene().as<GuideScene>(); };
    // Builds a condition for one control: it exists, takes touches and can be tapped. The path is
    // copied into the inner lambda, which can then be kept beyond this call.
    const auto armed = [&](const QString& path) {
        return [&player, path] {
            const Node control = player.find(path);
            return control && control.isTouchEnabled() && player.canTap(control);
        };
    };
    // The hint shows a moment after its control is armed.
    const auto step = [&](const QString& moment, const QString& path) {
        // Looks every 50 ms, so that the picture follows closely on the arming. With the 300 ms
        // below and the 400 ms in take, it comes about 700 ms after the control is ready.
        if (!player.waitUntil(armed(path), 10s, 50ms))
            return false;
        player.wait(300ms);
        // The condition holds at once, as the waiting has been done above; the picture has to come
        // before the tap, which takes the hint away.
        run.take(moment, [] { return true; });
        player.tap(path);
        return true;
    };
    player.wait(1s);
    // The first three steps are all taken by tapping the guide's hand itself. A step that does not
    // arm ends the flow, since the script cannot go on without it.
    for (const char* moment : {"tutorial-01-start", "tutorial-02-stakes", "tutorial-03-rounds"}) {
        if (!step(moment, "guideHand"))
            return;
    }
    run.take("tutorial-04-deal", [] { return true; });
    if (!scene())
        return;
    // No single control is armed for the deal, so the tap goes to the scene's layout.
    player.tap(scene()->layout());
    player.wait(2s);
    run.take("tutorial-05-dealt", [] { return true; });
    for (const auto& [moment, path] : std::initializer_list<std::pair<const char*, const char*>>{
             {"tutorial-06-call", "Panel_game_btn/Button_genzhu"},
             {"tutorial-07-see", "Button_kanpai"},
             {"tutorial-08-raise", "Panel_game_btn/Button_jiazhu"},
             {"tutorial-09-top-raise", "Panel_game_add/Button_10"},
             {"tutorial-10-compare", "Panel_game_btn/Button_bipai"},
             {"tutorial-11-target", "Panel_bipai/Button_player5"}}) {
        if (!step(moment, path))
            return;
    }
    player.wait(700ms);
    run.take("tutorial-12-compared", [] { return true; });
    if (!step("tutorial-13-follow-all", "Panel_other/Image_allGen"))
        return;
    // From here the hand plays by itself, and the pictures are timed. The waits, with the 400 ms
    // that take adds each time, place the showdown 2.4 s and the win 4.4 s after the last tap.
    player.wait(2000ms);
    run.take("tutorial-14-showdown", [] { return true; });
    player.wait(1600ms);
    run.take("tutorial-15-win", [] { return true; });
    // The end panel comes with the reward's toast and coin rain over it; no popup stands in front of its two ways on.
    if (!run.take(
            "tutorial-16-end", [&] { return scene() && scene()->endView() && player.sees("Toast"); }, 30s))
        return;
    run.take(
        "tutorial-17-panel",
        [&] {
            // Waits until the toast and the reward have gone and both buttons of the end panel can
            // be tapped, so the panel is pictured uncovered.
            return !player.sees("Toast") && !player.sees("JiangView") && player.canTap("GuideEndView/Button_game") &&
                   player.canTap("GuideEndView/Panel_7");
        },
        10s);
}

void calendars(FlowRun& run)
{
    Player& player = run.inLobby();
    Services& services = player.services();
    // A member of the SVIP, past the first day, whom the calendar keeps open for the award.
    player.account().svipLevel = 3;
    // This is the client's own figure, while the SVIP level above is set on the server's account;
    // both have to be in place before the dialog is opened.
    services.userInfo.registerDays = 1;
    services.dialogs.showSubDialog(services.stage.runningScene().node(), routes::SignView);
    if (run.take("sign-week", "PrizeNode1/prizeBtn")) {
        run.tap("PrizeNode1/prizeBtn");
        // With its notice and its coins, before the dialog closes itself.
        run.take("sign-week-claimed", [&] { return player.sees("JiangView") || player.sees("Toast"); });
    }
    services.dialogs.CloseAllDialog();
    player.wait(500ms);
    // The weekly dialog has been closed above, so the calendar is looked at by itself and does not
    // depend on the weekly award having been claimed.
    services.dialogs.showDialog(routes::CalendarSignView);
    if (!run.take("calendar", "day1"))
        return;
    run.tap("day1");
    run.take("calendar-signed", [&] { return isOpen(player, routes::CalSignRewardView); });
    // The reward lies over the calendar and has to be closed before the SVIP button can be tapped.
    run.tap("Button_close");
    run.tap("btnSvip");
    run.take("calendar-svip", [&] { return isOpen(player, routes::CalSignSvipView); });
}

void tasks(FlowRun& run)
{
    Player& player = run.inLobby();
    const server::Room room{.gameId = 3001, .subGameId = 1, .level = 1};
    // Tells the server's listeners of five settled hands without playing any, each with a net win
    // of 100, so that there is progress before the list of tasks is opened.
    for (int hand = 0; hand < 5; ++hand)
        run.server.handSettled.notify(player.account(), room, {.net = 100});
    run.tap("btnTask");
    if (run.take("tasks", [&] { return player.find<ListView>("ListView_task").count() > 0; })) {
        const Chips before = player.account().money();
        // Claims the first row's reward. The balance read just before shows whether the chips have
        // arrived.
        run.tap(firstRow(player, "ListView_task").find("Button_lingqu"));
        run.take("tasks-claimed", [&] { return player.account().money() > before; });
    }
    player.services().dialogs.CloseAllDialog();
    player.wait(500ms);
    run.tap("bgTop/btnPnlNoviceTrain");
    run.take("newcomer-tasks", "NoviceLayer");
    player.services().dialogs.CloseAllDialog();
    player.wait(500ms);
    player.services().dialogs.showDialog(routes::DailyRaceLayer);
    if (!run.take("quiz", [&] { return player.find("Text_question").isShown(); }))
        return;
    // Three rounds at most, and fewer if the question disappears earlier, so a quiz that does not
    // move on cannot hold up the flow.
    for (int question = 0; question < 3 && player.find("Text_question").isShown(); ++question) {
        // The answers lie in one of two panels, and the one on screen is used. The first box is
        // ticked whether it is right or not, as the result is pictured either way.
        const QString panel = player.find("Panel_3").isShown() ? "Panel_3" : "Panel_2";
        run.tap(panel + "/CheckBox_1");
        if (question == 0)
            run.take("quiz-answered", [] { return true; });
        // Each question gets two taps of this button, with a pause between them and a longer one
        // before the next question is looked for.
        run.tap("Button_sure");
        player.wait(300ms);
        run.tap("Button_sure");
        player.wait(1s);
    }
    run.take("quiz-result", [&] { return !player.find("Text_question").isShown(); });
}

void activities(FlowRun& run)
{
    Player& player = run.inLobby();
    // Two tiers of the top-up reached.
    run.buy({.gid = "204"});
    run.tap("bgTop/btnPnlActivity");
    if (!run.take("activity-top-up", "Panel_content/ListView_charge"))
        return;
    run.tap(firstRow(player, "ListView_charge").find("Button_go"));
    run.take("activity-top-up-claimed", "JiangView");
    // The reward and the rules both close with a Button_close, so each is closed before the other
    // is opened.
    run.tap("Button_close");
    run.tap("Button_explain");
    run.take("activity-top-up-rules", "chargeActiveExplain");
    run.tap("Button_close");
    const auto others = player.find<ListView>("lvActive").rows();
    // The first entry is passed over, as the top-up has been pictured already; without a second
    // one there is nothing more to show.
    if (others.size() < 2 || !run.tap(others.at(1)))
        return;
    run.take("activity-other", "Image_taskitem");
    run.tap("Image_taskitem");
    // Until the local server's page has been drawn, with its way back to the game.
    const QColor link("#f2c66b");
    // The page loads in real time, beside the game's clock.
    const auto drawn = [&] { return player.sees("pnlScreen") && player.picture().pixelColor(640, 600) == link; };
    (void)eventually([&] {
        // Each try moves the game's clock on and then looks at the picture, because the page needs
        // real time to load and the client needs its own time to draw it.
        player.wait();
        return drawn();
    });
    // The result of the waiting above was set aside; if the page has not been drawn, it is this
    // call that records the miss.
    run.take("activity-web-page", drawn);
}

void rebate(FlowRun& run)
{
    Player& player = run.inLobby();
    // One settled hand with a net win of 15'000 is reported before the dialog opens, so that the
    // ladder has a first step to claim.
    run.server.handSettled.notify(player.account(), server::Room{.gameId = 3001, .subGameId = 1, .level = 1},
                                  {.net = 15'000});
    player.services().dialogs.showDialog(routes::RebateView, {});
    if (!run.take("rebate-ladder", "ladderRow"))
        return;
    run.tap("marker1");
    run.take("rebate-claimed", "JiangView");
}

void invitations(FlowRun& run)
{
    Player& player = run.inLobby();
    {
        // A newcomer names the player as the friend who invited him.
        server::TestClient newcomer{run.server, "invited-by-" + QString::number(player.account().uid)};
        // The newcomer's name carries the player's uid, so player 1005 gets "invited-by-1005". The
        // block ends his connection's object before the player's own dialog is opened.
        newcomer.ask(CMD::CLIENT_INV_ACT_BIND_ID,
                     Query("invitescore.getReward").add("fromid", QString::number(player.account().uid)));
    }
    player.services().dialogs.showSubDialog(player.services().stage.runningScene().node(), routes::InviteActiveView,
                                            {});
    if (!run.take("invite", "InviteActiveLayer"))
        return;
    // The reward can be claimed only if the first mark has been reached, which is what the
    // newcomer was for. Without it the flow goes on to the record.
    if (run.tap("mark1/pnlReached/touchArea")) {
        run.take("invite-reward", "JiangView");
        run.tap("Button_close");
    }
    run.tap("imgBtnRecrod");
    run.take("invite-record", "InviteActiveRecordLayer");
    run.tap("InviteActiveRecordLayer/btnClose");
    run.tap("btnIdOrGet");
    if (run.take("invite-bind", "InviteActiveBindIdTips")) {
        // Here the roles are reversed: the player names a bot as the one who invited him. The id
        // is typed and pictured but not sent.
        const server::Player& inviter = aBot(run);
        player.type("editId", QString::number(inviter.uid));
        player.pressKey(Qt::Key_Return);
        run.take("invite-bind-typed", [&] { return !player.textOf("txtIdShown").isEmpty(); });
    }
}

} // namespace

// Built on the first call and shared afterwards. An entry holds the name, the moments, the moments
// for Thailand where they differ, and the function to run. A take added to a flow needs its name
// in the list as well, and in both lists if both ways reach it; otherwise take reports a failure.
const std::vector<Flow>& flows()
{
    static const std::vector<Flow> all{
        {"shop",
         {"shop-coins", "shop-props", "shop-vip", "shop-history"},
         {"shop-channels", "shop-sms", "shop-card", "shop-props", "shop-vip", "shop-history"},
         shop},
        {"purchase",
         {"purchase-store", "purchase-done"},
         {"purchase-channel", "purchase-store", "purchase-done"},
         purchase},
        {"offers", {"offer-first-purchase", "offer-daily"}, {}, offers},
        {"zjh-relief",
         {"zjh-quick-buy", "zjh-relief", "zjh-relief-granted"},
         {},
         [](FlowRun& run) { relief(run, "zjh", zjh::CMD::ZJH_SUB_BANKRUPT_CMD); },
         true},
        {"zjh-exchange-relief",
         {"zjh-exchange-quick-buy", "zjh-exchange-relief", "zjh-exchange-relief-granted"},
         {},
         [](FlowRun& run) { relief(run, "zjh-exchange", zjh::CMD::ZJH_SUB_BANKRUPT_CMD); },
         true},
        {"zjh-wild-relief",
         {"zjh-wild-quick-buy", "zjh-wild-relief", "zjh-wild-relief-granted"},
         {},
         [](FlowRun& run) { relief(run, "zjh-wild", zjh::CMD::ZJH_SUB_BANKRUPT_CMD); },
         true},
        {"dzpk-relief",
         {"dzpk-quick-buy", "dzpk-relief", "dzpk-relief-granted"},
         {},
         [](FlowRun& run) { relief(run, "dzpk", dzpk::CMD::SUB_BANKRUPT_CMD); },
         true},
        {"hundreds-quick-buy", {"hundreds-quick-buy"}, {}, hundredsQuickBuy, true},
        {"vip", {"vip-renewal", "vip-upgrade", "vip-login-reward"}, {}, vip},
        {"svip", {"svip", "svip-rules"}, {}, svip},
        {"transfer", {"transfer-form", "transfer-sent", "transfer-history"}, {}, transfer},
        {"exchange",
         {"exchange-prizes", "exchange-confirm", "exchange-done", "exchange-records", "exchange-contact"},
         {},
         exchange},
        {"backpack", {"backpack", "backpack-use"}, {}, backpack},
        {"friends",
         {"friends-recent", "friends-recommended", "friends-asked", "friends-list", "friends-chat"},
         {},
         friends},
        {"mail", {"mail-inbox", "mail-claim", "mail-claimed", "mail-notices"}, {}, mail},
        {"ranks",
         {"rank-profit", "rank-profit-friends", "rank-wealth-friends", "rank-wealth", "share-rank", "rank-rules"},
         {},
         ranks},
        {"shares",
         {"share-prompt-streak", "share-streak", "share-prompt-hand", "share-hand", "share-streak-and-hand",
          "share-profile"},
         {},
         shares},
        {"profiles", {"profile-own", "profile-rename", "profile-head", "profile-other"}, {}, profiles},
        {"table-profiles", {"profile-table-other", "profile-table-own"}, {}, tableProfiles, true},
        {"settings", {"settings", "help", "help-table", "help-rules", "faq", "faq-topic", "legal"}, {}, settings},
        {"feedback", {"feedback", "feedback-written", "feedback-history"}, {}, feedback},
        {"tutorial",
         {"tutorial-01-start", "tutorial-02-stakes", "tutorial-03-rounds", "tutorial-04-deal", "tutorial-05-dealt",
          "tutorial-06-call", "tutorial-07-see", "tutorial-08-raise", "tutorial-09-top-raise", "tutorial-10-compare",
          "tutorial-11-target", "tutorial-12-compared", "tutorial-13-follow-all", "tutorial-14-showdown",
          "tutorial-15-win", "tutorial-16-end", "tutorial-17-panel"},
         {},
         tutorial,
         true},
        {"calendars",
         {"sign-week", "sign-week-claimed", "calendar", "calendar-signed", "calendar-svip"},
         {},
         calendars},
        {"tasks", {"tasks", "tasks-claimed", "newcomer-tasks", "quiz", "quiz-answered", "quiz-result"}, {}, tasks},
        {"activities",
         {"activity-top-up", "activity-top-up-claimed", "activity-top-up-rules", "activity-other", "activity-web-page"},
         {},
         activities},
        {"rebate", {"rebate-ladder", "rebate-claimed"}, {}, rebate},
        {"invitations",
         {"invite", "invite-reward", "invite-record", "invite-bind", "invite-bind-typed"},
         {},
         invitations},
    };
    return all;
}

// An empty list for Thailand means that the flow is the same there. For the shop Thailand gives
// six moments and other districts four; for the vip flow both give the same three. The result
// refers into the flow, which has to outlive it.
const QStringList& momentsOf(const Flow& flow, const QString& district)
{
    return district == "Thailand" && !flow.thaiMoments.isEmpty() ? flow.thaiMoments : flow.moments;
}

} // namespace quorvel
