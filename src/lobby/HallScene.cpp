/*
 * Runs the lobby scene: it wires the buttons once, in the constructor, and starts the network and
 * event side anew in onEnter. Handlers registered under m_visit end in onExit, while the clicks
 * stay with the layout. Offers, red points, the top bar, the marquee and the rank panel do their
 * own work; the scene tells them when to ask and passes on the calls that other screens make
 * through LobbyCalls. The variant, hundred, exchange and invite buttons read their switches at the
 * click, so a change needs no rewiring.
 */
#include "lobby/HallScene.h"

#include "core/Events.h"
#include "lobby/Rules.h"
#include "lobby/SelectVariantRoom.h"
#include "routes/Engagement.h"
#include "routes/Friends.h"
#include "routes/Profile.h"
#include "routes/Scenes.h"
#include "routes/Settings.h"
#include "routes/Shop.h"
#include "routes/StartUp.h"
#include "routes/Tips.h"
#include "services/Services.h"
#include "stage/Animation.h"

namespace quorvel {

using namespace lobby;

namespace {

constexpr Millis backKeyDelay = 500ms;
constexpr int variantListZ = 10;

} // namespace

// The parts are built with the visit's owner and this scene, so m_services and m_visit must stay
// declared ahead of them in the class: members are initialised in the order of declaration,
// whatever the order written here.
HallScene::HallScene(Services& services)
    : Scene(services.stage, "HallLayer"), m_services(services), m_Widget(find("PanelBg")), m_visit(owner()),
      m_topBar(*this, m_visit.owner()), m_redPoints(*this, m_visit.owner()), m_offers(*this, m_visit.owner()),
      m_marquee(*this, m_visit.owner()), m_rankPanel(*this, m_visit.owner())
{
    setName("HallScene");
    initUI();
    backcell();
}

void HallScene::initUI()
{
    find("pnlMore").hide();
    if (m_services.userInfo.upd)
        m_services.dialogs.showSubDialog(*this, routes::updataReward, *m_services.userInfo.upd);
    m_offers.thirdRegistLayer();
    m_request.tell(CMD::SERVER_USERINFO, Functions::moneyQuery());
    wireGames();
    wireBottomBar();
}

void HallScene::onEnter()
{
    m_services.sound.playMusic("music_main", true);
    // Listeners and reply handlers come before the asks below, so that no answer or event set off
    // by an ask finds its handler missing. onExit ends them, hence they are set up again on entry.
    risghtReceiver();
    initResponse();
    hearCalls();

    m_rankPanel.sendTop();
    sendJiuji();
    m_redPoints.sendEmail();
    m_redPoints.sendActive();
    m_redPoints.sendTask();
    m_request.read<SignCard>(CMD::CLIENT_LOGIN_REWARD, Query("user.signList"), [](const SignCard&) {});
    m_redPoints.sendFriendTips();
    m_redPoints.sendQingQiuReq();
    m_redPoints.getFeedBackRecord();
    m_offers.sendInviteActiveTips();
    m_offers.carousel();
    m_redPoints.sendInvActRedDotTips();
    // One of two chains starts. The offer goes alone; otherwise the calendar is checked, then the
    // SVIP award, then the VIP login reward, a step going on only when the one before has nothing
    // to collect.
    if (dayStart(m_services.userInfo.first, m_services.userInfo.register_) == DayStart::Offer)
        m_offers.addMoreMoney();
    else
        m_offers.sendCalSignRedDot();

    m_services.marquee.clearPaoMaDeng();
    if (m_services.guide)
        m_services.guide->configGuide();
    m_topBar.showSVipHeadMark();
}

void HallScene::hearCalls()
{
    // These are bound to the visit, so a call made after the lobby was left reaches no handler
    // here.
    LobbyCalls& calls = m_services.lobby;
    calls.redPointStale.listen(m_visit, [this](LobbyCalls::RedPoint point) {
        switch (point) {
        case LobbyCalls::RedPoint::Task:
            return m_redPoints.sendTask();
        case LobbyCalls::RedPoint::Active:
            return m_redPoints.sendActive();
        case LobbyCalls::RedPoint::Email:
            return m_redPoints.sendEmail();
        case LobbyCalls::RedPoint::FriendTips:
            return m_redPoints.sendFriendTips();
        }
    });
    calls.balanceStale.listen(m_visit, [this] { m_request.tell(CMD::SERVER_USERINFO, Functions::moneyQuery()); });
    calls.loginVipWanted.listen(m_visit, [this] { m_offers.sendLoginVip(); });
    calls.loginVipAsked.listen(m_visit, [this] { m_offers.askLoginVip(); });
    calls.noviceWanted.listen(m_visit, [this] { m_offers.askNovice(); });
    calls.registGiftWanted.listen(m_visit, [this] { m_offers.createRegistLayerNormal(); });
    calls.calendarSignWanted.listen(m_visit, [this] { m_offers.createCalendarSignView(); });
    calls.headChanged.listen(m_visit, [this] { m_topBar.chagneIcon(); });
    calls.nameChanged.listen(m_visit, [this] { m_topBar.updateName(); });
}

void HallScene::onExit()
{
    m_services.dialogs.CloseAllDialog();
    // Every reply handler and listener of the visit.
    m_visit.renew();
    m_request.settle();
    m_services.sound.stopMusicStillLoaded();
}

// Ignores the key until backcell's timer has set the flag. On platforms other than Android no
// timer runs, so the key does nothing here.
void HallScene::onBackKey()
{
    if (m_takesBackKey)
        keypadBackFunc();
}

void HallScene::risghtReceiver()
{
    m_services.events.addEventListener(Events::vipinfo, this, [this](const Vip&) {
        m_topBar.showVipTitle();
        m_redPoints.sendTask();
    });
    m_topBar.listen();
    m_redPoints.listen();
    m_offers.listen();
    m_marquee.listen();
}

void HallScene::initResponse()
{
    m_services.link.listenFor(m_visit, CMD::SERVER_LOGINOUT_FAILED,
                              [this] { m_services.log.w("the server refused the logout"); });
    // The settings' account switch waits 20 s for the reply, and then goes on without it. A reply that nobody awaited
    // signs nobody out.
    m_services.link.listenForAwaited(m_visit, CMD::SERVER_LOGINOUT_SUCCESS, [this] { onReceiverLoginoutSuccess(); });
    m_offers.initResponse();
}

void HallScene::sendJiuji()
{
    // The line is kept in the shared user info; until the reply comes, the earlier value of
    // lowerNum stays in force.
    m_request.read<ReliefLine>(CMD::CLIENT_POCHAN_SELECT_DIXIAN, Query("user.cfg"),
                               [this](const ReliefLine& line) { m_services.userInfo.lowerNum = line.goldLower; });
}

// --- The games

void HallScene::wireGames()
{
    // Builds the click handler for one game. The inner lambda keeps its own copy of gameId,
    // because the parameter is gone by the time of the click.
    const auto list = [this](int gameId) {
        return [this, gameId] { m_services.dialogs.showDialog(routes::SelectRoom, {.gameID = gameId}); };
    };
    // In this edition the first entry is hold'em and the last the classic three-card game.
    find<Picture>("btnClassic/img3").setPicture("hallView/txtTexasPoker.png");
    find<Picture>("btnTexasPoker/img3").setPicture("hallView/txtClassic.png");
    m_services.ui.onClick(find("btnClassic"), list(GameID::DZPK));
    m_services.ui.onClick(find("btnTexasPoker"), list(GameID::ZJH));
    m_services.ui.onClick(find("btnTeenPatti"), [this] {
        if (!m_services.switches.isVariant())
            return m_services.ui.showToast(m_services.texts("not_yet_open"));
        addChild(View::create<SelectVariantRoom>(m_services).node(), variantListZ);
    });
    m_services.ui.onClick(find("btnVariantion"), [this] {
        if (!m_services.switches.isHundrdes())
            return m_services.ui.showToast(m_services.texts("not_yet_open"));
        m_services.functions.EnterGameReq(GameID::Hundred, 1, 1);
    });
    // Quick start twinkles, and the shop's cart sways beneath its caption.
    find("btnPnlQuickStart/animSpot").add<Animation>("fla_hw_yy_kuks").loop("biaoqian_yy_ksks");
    find("btnPnlShop/animSpot").add<Animation>("fla_hw_yy_sc").loop("biaoqian_yy_sc");
    find("btnPnlQuickStart").onTap([this] {
        m_services.ui.playClick();
        quickStart();
    });
}

void HallScene::quickStart()
{
    m_services.functions.QuickGameReq(GameID::DZPK, 1);
}

// --- The bottom bar and the More panel

void HallScene::wireBottomBar()
{
    UiMgr& ui = m_services.ui;
    DialogManager& dialogs = m_services.dialogs;
    ui.onClick(find("btnPnlShop"), [this] { m_services.dialogs.showSubDialog(*this, routes::ShopView); });
    ui.onClick(find("btnFriend"),
               [this] { m_services.dialogs.showSubDialog(*this, routes::FriendView, m_redPoints.takeFriendNews()); });
    find("bgTop/exPointBg/btnExPoint").onTap([this] {
        m_services.ui.playClick();
        openExchange();
    });
    find("btnExchange").onTap([this] {
        m_services.ui.playClick();
        openExchange();
    });
    // dialogs is a reference to the manager inside m_services, so the captured reference stays
    // valid after this function has returned.
    UiMgr::addTouchEventListenerCCS(find("btnMail"), {.endedCall = [this, &dialogs](const Node&) {
                                        dialogs.showSubDialog(*this, routes::EmailView);
                                    }});
    find("btnMail").setTouchEnabled(true);
    // The task dot is asked for again when the dialog calls back. The dialog keeps the callback,
    // so guard binds it to the scene's owner.
    ui.onClick(find("btnTask"), [this] {
        m_services.dialogs.showSubDialog(*this, routes::RewardLayer,
                                         {.refreshCb = owner().guard([this] { m_redPoints.sendTask(); })});
    });
    // Toggles by the panel's own visibility. The mask and the panel's entries hide it too, and a
    // separate flag would have to follow each of them.
    ui.onClick(find("btnMore"), [this] { showMore(!find("pnlMore").isVisible()); });
    find("pnlMoreMask").onTap([this] {
        m_services.ui.playClick();
        showMore(false);
    });
    ui.onClick(find("btnSetting"), [this] {
        showMore(false);
        m_services.dialogs.showSubDialog(*this, routes::SettingInfo);
    });
    ui.onClick(find("btnFeedback"), [this] {
        showMore(false);
        m_services.dialogs.showDialog(routes::FeedBackView, {.isRedPointVisible = m_redPoints.isFeedbackShown()});
    });
    ui.onClick(find("btnRank"), [this] {
        showMore(false);
        m_services.dialogs.showSubDialog(*this, routes::RankView);
    });
    ui.onClick(find("btnInviteActive"), [this] {
        // Read at sign-in, where a text or true became 1.
        if (m_services.userInfo.invite_switch != 1)
            return m_services.ui.showToast(m_services.texts("not_yet_open"));
        m_services.dialogs.showSubDialog(*this, routes::InviteActiveView, {.onRefresh = owner().guard([this] {
            sendInviteActiveTips();
            sendInvActRedDotTips();
        })});
    });
}

void HallScene::showMore(bool shown) const
{
    find("pnlMore").setVisible(shown);
}

// Reached from the exchange button and from the points in the top bar, so the switch is checked in
// one place for both.
void HallScene::openExchange()
{
    if (!m_services.switches.isExchange())
        return m_services.ui.showToast(m_services.texts("not_yet_open"));
    m_services.dialogs.showDialog(routes::ExchangeMainView, {.isRedPoint = m_redPoints.isExchangeShown()});
}

// --- Leaving

void HallScene::backcell()
{
    if (m_services.platform == Platform::Android)
        after(backKeyDelay, [this] { m_takesBackKey = true; });
}

// One press closes one dialog, from the top down, and only with none left does it ask to quit:
// with two open, the third press asks.
void HallScene::keypadBackFunc()
{
    m_services.log.i("dialogs held:", m_services.dialogs.getDialogCount());
    if (const auto top = m_services.dialogs.getTopDialog())
        return m_services.dialogs.clearDialog(top);
    m_services.functions.askToQuit();
}

// lobbyFlow holds the marks by which Offers shows the registration gift and the calendar once, so
// it is cleared before another account can sign in. The stored login becomes an empty object
// before the login scene opens, so that scene finds nothing of the old account in logininfo.
void HallScene::onReceiverLoginoutSuccess()
{
    m_services.lobbyFlow.clear();
    m_services.gameData.setGameData("logininfo", Json(QJsonObject()));
    m_services.app.enterScene(routes::LoginScene);
}

} // namespace quorvel
