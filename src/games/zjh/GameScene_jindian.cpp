#include "games/zjh/GameScene_jindian.h"

#include "games/zjh/Decoder.h"
#include "routes/Share.h"
#include "services/Services.h"
#include "table/PropFlight.h"

namespace quorvel::zjh {

namespace {

constexpr int seatDepth = 3;

} // namespace

GameScene_jindian::GameScene_jindian(Services& services, Variant variant)
    : GameSceneBase(services, TableKind::ThreeCard, "GameLayer"), m_subgameid(variant), m_Widget(layout()),
      m_cards(services, m_Widget,
              {.createCard = [this](const Node& parent, Card card) { return createCard(parent, card); },
               .openCardCallback = [this](int index) { openCardCallback(index); },
               .isSeated = [this] { return !m_state.isZhan(); },
               .isNewcomer = [this] { return m_flow.isNewcomer(); }}),
      m_seats(services, m_Widget, m_state, m_cards,
              {.head =
                   [this](Uid uid) {
                       if (const PlayerInfo* player = m_state.roster.seatedByUid(uid))
                           openProfile(player->uid, player->money);
                   },
               .vipTitle = [this](Uid uid) { onVipTitleTapped(uid); }}),
      m_pot(services, m_Widget), m_bar(services, *this),
      m_duel(services, m_Widget, m_seats.widgets(), TableCfg::HEAD_ICON_POS), m_seating(parts()),
      m_showdown(parts(), m_seating), m_flow(parts(), m_seating, m_showdown, [this](Bet bet) { SendJiaZhu(bet); }),
      m_processer(services, *this)
{
    m_state.uid = services.userInfo.uid;
    m_Widget.find("Panel_kanpai").show();
    m_Widget.find("Panel_kanpai").setZOrder(seatDepth);
    m_Widget.find("Panel_bipai").hide();
    m_seats.rebuild();
    m_seats.addDealer();
    m_Widget.find("Image_paixing").hide();
    m_Widget.find("Panel_ChangeCard").hide();
    m_Widget.find("Button_change").hide();
    initOnClick();
    sendGetRebateRedDot();
    m_bar.setGenzhuText();
    m_bar.setJiaZhuText();
    m_bar.setAllBtnVisible(false);
}

TableParts GameScene_jindian::parts()
{
    return {.services = services(),
            .scene = *this,
            .widget = m_Widget,
            .state = m_state,
            .seats = m_seats,
            .cards = m_cards,
            .pot = m_pot,
            .bar = m_bar,
            .duel = m_duel,
            .variant = *this};
}

void GameScene_jindian::initOnClick()
{
    const auto onClick = [this](const char* name, Callback action) {
        services().ui.onClick(m_Widget.find(name), std::move(action));
    };
    onClick("Button_chat", [this] { ShowChatOnClick(); });
    onClick("Button_xiala", [this] { ShowMenuOnClick(); });
    onClick("Button_shop", [this] { openShop(); });
    onClick("Button_rebate", [this] { openRebate(); });
    onClick("Button_addFriend", [] {});
    m_Widget.find("Button_rebate").setVisible(services().userInfo.rebate_switch == 1);
    m_Widget.find("Button_yuyin").hide();
    onClick("Panel_zhanqi/Button_zhuoxia", [this] { sendSitDown(); });
    onClick("Panel_zhanqi/Button_autosit", [this] {
        sendSitDown();
        m_seating.queue();
    });
}

void GameScene_jindian::onLoginSucc(const PrivateConfig_pb::UserLoginTableSuccessPB& message)
{
    const Snapshot room = decode(message);
    if (room.isChangeTable)
        services().ui.showToast(services().texts("changed_the_table"));
    for (const PlayerInfo& player : room.others)
        m_state.roster.put(player);
    m_state.roster.put(room.myinfo);
    setFreeImage(room.freemagic);
    setImageGold(room.magicFee);
    m_seating.setRoomConfig(room);
    m_seating.enterRoomSucc(room);
}

Bet GameScene_jindian::autoFollowAfterBet(int multiple) const
{
    if (multiple == allInMultiple)
        return {m_state.ownMoney(), allInMultiple};
    return m_state.call();
}

void GameScene_jindian::updateUserVip(const MoneyAndVip& change)
{
    if (m_seating.updateUserVip(change))
        setFreeImage(change.freemagic);
}

std::vector<PlayerInfo> GameScene_jindian::getRoomPlayer() const
{
    std::vector<PlayerInfo> others;
    std::ranges::copy_if(m_state.roster.seated(), std::back_inserter(others),
                         [this](const PlayerInfo& player) { return player.uid != m_state.uid; });
    return others;
}

// --- Requests

void GameScene_jindian::SendExit()
{
    m_seating.leave();
    m_processer.SendExit();
}

void GameScene_jindian::SendChangeTable()
{
    m_seating.leave();
    m_processer.SendChangeTable();
}

void GameScene_jindian::SendJiaZhu(Bet bet)
{
    if (m_flow.takeOwnBet(bet))
        m_processer.sendJiaZhu(bet);
}

void GameScene_jindian::SendQiPai()
{
    m_flow.takeOwnFold();
    m_processer.sendQipai();
}

// --- Chat, faces, props and friend requests, which a compare on show keeps off the seats

void GameScene_jindian::Chat(const ChatLine& line)
{
    if (m_state.comparing)
        return;
    if (const PlayerInfo* player = m_state.roster.seatedByUid(line.uid)) {
        m_seats.of(*player->seatId)->ShowTalk(line.text);
        chat(m_chatLayer).addItemToJilu(*player, line.text);
    } else if (const PlayerInfo* spectator = m_state.roster.standingByUid(line.uid)) {
        chat(m_chatLayer).addItemToJilu(*spectator, line.text);
    }
}

void GameScene_jindian::ChatImage(const ChatLine& line)
{
    const PlayerInfo* player = m_state.roster.seatedByUid(line.uid);
    if (player && !m_state.comparing)
        m_seats.of(*player->seatId)->ShowImage(line.number);
}

void GameScene_jindian::ChatVipImage(const ChatLine& line)
{
    const PlayerInfo* player = m_state.roster.seatedByUid(line.uid);
    if (player && !m_state.comparing)
        m_seats.of(*player->seatId)->ShowVipImage(line.number);
}

void GameScene_jindian::ChatImageface(Uid from, int prop, Uid to, Chips money)
{
    const PlayerInfo* sender = m_state.roster.seatedByUid(from);
    if (!sender)
        return;
    const Seat fromSeat = *sender->seatId;
    m_seating.UpdateUserMoney(fromSeat, money);
    if (const PlayerInfo* target = m_state.roster.seatedByUid(to))
        playHongDong(TableCfg::HEAD_ICON_POS[m_state.viewOf(fromSeat)],
                     TableCfg::HEAD_ICON_POS[m_state.viewOf(*target)], prop);
}

void GameScene_jindian::addFriend(Uid from, Uid to, Chips cost)
{
    const PlayerInfo* requester = m_state.roster.seatedByUid(from);
    const PlayerInfo* target = m_state.roster.seatedByUid(to);
    if (!requester || !target)
        return;
    const Seat fromSeat = *requester->seatId;
    const Point toPlace = TableCfg::HEAD_ICON_POS[m_state.viewOf(*target)];
    m_seating.UpdateUserMoney(fromSeat, saturatedDifference(requester->money, cost));
    flyFriendMail(m_Widget, TableCfg::HEAD_ICON_POS[m_state.viewOf(fromSeat)], toPlace);
}

void GameScene_jindian::onReceiveGameShare(const ShareData& share)
{
    if (isShareImage() == 0)
        services().dialogs.showSubDialog(*this, routes::GameShareLayer, share);
}

} // namespace quorvel::zjh
