#include "games/zjh/GameScene_jindian.h"

#include "games/zjh/Decoder.h"
#include "routes/Share.h"
#include "services/Services.h"
#include "table/PropFlight.h"

namespace quorvel::zjh {

namespace {

constexpr int seatDepth = 3;
constexpr std::array badgeKeys{"see_card", "fold_the_card", "compare_lose", "changed_card"};

} // namespace

GameScene_jindian::GameScene_jindian(Services& services, Variant variant)
    : GameSceneBase(services, TableKind::ThreeCard, "GameLayer"), m_subgameid(variant), m_Widget(layout()),
      m_cards(services, m_Widget,
              {.createCard = [this](const Node& parent, Card card) { return createCard(parent, card); },
               .openCardCallback = [this](int index) { openCardCallback(index); },
               .isSeated = [this] { return !m_table.isZhan(); },
               .isNewcomer = [this] { return isNewcomer(); }}),
      m_pot(services, m_Widget), m_bar(services, *this),
      m_duel(services, m_Widget, m_PalyerinfoList, TableCfg::HEAD_ICON_POS), m_chatLayer(add<ChatLayer>(*this)),
      m_processer(services, *this)
{
    m_table.uid = services.userInfo.uid;
    // The badges lie on the lower edge of each seat's cards, so they draw above the card layer.
    m_Widget.find("Panel_kanpai").show();
    m_Widget.find("Panel_kanpai").setZOrder(seatDepth);
    m_Widget.find("Panel_bipai").hide();
    createPlayerBases();
    m_SpriteZhuang = m_Widget.add<Picture>("zhuang.png");
    m_SpriteZhuang.setZOrder(seatDepth + 1);
    m_SpriteZhuang.setPosition(TableCfg::potCentre);
    m_SpriteZhuang.hide();
    m_Widget.find("Image_paixing").hide();
    m_Widget.find("Panel_ChangeCard").hide();
    m_Widget.find("Button_change").hide();
    initOnClick();
    sendGetRebateRedDot();
    m_bar.setGenzhuText();
    m_bar.setJiaZhuText();
    m_bar.setAllBtnVisible(false);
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
        m_table.autoStandUp = true;
        setStandUpStutas();
    });
}

void GameScene_jindian::createPlayerBases()
{
    for (const int view : allViews) {
        m_PalyerinfoList[view].node().remove();
        m_PalyerinfoList[view] = createPlayerBase(view);
    }
}

Weak<PlayerBase> GameScene_jindian::createPlayerBase(int view)
{
    const auto seat = m_Widget.add<PlayerBase>(services(), view);
    seat->setName(QString("seat_%1").arg(view));
    seat->setZOrder(seatDepth);
    seat->setPosition(TableCfg::HEAD_ICON_POS[view]);
    seat->addHeadTouchCallBack([this, seat] {
        if (const PlayerInfo* player = m_table.roster.seatedByUid(seat->uid()))
            openProfile(player->uid, player->money);
    });
    seat->addVIPTouchCallBack([this, seat] { onVipTitleTapped(seat->uid()); });
    seat->addVaritorCB([this, seat] {
        if (seat->uid() == m_table.uid)
            seat->warnOfTime();
    });
    return seat;
}

// --- The snapshot

void GameScene_jindian::onLoginSucc(const PrivateConfig_pb::UserLoginTableSuccessPB& message)
{
    const Snapshot room = decode(message);
    if (room.isChangeTable)
        services().ui.showToast(services().texts("changed_the_table"));
    for (const PlayerInfo& player : room.others)
        m_table.roster.put(player);
    m_table.roster.put(room.myinfo);
    setRoomConfig(room);
    enterRoomSucc(room);
}

void GameScene_jindian::setRoomConfig(const Snapshot& room)
{
    setFreeImage(room.freemagic);
    setImageGold(room.magicFee);
    m_lefttime = room.lefttime;
    m_table.uid = room.myinfo.uid;
    m_table.seatId = room.myinfo.seatId;
    m_table.ring.turnTo(m_table.seatId);
    m_table.curPlayerId = room.nextSeat;
    m_table.betTotal = room.betTotal;
    m_table.round = room.round;
    m_table.stakes.multiple = m_table.times = room.times;
    m_table.stakes.base = room.base;
    m_table.curZhuang = room.bankSeat;
    // Even "no dealer" from the snapshot counts as known: only a dealer who goes leaves it unknown.
    m_dealerKnown = true;
    if (room.addmultiple)
        m_table.stakes.addmultiple = *room.addmultiple;
    m_table.limits = room.limits;
    m_table.allCustodyEnable = room.allCustodyEnable;
    // Seen cards cost double from the first bet after rejoining.
    const PlayerInfo* self = m_table.getSelfInfo();
    m_table.seen = self && self->seatId && self->isPlay && self->isSee != Sight::Blind;

    m_bar.setGenzhuText();
    m_bar.UpdateText();
    m_bar.setBeishuText();
    OnSceneStatus();
    setStandUpStutas();
    m_pot.initGoldList(m_table.betTotal, m_table.stakes);
    m_bar.setJiaZhuText();
    setRoomConfigSpecial(room);
    showAllCustody(room.allCustodyEnable);
    placeDealer(false, {});
}

void GameScene_jindian::OnSceneStatus()
{
    m_cards.ShowCardToPoint(dealtViews(), false);
}

void GameScene_jindian::enterRoomSucc(const Snapshot& room)
{
    for (const int view : allViews)
        m_PalyerinfoList[view]->hide();
    for (const PlayerInfo& player : m_table.roster.seated()) {
        const int view = m_table.viewOf(player);
        fillSeat(player);
        if (m_table.isOwnView(view))
            m_PalyerinfoList[view]->EffectType(player);
        if (!player.isPlay) {
            if (player.uid == m_table.uid)
                m_Widget.find("Label_GameTip").show();
            m_cards.CardVisible(view, false);
            setGreyNode(view, GreyPart::Both, CardKind::Backs);
            continue;
        }
        m_cards.CardVisible(view, true);
        if (player.seatId == m_table.curPlayerId)
            m_PalyerinfoList[view]->updateTime(m_lefttime);
        const bool own = m_table.isOwnView(view);
        if (player.isSee != Sight::Blind) {
            KanPaiVisivle(view, true, player.isSee == Sight::Exchanged ? 4 : 1);
            if (own && room.hand.cards) {
                m_cards.layOwnFaces(*room.hand.cards);
                m_cards.GetCardType(room.hand.type, false);
            }
        } else if (own) {
            m_bar.KaiPaiBtnStutas(true);
        }
        if (player.isLose == Loss::Folded || player.isLose == Loss::Beaten) {
            setGreyNode(view, GreyPart::Both, own && m_cards.hasFaces(view) ? CardKind::Faces : CardKind::Backs);
            KanPaiVisivle(view, true, player.isLose == Loss::Folded ? 2 : 3);
        }
    }
    // Dealt in and not out means in the running hand, whatever came before.
    if (m_table.isInHand())
        setStatus(Status::Playing);
    if (m_table.isOwnTurn())
        offerOwnTurn();
    else if (!m_table.isZhan())
        m_bar.OtherBtnStutas();
}

// --- Seats

void GameScene_jindian::fillSeat(const PlayerInfo& player) const
{
    const int view = m_table.viewOf(player);
    const auto& seat = m_PalyerinfoList[view];
    seat->show();
    seat->setPalyerInfo(player, !m_table.isOwnView(view));
}

std::vector<int> GameScene_jindian::seatedViews() const
{
    std::vector<int> views;
    for (const PlayerInfo& player : m_table.roster.seated())
        views.push_back(m_table.viewOf(player));
    return views;
}

void GameScene_jindian::KanPaiVisivle(int view, bool show, int kind) const
{
    if (m_table.isOwnView(view))
        return;
    const Surface badge = m_Widget.find<Surface>(QString("Panel_kanpai/Image_%1").arg(view));
    badge.setVisible(show);
    if (kind >= 1 && kind <= std::ssize(badgeKeys)) {
        badge.find<Label>("Label_24").setText(services().texts(badgeKeys[kind - 1]));
        badge.setLook(kind == 2 || kind == 3 ? "pill" : "title");
    }
}

void GameScene_jindian::setGreyNode(int view, GreyPart part, CardKind kind) const
{
    if (part != GreyPart::Cards)
        m_PalyerinfoList[view]->setGeryHead();
    if (part != GreyPart::Head)
        m_cards.greyCards(view, kind, true);
}

void GameScene_jindian::unGreyNode(int view, GreyPart part, CardKind kind) const
{
    if (part != GreyPart::Cards)
        m_PalyerinfoList[view]->setBackGeryHead();
    if (part != GreyPart::Head)
        m_cards.greyCards(view, kind, false);
}

CardSprite GameScene_jindian::createCard(const Node& parent, Card card) const
{
    return parent.add<CardSprite>(card, wildCard());
}

bool GameScene_jindian::isNewcomer() const
{
    return services().userInfo.registerDays <= services().userInfo.trainDays;
}

void GameScene_jindian::setStatus(Status status)
{
    m_table.status = status;
    if (status == Status::Waiting)
        m_Widget.find("Label_GameTip").show();
    if (status == Status::HandOver)
        m_Widget.find("Panel_other").hide();
}

void GameScene_jindian::placeDealer(bool sliding, Callback then)
{
    if (!m_table.curZhuang) {
        m_SpriteZhuang.hide();
        if (then)
            then();
        return;
    }
    const Point spot = TableCfg::ZhuangPoint[m_table.viewOf(*m_table.curZhuang)];
    m_SpriteZhuang.show();
    if (!sliding) {
        m_SpriteZhuang.setPosition(spot);
        if (then)
            then();
        return;
    }
    m_SpriteZhuang.run(sequence(moveTo(500ms, spot), delay(500ms), call([then] {
                                    if (then)
                                        then();
                                })));
}

void GameScene_jindian::playerEnter(const PlayerInfo& player)
{
    if (m_table.roster.byUid(player.uid))
        return;
    m_table.roster.put(player);
    if (player.seatId) {
        const int view = m_table.viewOf(player);
        m_PalyerinfoList[view]->setAllinShow(false);
        fillSeat(player);
        m_PalyerinfoList[view]->handleOffLine(0);
        m_PalyerinfoList[view]->EffectType(player);
        setGreyNode(view, GreyPart::Both, CardKind::Backs);
    }
    setStandUpStutas();
}

void GameScene_jindian::SitDown(const PlayerInfo& player)
{
    if (!player.seatId)
        return;
    m_table.roster.put(player);
    if (player.uid == m_table.uid) {
        if (m_table.isOver) {
            for (const int view : allViews)
                KanPaiVisivle(view, false);
        }
        if (!player.isPlay) {
            setStatus(Status::Waiting);
            KanPaiVisivle(TableState::bottomView, false);
        }
        m_table.seatId = player.seatId;
        m_table.ring.turnTo(player.seatId);
        m_table.autoStandUp = false;
        AllShowViewChange();
        setGreyNode(TableState::bottomView, GreyPart::Both, CardKind::Backs);
        placeDealer(false, {});
        if (m_table.isOver) {
            ClearEffect();
            if (clearTime) {
                m_cards.ClearCardType();
            } else {
                m_cards.clearCard();
                clearSpecialCard();
            }
        } else if (m_table.curPlayerId) {
            startTurnRing(m_table.curPlayerId);
        }
    } else {
        const int view = m_table.viewOf(player);
        fillSeat(player);
        m_PalyerinfoList[view]->handleOffLine(0);
        m_PalyerinfoList[view]->EffectType(player);
        setGreyNode(view, GreyPart::Both, CardKind::Backs);
        m_cards.CardVisible(view, false);
    }
    setStandUpStutas();
}

void GameScene_jindian::AllShowViewChange()
{
    m_duel.restoreSeats();
    createPlayerBases();
    for (const PlayerInfo& player : m_table.roster.seated())
        fillSeat(player);
    m_cards.clearCard();
    clearSpecialCard();
    m_cards.ClearCardType();
    for (const int view : allViews)
        KanPaiVisivle(view, false);
    m_cards.ShowCardToPoint(dealtViews(), true);
    for (const PlayerInfo& player : m_table.roster.seated()) {
        const int view = m_table.viewOf(player);
        if (!player.isPlay)
            m_cards.CardVisible(view, false);
        if (player.isSee != Sight::Blind)
            KanPaiVisivle(view, true, player.isSee == Sight::Exchanged ? 4 : 1);
        if (player.isLose == Loss::Folded || player.isLose == Loss::Beaten) {
            setGreyNode(view, GreyPart::Both, CardKind::Backs);
            KanPaiVisivle(view, true, player.isLose == Loss::Folded ? 2 : 3);
        }
    }
}

void GameScene_jindian::hideSeat(int view, bool inPicker)
{
    const auto& seat = m_PalyerinfoList[view];
    seat->hide();
    seat->StopTimeAction();
    KanPaiVisivle(view, false);
    unGreyNode(view, GreyPart::Both, CardKind::Backs);
    if (inPicker)
        m_bar.removeTarget(view);
}

void GameScene_jindian::StandUp(Seat seat)
{
    if (seat == m_table.curZhuang) {
        m_table.curZhuang.reset();
        m_dealerKnown = false;
        m_SpriteZhuang.hide();
    }
    const int view = m_table.viewOf(seat);
    const bool wasSeated = m_table.roster.standUp(seat);
    if (wasSeated)
        hideSeat(view, false);
    if (m_table.isOwn(seat)) {
        m_table.seatId.reset();
        setStatus(Status::Standing);
        m_Widget.find("Button_kanpai").hide();
        m_cards.hideBanner();
        m_PalyerinfoList[TableState::bottomView]->hide();
        withdrawOwnTurn();
        if (SeeCarding)
            m_Widget.after(300ms, [this] { m_cards.CardVisible(TableState::bottomView, false); });
        else
            m_cards.CardVisible(TableState::bottomView, false);
        m_bar.setAllBtnVisible(false);
    } else {
        m_bar.removeTarget(view);
        if (!m_cards.isDealing())
            m_cards.CardVisible(view, false);
    }
    setStandUpStutas();
}

void GameScene_jindian::userExit(Uid uid)
{
    const PlayerInfo* player = m_table.roster.seatedByUid(uid);
    if (player) {
        const Seat seat = *player->seatId;
        if (seat == m_table.curZhuang) {
            m_table.curZhuang.reset();
            m_dealerKnown = false;
            m_SpriteZhuang.hide();
        }
        const int view = m_table.viewOf(seat);
        hideSeat(view, true);
        if (!m_cards.isDealing())
            m_cards.CardVisible(view, false);
    }
    m_table.roster.remove(uid);
    setStandUpStutas();
}

void GameScene_jindian::setStandUpStutas()
{
    const Node panel = m_Widget.find("Panel_zhanqi");
    const SpectatorOffer offer = spectatorOffer(m_table);
    if (!m_table.isZhan()) {
        panel.hide();
        return;
    }
    m_Widget.find("Label_GameTip").hide();
    panel.setVisible(offer != SpectatorOffer::Nothing);
    const Label tip = panel.find<Label>("Label_tip");
    tip.setVisible(offer == SpectatorOffer::QueuePlace);
    tip.setText(services().texts("zjh_wait_sit", m_table.sitTopnum));
    panel.find("Button_zhuoxia").setVisible(offer == SpectatorOffer::SitDown);
    panel.find("Button_autosit").setVisible(offer == SpectatorOffer::Queue);
}

void GameScene_jindian::onSocketAutoSit(int queueNum)
{
    m_table.sitTopnum = queueNum;
    setStandUpStutas();
}

void GameScene_jindian::onSocketGameEndAutoSit(const SeatsGiven& given)
{
    for (const PlayerInfo& player : given.sitUserList)
        SitDown(player);
    const auto place = std::ranges::find(given.waitList, m_table.uid, &QueuePlace::uid);
    if (place != given.waitList.end()) {
        m_table.sitTopnum = place->wait;
        setStandUpStutas();
    }
}

// --- Records

PlayerInfo* GameScene_jindian::getUserInfoByUid(Uid uid)
{
    return m_table.roster.seatedByUid(uid);
}

std::vector<PlayerInfo> GameScene_jindian::getRoomPlayer() const
{
    std::vector<PlayerInfo> others;
    std::ranges::copy_if(m_table.roster.seated(), std::back_inserter(others),
                         [this](const PlayerInfo& player) { return player.uid != m_table.uid; });
    return others;
}

bool GameScene_jindian::coversCall() const
{
    return m_table.ownMoney() >= m_table.call().amount;
}

void GameScene_jindian::UpdateUserMoney(Seat seat, Chips money)
{
    PlayerInfo* player = m_table.roster.at(seat);
    if (!player)
        return;
    player->UpdateMoney(money);
    m_PalyerinfoList[m_table.viewOf(seat)]->updateJiFen(money);
    if (m_table.isOwn(seat))
        m_bar.updataButton();
}

void GameScene_jindian::updateUserVip(const MoneyAndVip& change)
{
    PlayerInfo* player = m_table.roster.seatedByUid(change.uid);
    if (!player)
        return;
    player->UpdateVipinfo(change.valid, change.level, change.money);
    player->UpdateSVipInfo(change.svipLevel);
    const auto& seat = m_PalyerinfoList[m_table.viewOf(*player)];
    seat->updateJiFen(change.money);
    seat->updateVip(change.valid, change.level);
    seat->showSVipHeadMark(change.svipLevel);
    if (player->uid == m_table.uid) {
        setFreeImage(change.freemagic);
        m_bar.updataButton();
    }
}

void GameScene_jindian::onSocketOfflineIcon(Uid uid, int flag)
{
    if (const PlayerInfo* player = m_table.roster.seatedByUid(uid))
        m_PalyerinfoList[m_table.viewOf(*player)]->handleOffLine(flag != 0 ? 1 : 0);
}

// --- Requests

void GameScene_jindian::SendExit()
{
    m_table.changetable = true;
    setStandUpStutas();
    m_processer.SendExit();
}

void GameScene_jindian::SendChangeTable()
{
    m_table.changetable = true;
    setStandUpStutas();
    m_processer.SendChangeTable();
}

void GameScene_jindian::SendJiaZhu(Bet bet)
{
    if (bet.amount > m_table.ownMoney() || bet.amount <= 0)
        return;
    m_table.stakes.multiple = bet.multiple;
    m_processer.sendJiaZhu(bet);
}

void GameScene_jindian::SendQiPai()
{
    setStatus(m_table.isZhan() ? Status::Standing : Status::Folded);
    m_processer.sendQipai();
}

// --- Chat

void GameScene_jindian::Chat(const ChatLine& line)
{
    if (BiPaiAnimationing)
        return;
    if (const PlayerInfo* player = m_table.roster.seatedByUid(line.uid)) {
        m_PalyerinfoList[m_table.viewOf(*player)]->ShowTalk(line.text);
        m_chatLayer->addItemToJilu(*player, line.text);
    } else if (const PlayerInfo* spectator = m_table.roster.standingByUid(line.uid)) {
        m_chatLayer->addItemToJilu(*spectator, line.text);
    }
}

void GameScene_jindian::ChatImage(const ChatLine& line)
{
    const PlayerInfo* player = m_table.roster.seatedByUid(line.uid);
    if (player && !BiPaiAnimationing)
        m_PalyerinfoList[m_table.viewOf(*player)]->ShowImage(line.number);
}

void GameScene_jindian::ChatVipImage(const ChatLine& line)
{
    const PlayerInfo* player = m_table.roster.seatedByUid(line.uid);
    if (player && !BiPaiAnimationing)
        m_PalyerinfoList[m_table.viewOf(*player)]->ShowVipImage(line.number);
}

void GameScene_jindian::ChatImageface(Uid from, int prop, Uid to, Chips money)
{
    const PlayerInfo* sender = m_table.roster.seatedByUid(from);
    if (!sender)
        return;
    const Seat from_seat = *sender->seatId;
    UpdateUserMoney(from_seat, money);
    if (const PlayerInfo* target = m_table.roster.seatedByUid(to))
        playHongDong(TableCfg::HEAD_ICON_POS[m_table.viewOf(from_seat)],
                     TableCfg::HEAD_ICON_POS[m_table.viewOf(*target)], prop);
}

void GameScene_jindian::addFriend(Uid from, Uid to, Chips cost)
{
    const PlayerInfo* requester = m_table.roster.seatedByUid(from);
    const PlayerInfo* target = m_table.roster.seatedByUid(to);
    if (!requester || !target)
        return;
    const Seat fromSeat = *requester->seatId;
    const Point toPlace = TableCfg::HEAD_ICON_POS[m_table.viewOf(*target)];
    UpdateUserMoney(fromSeat, saturatedDifference(requester->money, cost));
    flyFriendMail(m_Widget, TableCfg::HEAD_ICON_POS[m_table.viewOf(fromSeat)], toPlace);
}

void GameScene_jindian::onReceiveGameShare(const ShareData& share)
{
    if (isShareImage() == 0)
        services().dialogs.showSubDialog(*this, routes::GameShareLayer, share);
}

} // namespace quorvel::zjh
