#include "games/dzpk/GameScene_dzpk.h"

#include "routes/Holdem.h"
#include "services/Services.h"

namespace quorvel::dzpk {

using namespace TableCfg;

namespace {

constexpr QColor cardTypeInk(255, 239, 101);
constexpr QColor cardTypeOutline(60, 30, 0);
constexpr Size cardTypeSize{150, 38};
// Below the plate beside the head: at the table's own point, 35 below the seat, it lay on the seat's chips.
constexpr Point cardTypeDrop{0, -27};
// And aside, away from the action tag under the plate's end, which it lay on.
constexpr double cardTypeAside = 20;
// The winning hand's plate in the centre, slim enough at its size to fit between the board and the own cards.
constexpr Size centreCardTypeSize{150, 27};
// Above the cards that a showdown reveals.
constexpr int cardTypeDepth = 35;

} // namespace

GameScene_dzpk::GameScene_dzpk(Services& services)
    : GameSceneBase(services, TableKind::Holdem, "GameScene_dzpk"), m_processer(services, *this)
{
    createView();
}

void GameScene_dzpk::createView()
{
    const Node& desk = layout();
    const auto layer = [&](int z) {
        const Node made = desk.add<Node>();
        made.setSize(desk.size());
        made.setZOrder(z);
        return made;
    };
    m_deskLayer = layer(1);
    m_cardLayer = layer(2);
    m_roleLayer = layer(3);
    m_choiceLayer = layer(4);
    m_operateLayer = layer(7);
    m_flights = m_roleLayer.add<Node>();
    m_flights.setZOrder(50);

    // The English layout lifts the dealer a little.
    const Node dealer = desk.find("dealer");
    dealer.setAnchor(anchor::centre);
    dealer.setPosition(640, services().config.language == Language::English ? 622 : 610);
    m_potPlate = desk.find("potPlate");
    m_potLabel = desk.find<Label>("potPlate/txtPot");
    m_dealTip = m_deskLayer.add<Picture>("dzpk/zhuang.png");
    m_dealTip.setName("dealTip");
    m_dealTip.setAnchor(anchor::centre);
    m_dealTip.setPosition(DEALER_TIP_HOME);
    m_light = m_deskLayer.add<Picture>("game/light.png");
    m_light.setName("light");
    // It hangs from its pivot and turns from there.
    m_light.setAnchor(anchor::top);
    m_light.setPosition(LIGHT_PIVOT);
    m_light.hide();

    m_centreCardType = m_roleLayer.add<NineSlice>("game/card_type_bg.png", centreCardTypeSize, QRectF(19, 14, 1, 1));
    m_centreCardType.setName("centreCardType");
    m_centreCardType.setAnchor(anchor::centre);
    m_centreCardType.setPosition(CENTRE_CARD_TYPE_POS);
    m_centreCardType.setScale(1.5);
    const Label centreText = m_centreCardType.add<Label>(QString(), 19, cardTypeInk);
    // Outlined as the seats' plates are, or the ink is lost on the gold.
    centreText.setOutline(cardTypeOutline);
    centreText.setBold(true);
    centreText.setName("text");
    centreText.setAnchor(anchor::centre);
    centreText.setPosition(m_centreCardType.centre());
    centreText.setFitWidth(m_centreCardType.width() - 10);
    m_centreCardType.hide();

    initSeat();

    Services& services = this->services();
    services.ui.onClick(desk.find("btnMenu"), [this] { ShowMenuOnClick(); });
    // Made now and hidden, so that its record holds every line said since the player came.
    m_chatLayer = add<ChatLayer>(*this);
    services.ui.onClick(desk.find("btnChat"), [this] { m_chatLayer->onShow(ChatPage::Faces); });
    services.ui.onClick(desk.find("btnShop"), [this] { openShop(); });
    createOperateBtns();
    updateDeskInfo();
}

void GameScene_dzpk::initSeat()
{
    for (int view = 1; view <= viewCount; ++view) {
        const Picture sit = m_deskLayer.add<Picture>("game/btSit.png");
        sit.setName(QString("btSit%1").arg(view));
        sit.setAnchor(anchor::centre);
        sit.setPosition(SEAT_POS[view]);
        sit.onTap([this, view] { m_processer.sendSitDown(getSeatIdByViewId(view)); });
        seatBtns[view] = sit;

        const Picture plate = m_deskLayer.add<Picture>("game/s_jetton_bg.png");
        plate.setName(QString("chipBg%1").arg(view));
        plate.setAnchor(anchor::left);
        plate.setPosition(CHIP_BG_POS[view]);
        const Picture chip = plate.add<Picture>("game/s_jetton.png");
        chip.setAnchor(anchor::centre);
        chip.setPosition(18, plate.height() / 2);
        const Label amount = plate.add<Label>(QString(), 20, QColor(255, 239, 101));
        amount.setName("amount");
        amount.setAnchor(anchor::left);
        amount.setPosition(36, plate.height() / 2);
        amount.setFitWidth(plate.width() - 42);
        plate.hide();
        chipBg[view] = plate;

        const Node type = m_roleLayer.add<Node>();
        type.setName(QString("cardType%1").arg(view));
        type.setSize(cardTypeSize);
        type.setAnchor(anchor::centre);
        type.setPosition(cardTypePos(view));
        type.setZOrder(cardTypeDepth);
        const NineSlice background = type.add<NineSlice>("game/card_type_bg.png", cardTypeSize, QRectF(19, 17, 1, 1));
        background.setName("bg");
        background.setAnchor(anchor::centre);
        background.setPosition(type.centre());
        const int textSize = services().config.language == Language::English ? 20 : 24;
        const Label text = type.add<Label>(QString(), textSize, cardTypeInk);
        text.setOutline(cardTypeOutline);
        text.setBold(true);
        text.setName("text");
        text.setAnchor(anchor::centre);
        text.setPosition(type.centre());
        text.setFitWidth(type.width() - 8);
        type.hide();
        cardTypeBg[view] = type;

        createPlayerBase(view);
    }
}

int GameScene_dzpk::seatDepth(int view) const
{
    return view > MY_VIEW_ID || (view == MY_VIEW_ID && !isSeated()) ? 9 - view : 0;
}

void GameScene_dzpk::createPlayerBase(int view)
{
    playerInfoList[view].node().remove();
    const auto seat = m_roleLayer.add<PlayerBase>(services());
    seat->setName(QString("PlayerBase%1").arg(view));
    seat->initTalk(TALK_DIRECTION[view] == 2 ? TalkBubble::Growth::Rightwards : TalkBubble::Growth::Leftwards,
                   TALK_POS[view]);
    seat->setPosition(SEAT_POS[view]);
    if (view > MY_VIEW_ID || (view == MY_VIEW_ID && !isSeated()))
        seat->flipInfoBg();
    seat->setZOrder(seatDepth(view));
    seat->hide();
    PlayerBase* widget = seat.get();
    seat->addHeadTouchCallBack([this, widget] { openProfile(widget->player().uid); });
    seat->addVIPTouchCallBack([this, widget] { onVipTitleTapped(widget->player().uid); });
    seat->addVaritorCB([this, widget] { onLateTurn(*widget); });
    playerInfoList[view] = seat;
}

const PlayerInfo* GameScene_dzpk::getUserInfoBySeat(Seat seat) const
{
    const auto found = std::ranges::find(m_PlayerList, std::optional(seat), &PlayerInfo::seatId);
    return found == m_PlayerList.end() ? nullptr : &*found;
}

PlayerInfo* GameScene_dzpk::getUserInfoByUid(Uid uid)
{
    const auto found = std::ranges::find(m_PlayerList, uid, &PlayerInfo::uid);
    return found == m_PlayerList.end() ? nullptr : &*found;
}

// One record to a uid and one to a seat: a newcomer replaces whoever the list still has there.
PlayerInfo& GameScene_dzpk::putPlayer(const PlayerInfo& player)
{
    std::erase_if(m_PlayerList,
                  [&](const PlayerInfo& other) { return other.uid != player.uid && other.seatId == player.seatId; });
    if (PlayerInfo* known = getUserInfoByUid(player.uid)) {
        *known = player;
        return *known;
    }
    return m_PlayerList.emplace_back(player);
}

bool GameScene_dzpk::isSelf(Uid uid) const
{
    return uid == services().userInfo.uid;
}

Chips GameScene_dzpk::potShown() const
{
    return m_potLabel.text().toLongLong();
}

void GameScene_dzpk::onLoginSucc(const Snapshot& snapshot)
{
    clearTable();
    m_joined = true;
    mySeatID = snapshot.myInfo.seatId;
    m_ring.turnTo(mySeatID);
    betTotal = snapshot.betTotal;
    base = snapshot.base;
    bankSeat = snapshot.bankSeat;
    balanceBet = snapshot.balanceBet;
    setImageGold(snapshot.magicFee);
    limitMin = snapshot.limitMin;
    limitMax = snapshot.limitMax;
    curPlayerId = snapshot.curPlayer;
    myBetCount = snapshot.myTurnBet;
    limits = snapshot.selfOperate;
    setFreeImage(snapshot.myFreemagic);
    isPartake = snapshot.myInfo.isPlay;
    BET_TIMEOUT = snapshot.betTimeOut;
    gameStatus = snapshot.tableStatus;
    updateDeskInfo();
    myselfStatus = !isSeated()                                            ? Own::Standing
                   : !isPartake || snapshot.myInfo.isLose == Loss::Folded ? Own::SittingOut
                                                                          : Own::Playing;
    if (snapshot.isChangeTable)
        services().ui.showToast(services().texts("changed_the_table"));

    resetShowView();
    for (const PlayerInfo& player : snapshot.userList)
        putPlayer(player);
    if (isSeated())
        putPlayer(snapshot.myInfo);
    for (int slot = 0; const Card card : snapshot.pubCards) {
        const CardSprite sprite = createCard(card);
        m_deskLayer.addChild(sprite);
        sprite.setPosition(PUBLIC_CARD_POS[slot++]);
        sprite.setScale(boardCardScale);
        pubCardSp.push_back(sprite);
    }
    enterRoomSucc(snapshot.cardData, snapshot.leftTime);
    if (isSeated())
        updateCardType(MY_VIEW_ID, snapshot.cardData.cardType);
    if (gameStatus == TableStatus::Start || gameStatus == TableStatus::Bet)
        setDealTipPos({});
    updateSeatView();
    updateOperationBtn();
}

void GameScene_dzpk::enterRoomSucc(const OwnCards& own, std::chrono::seconds leftTime)
{
    for (const PlayerInfo& player : m_PlayerList) {
        const int view = getViewIdBySeatId(*player.seatId);
        setPlayerView(view, player);
        PlayerBase& seat = *playerInfoList[view];
        if (isSelf(player.uid) && isSeated())
            seat.EffectType(player);
        if (!player.isPlay) {
            seat.setGeryHead();
            continue;
        }
        if (player.seatId == curPlayerId && gameStatus == TableStatus::Bet)
            seat.updateTime(leftTime);
        else
            seat.StopTimeAction();
        if (isOwnView(view)) {
            for (int i = 0; i < int(own.cards.size()); ++i) {
                const CardSprite card = createCard(own.cards[i]);
                m_roleLayer.addChild(card, ownCardDepth);
                card.setPosition(ownCardPos(i));
                card.setScale(ownCardScale);
                m_CardSprite[view].push_back(card);
            }
        } else if (gameStatus == TableStatus::Bet) {
            addBackCards(view);
        }
    }
}

void GameScene_dzpk::addBackCards(int view)
{
    for (int i = 0; i < cardsNumber; ++i) {
        const CardSprite card = createCard(Card());
        m_cardLayer.addChild(card);
        card.setPosition(SEND_CARD_POS[view] + Point(10.0 * i, 0));
        card.setScale(otherCardScale);
        m_CardSprite[view].push_back(card);
    }
}

void GameScene_dzpk::setPlayerView(int view, PlayerInfo player)
{
    if (isSelf(player.uid))
        player.nickName = " ";
    PlayerBase& seat = *playerInfoList[view];
    seat.show();
    seat.setPalyerInfo(player, !isOwnView(view));
    cardTypeBg[view].setZOrder(isOwnView(view) ? ownCardDepth + 1 : cardTypeDepth);
    if (isOwnView(view)) {
        seat.setPosition(OWN_SEAT_POS);
        seatBtns[view].setPosition(OWN_SEAT_POS);
        seat.changeInfoBg();
        cardTypeBg[view].setPosition(OWN_CARD_TYPE_POS);
        chipBg[view].setPosition(OWN_CHIP_BG_POS);
    } else if (view == MY_VIEW_ID) {
        seat.flipInfoBg();
        seat.setPosition(SEAT_POS[view]);
        seatBtns[view].setPosition(SEAT_POS[view]);
        cardTypeBg[view].setPosition(cardTypePos(view));
        chipBg[view].setPosition(CHIP_BG_POS[view]);
    }
}

Point GameScene_dzpk::seatPos(int view) const
{
    return isOwnView(view) ? OWN_SEAT_POS : SEAT_POS[view];
}

// The seats on the right carry their tag at the left end of the plate, those on the left (and a watched bottom seat)
// at the right end.
Point GameScene_dzpk::cardTypePos(int view)
{
    return CARD_TYPE_POS[view] + cardTypeDrop + Point(view < MY_VIEW_ID ? cardTypeAside : -cardTypeAside, 0);
}

Point GameScene_dzpk::chipBgPos(int view) const
{
    return isOwnView(view) ? OWN_CHIP_BG_POS : CHIP_BG_POS[view];
}

void GameScene_dzpk::playerEnter(const PlayerInfo& player)
{
    if (!player.seatId)
        return;
    const PlayerInfo& record = putPlayer(player);
    resetPlayerStatus();
    const int view = getViewIdBySeatId(*record.seatId);
    setPlayerView(view, record);
    playerInfoList[view]->handleOffLine(0);
    playerInfoList[view]->EffectType(record);
    updatePlayerView();
    updateSeatView();
}

void GameScene_dzpk::onSocketSitDown(const SitResult& sat)
{
    if (sat.sitResult != 0) {
        if (sat.seatId)
            sitFail(sat.sitResult, *sat.seatId);
        return;
    }
    if (sat.user && sat.user->seatId)
        sitSucceed(*sat.user);
}

void GameScene_dzpk::sitSucceed(const PlayerInfo& player)
{
    const PlayerInfo& record = putPlayer(player);
    if (isSelf(record.uid)) {
        mySeatID = record.seatId;
        m_ring.turnTo(mySeatID);
        isPartake = record.isPlay;
        myselfStatus = Own::SittingOut;
        resetShowView();
        updateDeskInfo();
    } else {
        const int view = getViewIdBySeatId(*record.seatId);
        setPlayerView(view, record);
        playerInfoList[view]->handleOffLine(0);
    }
    updatePlayerView();
    updateSeatView();
}

void GameScene_dzpk::sitFail(int result, Seat seat)
{
    if (result == int(SitCode::ChipInsufficient))
        openBuyIn(seat);
    else if (result == int(SitCode::HasOther))
        services().ui.showToast(services().texts("alreadey_taken"));
}

void GameScene_dzpk::openBuyIn(Seat seat)
{
    services().dialogs.showDialog(
        routes::BuyChipsLayer,
        {.min = limitMin, .max = limitMax, .callback = owner().guard([this, seat] { m_processer.sendSitDown(seat); })});
}

void GameScene_dzpk::standUp(const StandUpRecord& stood)
{
    if (!stood.seatId)
        return;
    const Seat seat = *stood.seatId;
    if (stood.reason == int(StandReason::ChipInsufficient) && seat == mySeatID)
        openBuyIn(seat);
    if (const auto found = std::ranges::find(m_PlayerList, std::optional(seat), &PlayerInfo::seatId);
        found != m_PlayerList.end()) {
        m_PlayerList.erase(found);
        const int view = getViewIdBySeatId(seat);
        PlayerBase& widget = *playerInfoList[view];
        widget.StopTimeAction();
        widget.resetStatus();
        widget.setAllinShow(false);
        widget.hide();
        for (const CardSprite& card : std::exchange(m_CardSprite[view], {}))
            card.remove();
        cardTypeBg[view].hide();
    }
    if (myselfStatus != Own::Standing && seat == mySeatID) {
        mySeatID.reset();
        myselfStatus = Own::Standing;
        updateDeskInfo();
    }
    updateSeatView();
}

// The table turns so that the own seat is at the bottom centre, and every seat is drawn anew.
void GameScene_dzpk::resetShowView()
{
    for (int view = 1; view <= viewCount; ++view) {
        createPlayerBase(view);
        seatBtns[view].setPosition(SEAT_POS[view]);
        cardTypeBg[view].setPosition(cardTypePos(view));
        chipBg[view].setPosition(CHIP_BG_POS[view]);
        chipBg[view].hide();
        // A hand type belongs to the seat's old view; the own one is shown again below when a hand runs.
        cardTypeBg[view].hide();
        for (const CardSprite& card : std::exchange(m_CardSprite[view], {}))
            card.remove();
    }
    const bool running = gameStatus == TableStatus::Start || gameStatus == TableStatus::Bet;
    for (const PlayerInfo& player : m_PlayerList) {
        const int view = getViewIdBySeatId(*player.seatId);
        setPlayerView(view, player);
        // Cards still to be dealt will go to the new views themselves.
        if (running && player.inHand() && !m_dealPending)
            addBackCards(view);
        if (betData[player.seatId->number] > 0)
            setBetPlate(view, betData[player.seatId->number]);
    }
    if (curPlayerId)
        updateLight(seatPos(getViewIdBySeatId(*curPlayerId)));
    if (running)
        setDealTipPos({});
    updatePlayerView();
}

// Whatever the last table or hand left: a snapshot draws on a clean table.
void GameScene_dzpk::clearTable()
{
    layout().stopActions(resetTag);
    resetData();
    m_PlayerList.clear();
    curPlayerId.reset();
    for (int view = 1; view <= viewCount; ++view) {
        playerInfoList[view]->StopTimeAction();
        playerInfoList[view]->hide();
    }
}

void GameScene_dzpk::updateSeatView()
{
    for (int view = 1; view <= viewCount; ++view)
        seatBtns[view].setVisible(!isSeated() || playerInfoList[view]->isVisible());
}

void GameScene_dzpk::updatePlayerView()
{
    for (const PlayerInfo& player : m_PlayerList) {
        PlayerBase& seat = *playerInfoList[getViewIdBySeatId(*player.seatId)];
        seat.updateJiFen(player.money);
        if (!player.isPlay || player.isLose == Loss::Folded)
            seat.setGeryHead();
        else
            seat.setBackGeryHead();
    }
}

void GameScene_dzpk::updateUserMoney(Seat seat, Chips money)
{
    const auto found = std::ranges::find(m_PlayerList, std::optional(seat), &PlayerInfo::seatId);
    if (found == m_PlayerList.end())
        return;
    found->money = money;
    playerInfoList[getViewIdBySeatId(seat)]->updateJiFen(money);
}

void GameScene_dzpk::updateDeskInfo()
{
    const LanguageMgr& texts = services().texts;
    const Formats& formats = services().formats;
    layout()
        .find<Label>("txtDeskInfo")
        .setText(texts("stakes") + ": " + formats.getStringGold(base) + "/" + formats.getStringGold(2 * base));
    layout().find("txtWait").setVisible(isSeated() && (!isPartake || gameStatus == TableStatus::End));
}

void GameScene_dzpk::updateCardType(int view, int type)
{
    if (view < 1 || view > viewCount)
        return;
    const Node& plate = cardTypeBg[view];
    const QStringList names = services().texts.getLocalTable("dzpk_card_type");
    if (!isKnownCardType(type) || !playerInfoList[view]->isVisible() || type > names.size()) {
        plate.hide();
        return;
    }
    plate.find<Label>("text").setText(names[type - 1]);
    plate.show();
}

void GameScene_dzpk::updateLight(Point target)
{
    m_light.show();
    m_light.setRotation(lightRotation(target));
}

void GameScene_dzpk::setDealTipPos(Callback callback)
{
    if (!bankSeat) {
        if (callback)
            callback();
        return;
    }
    const int view = getViewIdBySeatId(*bankSeat);
    m_dealTip.show();
    m_dealTip.run(
        sequence(moveTo(DEALER_TIP_TIME, isOwnView(view) ? OWN_DEALER_TIP_POS : DEALER_TIP_POS[view]), call([callback] {
                     if (callback)
                         callback();
                 })));
}

void GameScene_dzpk::setBetPlate(int view, Chips amount)
{
    chipBg[view].find<Label>("amount").setText(services().formats.getStringGold(amount, 1));
    chipBg[view].show();
}

CardSprite GameScene_dzpk::createCard(Card card) const
{
    return CardSprite::make(services().stage, card);
}

void GameScene_dzpk::onSocketOfflineIcon(Uid uid, int flag)
{
    if (const PlayerInfo* player = getUserInfoByUid(uid))
        playerInfoList[getViewIdBySeatId(*player->seatId)]->handleOffLine(flag == 0 ? 0 : 1);
}

void GameScene_dzpk::updateUserVip(const MoneyChange& change)
{
    PlayerInfo* player = getUserInfoByUid(change.uid);
    if (!player)
        return;
    player->svipLevel = change.svipLevel;
    player->level = change.level;
    player->valid = change.valid;
    PlayerBase& seat = *playerInfoList[getViewIdBySeatId(*player->seatId)];
    seat.updateVip(change.valid, change.level);
    seat.showSVipHeadMark(change.svipLevel);
    if (isSelf(change.uid))
        setFreeImage(change.freemagic);
}

void GameScene_dzpk::autoExchangeChips(const TopUp& topUp)
{
    if (topUp.seatID)
        updateUserMoney(*topUp.seatID, topUp.chips);
}

// --- Chat

void GameScene_dzpk::Chat(const ChatLine& line)
{
    const PlayerInfo* sender = getUserInfoByUid(line.uid);
    if (!sender)
        return;
    playerInfoList[getViewIdBySeatId(*sender->seatId)]->ShowTalk(line.text);
    PlayerInfo shown = *sender;
    if (isSelf(shown.uid))
        shown.nickName = " ";
    if (m_chatLayer)
        m_chatLayer->addItemToJilu(shown, line.text);
}

void GameScene_dzpk::ChatImage(const ChatLine& line)
{
    if (const PlayerInfo* sender = getUserInfoByUid(line.uid))
        playerInfoList[getViewIdBySeatId(*sender->seatId)]->ShowImage(line.number);
}

void GameScene_dzpk::ChatVipImage(const ChatLine& line)
{
    if (const PlayerInfo* sender = getUserInfoByUid(line.uid))
        playerInfoList[getViewIdBySeatId(*sender->seatId)]->ShowVipImage(line.number);
}

void GameScene_dzpk::ChatImageface(Uid from, int prop, Uid to, Chips)
{
    const PlayerInfo* sender = getUserInfoByUid(from);
    const PlayerInfo* target = getUserInfoByUid(to);
    if (sender && target)
        playHongDong(seatPos(getViewIdBySeatId(*sender->seatId)), seatPos(getViewIdBySeatId(*target->seatId)), prop);
}

void GameScene_dzpk::addFriend(Uid from, Uid to, Chips)
{
    const PlayerInfo* requester = getUserInfoByUid(from);
    const PlayerInfo* target = getUserInfoByUid(to);
    if (!requester || !target)
        return;
    const Picture mail = m_roleLayer.add<Picture>("friend/game_friend_mail.png");
    mail.setAnchor(anchor::centre);
    mail.setPosition(seatPos(getViewIdBySeatId(*requester->seatId)));
    mail.setZOrder(60);
    mail.run(sequence(moveTo(500ms, seatPos(getViewIdBySeatId(*target->seatId))), removeSelf()));
}

} // namespace quorvel::dzpk
