/*
 * Carries what the table scenes share: each kind registers its own set of server messages, which
 * are decoded and handed to virtual hooks that a game's scene overrides. The Hundreds table
 * listens from its construction, the other two kinds from their entry. Device reports start on
 * entry to a three-card table, and a location report travels through the own player's record to
 * the server. The back key works inwards from dialogs to the chat panel to the table itself, and
 * the exit message finally leads to the hall.
 */
#include "table/GameSceneBase.h"

#include "routes/Profile.h"
#include "routes/Rebate.h"
#include "routes/Scenes.h"
#include "routes/Shop.h"
#include "routes/Tips.h"
#include "services/Services.h"
#include "table/ChatPanel.h"
#include "table/PlayerDecoder.h"
#include "table/StatusBar.h"
#include "table/TableNotices.h"
#include "wire/Hundreds.pb.h"
#include "wire/PrivateConfig.pb.h"

namespace quorvel {

namespace pb = PrivateConfig_pb;

namespace {

constexpr SeatRing threeCardSeats(5);
constexpr Millis backKeyDelay = 500ms;
constexpr int locationReport = 2;

} // namespace

GameSceneBase::GameSceneBase(Services& services, TableKind kind, const QString& layoutStem)
    : Scene(services.stage, layoutStem), m_services(services), m_kind(kind)
{
    // The rest of the client knows a table by this name.
    layout().setName(layoutStem);
    setName("GameSceneBase");

    // reqMoneyChange is pure virtual in this class, so it may run only from the listener, once the
    // derived scene is built, and not from this constructor.
    services.lobby.balanceStale.listen(this, [this] { reqMoneyChange(); });
    // Only this timer sets the flag, so the back key does nothing during a table's first 500 ms,
    // and nothing at all on other platforms.
    if (services.platform == Platform::Android)
        services.clock.after(this, backKeyDelay, [this] { m_takesBackKey = true; });

    // The Hundreds snapshot arrives as a message, so its listener is in place before the scene is
    // entered. The three-card snapshot waits in userInfo until onEnter takes it.
    if (kind == TableKind::ThreeCard)
        layout().add<StatusBar>(services);
    else if (kind == TableKind::Hundreds)
        listenToHundredsTable();
}

void GameSceneBase::onEnter()
{
    switch (m_kind) {
    case TableKind::ThreeCard:
        listenToThreeCardTable();
        startNativeReports();
        // Taking the snapshot leaves null behind, so a later table cannot start from this one's
        // data. The listeners are registered first, so that changes arriving after the snapshot
        // find their hooks. With no snapshot waiting, onLoginSucc is not called.
        if (const RoomInfo room = std::exchange(m_services.userInfo.roomInfo, nullptr))
            onLoginSucc(*room);
        m_services.sound.playMusic("music_game");
        break;
    case TableKind::Hundreds:
        m_services.sound.playMusic("bairen/bairen_bgMusic");
        break;
    case TableKind::Holdem:
        m_services.sound.playMusic("music_dzpk");
        listenToHoldemTable();
        break;
    }
    m_services.marquee.clearPaoMaDeng();
}

void GameSceneBase::onExit()
{
    m_services.userInfo._roomId = 0;
    // The Hundreds table starts none of these reports and so has none to close.
    if (m_kind != TableKind::Hundreds) {
        m_services.bridge.closeBattery();
        m_services.bridge.closeNetWork();
        m_services.bridge.closeLocation();
    }
    if (m_kind != TableKind::Holdem)
        m_services.sound.stopBackgroundMusic();
}

void GameSceneBase::listenToThreeCardTable()
{
    auto& link = m_services.link;
    link.listen<pb::UserBasePB>(this, CMD::ZJH_SUB_JOIN_BROAD_CMD,
                                [this](const auto& user) { playerEnter(decodePlayer(user, threeCardSeats)); });
    link.listen<pb::UserExitBroadPB>(this, CMD::ZJH_SUB_EXIT_BROAD_CMD,
                                     [this](const auto& exit) { userExit(exit.theuid()); });
    link.listen<pb::UserSitSuccessBroadPB>(this, CMD::ZJH_SUB_USER_SIT_BROAD_CMD, [this](const auto& sat) {
        SitDown(decodePlayer(sat.user(), threeCardSeats));
    });
    link.listen<pb::UserStandUpBroadPB>(this, CMD::ZJH_SUB_STANDUP_BROAD_CMD, [this](const auto& stood) {
        // A seat number that the ring cannot map to a seat is dropped, and the hook is not called.
        if (const auto seat = threeCardSeats.seat(stood.theseat()))
            StandUp(*seat);
    });
    link.listenFor(this, CMD::ZJH_SUB_EXIT_BACK_CMD, [this] { onSocketSelfExit(); });
    listenToRoomChat();
    listenToFriendRequests();
    listenForFriendAnswer(m_services);
    listenForJoinFailure(m_services);
    listenForKick(m_services);
}

void GameSceneBase::listenToHundredsTable()
{
    m_services.link.listen<Hundreds_pb::UserJoinTableSuccessPB>(this, CMD::SERVER_COMMAND_USER_JOIN_SUCC,
                                                                [this](const auto& table) { onLoginSucc(table); });
    m_services.link.listenFor(this, CMD::ZJH_SUB_EXIT_BACK_CMD, [this] { onSocketSelfExit(); });
    listenToHundredsChat();
    listenToFriendRequests();
    listenForKick(m_services);
}

// No exit message is registered for this kind, unlike the other two, so nothing in this class
// takes a hold'em table back to the hall by itself.
void GameSceneBase::listenToHoldemTable()
{
    listenToRoomChat();
    listenToFriendRequests();
    listenForFriendAnswer(m_services);
    listenForKick(m_services);
}

// On entry, because the table that this one replaces closes its own reports as it exits.
void GameSceneBase::startNativeReports()
{
    m_services.events.addEventListener(Events::location, this, [this](const Json& report) { updateLocation(report); });
    m_services.bridge.startBattery();
    m_services.bridge.startNetWork();
    m_services.bridge.openLocation();
}

void GameSceneBase::updateLocation(const Json& report)
{
    // An empty report is dropped, so the last known location stays in the record and nothing is
    // sent.
    const QString location = report.text();
    if (location.isEmpty())
        return;
    // The own player may have no record yet, and the location is sent all the same. The record
    // keeps the parts, so "12.5,41.9" becomes two strings, while the server gets the text unsplit.
    if (PlayerInfo* self = getUserInfoByUid(m_services.userInfo.uid))
        self->myLocation = location.split(u',');
    sendLocation(location);
}

void GameSceneBase::sendLocation(const QString& location)
{
    pb::BroadClientInfo report;
    report.set_code(locationReport);
    // The message carries its details as JSON text inside one protobuf string field, so a reader
    // has to decode twice.
    report.set_info(Json(QJsonObject{{"uid", m_services.userInfo.uid}, {"location", location}}).encode().toStdString());
    // Without a connection it is lost, not kept for later.
    m_request.tell(CMD::CLIENT_SENDBROADCAST_INFO, report, {.whenDown = WhenDown::Toast});
}

void GameSceneBase::onSocketSelfExit()
{
    // Actions still queued on this scene must not go on while the hall replaces it.
    stopAllActions();
    m_services.app.enterScene(routes::HallScene);
}

void GameSceneBase::onBackKey()
{
    // The order matters: one press closes at most one thing, and a dialog lies above the chat
    // panel, which lies above the table. While the flag is unset, not even the dialogs are asked.
    if (!m_takesBackKey || m_services.dialogs.passBackKey())
        return;
    if (ChatPanel* panel = chatPanel(); panel && panel->closeByBackKey())
        return;
    // Leaving a running hand needs the player's consent, so the exit is sent from the dialog's
    // callback; between hands it goes out at once.
    if (isInRunningHand())
        m_services.dialogs.showDialog(routes::TipsDialogS, {.winType = TipsData::WinType::tipsZJH,
                                                            .cbOk = owner().guard([this](auto) { SendExit(); }),
                                                            .tag = TipsData::TableTag::leave});
    else
        SendExit();
}

void GameSceneBase::ShowMenuOnClick()
{
    m_services.dialogs.showDialog(routes::MenuLayer, {.table = this});
}

void GameSceneBase::showHandRanks() const
{
    // Hold'em has a ranking page of its own; for the other kinds the page depends on whether the
    // game plays with wild cards.
    if (m_kind == TableKind::Holdem)
        m_services.dialogs.showDialog(routes::CardTypeLayer);
    else
        m_services.dialogs.showDialog(hasWildCards() ? routes::TSPaiXingLayer : routes::PaiXingLayer);
}

void GameSceneBase::openShop(const QString& tab) const
{
    m_services.dialogs.showDialog(routes::ShopView, {.Goldtype = tab, .viewType = "GAME_SCENE"});
}

void GameSceneBase::openProfile(Uid uid, std::optional<Chips> money)
{
    m_services.dialogs.showDialog(routes::UserInfoGame,
                                  {.table = this, .uid = uid, .money = money, .isDZPK = m_kind == TableKind::Holdem});
}

void GameSceneBase::onVipTitleTapped(Uid uid)
{
    if (uid == m_services.userInfo.uid)
        m_request.tell(CMD::CLIENT_INFO_VIP, Query("user.vipInfo"));
    else
        openShop("3");
}

void GameSceneBase::openQuickShop()
{
    // Only hold'em has its own id here; the Hundreds table is offered the same shop as the
    // three-card table.
    m_services.dialogs.showSubDialog(*this, routes::QuickShopView,
                                     {.gameId = m_kind == TableKind::Holdem ? GameID::DZPK : GameID::ZJH});
}

void GameSceneBase::openRebate()
{
    // The dot is asked for again when the dialog calls back, so that it does not keep showing an
    // outdated state.
    m_services.dialogs.showDialog(routes::RebateView, {.refreshCb = owner().guard([this] { sendGetRebateRedDot(); })});
}

void GameSceneBase::sendGetRebateRedDot()
{
    // The hold'em table shows no rebate dot.
    if (m_kind == TableKind::Holdem)
        return;
    // The answer comes later, through a hook that does nothing unless the table overrides it.
    m_request.read<RebateDot>(CMD::REBATE_GAME_RED_DOT, Query("rebate.checkAward"),
                              [this](const RebateDot& dot) { showRebateRedDot(dot.award); });
}

} // namespace quorvel
