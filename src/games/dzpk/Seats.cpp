#include "games/dzpk/Seats.h"

#include "services/Services.h"

namespace quorvel::dzpk {

using namespace TableCfg;

namespace {

// Dark on the gold plate: a light ink with an outline was lost on it.
constexpr QColor cardTypeInk(60, 30, 0);
constexpr Size cardTypeSize{150, 38};
// Below the plate beside the head: at the table's own point, 35 below the seat, it lay on the seat's chips.
constexpr Point cardTypeDrop{0, -27};
// And aside, away from the action tag under the plate's end, which it lay on.
constexpr double cardTypeAside = 20;
constexpr double edgeMargin = 8;
// Above the cards that a showdown reveals.
constexpr int cardTypeDepth = 35;

} // namespace

Seats::Seats(Services& services, const Node& desk, const Node& roles, Hooks hooks)
    : Lifetime(desk.owner()), m_services(services), m_desk(desk), m_roles(roles), m_hooks(std::move(hooks))
{
    m_state.uid = services.userInfo.uid;
    m_dealTip = m_desk.add<Picture>("dzpk/zhuang.png");
    m_dealTip.setName("dealTip");
    m_dealTip.setAnchor(anchor::centre);
    m_dealTip.setPosition(DEALER_TIP_HOME);
    m_light = m_desk.add<Picture>("game/light.png");
    m_light.setName("light");
    // It hangs from its pivot and turns from there.
    m_light.setAnchor(anchor::top);
    m_light.setPosition(LIGHT_PIVOT);
    m_light.hide();

    for (int view = 1; view <= viewCount; ++view) {
        const Picture sit = m_desk.add<Picture>("game/btSit.png");
        sit.setName(QString("btSit%1").arg(view));
        sit.setAnchor(anchor::centre);
        sit.setPosition(SEAT_POS[view]);
        sit.onTap([this, view] { m_hooks.sit(seatAt(view)); });
        m_sitButtons[view] = sit;

        const Node type = m_roles.add<Node>();
        type.setName(QString("cardType%1").arg(view));
        type.setSize(cardTypeSize);
        type.setAnchor(anchor::centre);
        type.setPosition(cardTypePos(view));
        type.setZOrder(cardTypeDepth);
        const NineSlice background = type.add<NineSlice>("game/card_type_bg.png", cardTypeSize, QRectF(19, 17, 1, 1));
        background.setName("bg");
        background.setAnchor(anchor::centre);
        background.setPosition(type.centre());
        const int textSize = services.config.language == Language::English ? 20 : 24;
        const Label text = type.add<Label>(QString(), textSize, cardTypeInk);
        text.setBold(true);
        text.setName("text");
        text.setAnchor(anchor::centre);
        text.setPosition(type.centre());
        text.setFitWidth(type.width() - 8);
        type.hide();
        m_cardTypes[view] = type;

        createPlayerBase(view);
    }
    updateDeskInfo();
}

int Seats::seatDepth(int view) const
{
    return view > MY_VIEW_ID || (view == MY_VIEW_ID && !isSeated()) ? 9 - view : 0;
}

void Seats::createPlayerBase(int view)
{
    m_widgets[view].node().remove();
    const auto seat = m_roles.add<PlayerBase>(m_services);
    seat->setName(QString("PlayerBase%1").arg(view));
    seat->initTalk(TALK_DIRECTION[view] == 2 ? TalkBubble::Growth::Rightwards : TalkBubble::Growth::Leftwards,
                   TALK_POS[view]);
    seat->setPosition(SEAT_POS[view]);
    if (view > MY_VIEW_ID || (view == MY_VIEW_ID && !isSeated()))
        seat->flipInfoBg();
    seat->setZOrder(seatDepth(view));
    seat->hide();
    PlayerBase* widget = seat.get();
    seat->addHeadTouchCallBack([this, widget] { m_hooks.profile(widget->player().uid); });
    seat->addVIPTouchCallBack([this, widget] { m_hooks.vipTitle(widget->player().uid); });
    seat->addVaritorCB([this, widget] { m_hooks.lateTurn(*widget); });
    m_widgets[view] = seat;
}

Point Seats::seatPos(int view) const
{
    return isOwnView(view) ? OWN_SEAT_POS : SEAT_POS[view];
}

// The seats on the right carry their tag at the left end of the plate, those on the left (and a watched bottom seat)
// at the right end.
Point Seats::cardTypePos(int view)
{
    const Point place =
        CARD_TYPE_POS[view] + cardTypeDrop + Point(view < MY_VIEW_ID ? cardTypeAside : -cardTypeAside, 0);
    // Whole on the screen: the seats at the edges would carry it past them.
    const double half = cardTypeSize.width() / 2 + edgeMargin;
    return {std::clamp(place.x(), half, designSize.width() - half), place.y()};
}

void Seats::join(const Snapshot& snapshot)
{
    for (int view = 1; view <= viewCount; ++view) {
        at(view).StopTimeAction();
        at(view).hide();
    }
    m_state.uid = m_services.userInfo.uid;
    m_state.join(snapshot);
    updateDeskInfo();
    resetShowView();
}

void Seats::drawJoined(std::chrono::seconds leftTime)
{
    for (const PlayerInfo& player : players()) {
        const int view = viewOf(*player.seatId);
        setPlayerView(view, player);
        PlayerBase& seat = at(view);
        if (isSelf(player.uid) && isSeated())
            seat.EffectType(player);
        if (!player.isPlay) {
            seat.setGeryHead();
            continue;
        }
        if (player.seatId == m_state.turn && status() == TableStatus::Bet)
            seat.updateTime(leftTime);
        else
            seat.StopTimeAction();
    }
    if (isHandRunning())
        setDealTipPos({});
    updateSeatView();
}

void Seats::enter(const PlayerInfo& player)
{
    const PlayerInfo& record = m_state.put(player);
    resetPlayerStatus();
    const int view = viewOf(*record.seatId);
    setPlayerView(view, record);
    at(view).handleOffLine(0);
    at(view).EffectType(record);
    updatePlayerView();
    updateSeatView();
}

void Seats::sat(const PlayerInfo& player)
{
    if (m_state.sat(player)) {
        resetShowView();
        updateDeskInfo();
    } else {
        const int view = viewOf(*player.seatId);
        setPlayerView(view, *byUid(player.uid));
        at(view).handleOffLine(0);
    }
    updatePlayerView();
    updateSeatView();
}

bool Seats::stoodUp(Seat seat)
{
    const bool wasOwn = seat == mySeat() && own() != Own::Standing;
    // Nobody acts from an empty seat: the light that points at it goes, whoever's turn the server says it is.
    if (m_lit == seat)
        hideLight();
    const bool known = m_state.stoodUp(seat);
    if (known) {
        const int view = viewOf(seat);
        PlayerBase& widget = at(view);
        widget.StopTimeAction();
        widget.resetStatus();
        widget.setAllinShow(false);
        widget.hide();
        m_cardTypes[view].hide();
    }
    if (wasOwn)
        updateDeskInfo();
    updateSeatView();
    return known;
}

void Seats::clearHand()
{
    m_state.clearHand();
    m_dealTip.stopAllActions();
    for (int view = 1; view <= viewCount; ++view) {
        m_cardTypes[view].hide();
        at(view).setLightShow(false);
        at(view).setWinShow(false, false);
        at(view).setZOrder(seatDepth(view));
    }
    if (players().size() < 2)
        placeIdleDealer();
    hideLight();
    resetPlayerStatus();
}

void Seats::setPlayerView(int view, PlayerInfo player)
{
    if (isSelf(player.uid))
        player.nickName = " ";
    PlayerBase& seat = at(view);
    seat.show();
    seat.setPalyerInfo(player, !isOwnView(view));
    m_cardTypes[view].setZOrder(isOwnView(view) ? ownCardDepth + 1 : cardTypeDepth);
    if (isOwnView(view)) {
        seat.setPosition(OWN_SEAT_POS);
        m_sitButtons[view].setPosition(OWN_SEAT_POS);
        seat.changeInfoBg();
        m_cardTypes[view].setPosition(OWN_CARD_TYPE_POS);
    } else if (view == MY_VIEW_ID) {
        seat.flipInfoBg();
        seat.setPosition(SEAT_POS[view]);
        m_sitButtons[view].setPosition(SEAT_POS[view]);
        m_cardTypes[view].setPosition(cardTypePos(view));
    }
}

void Seats::resetShowView()
{
    for (int view = 1; view <= viewCount; ++view) {
        createPlayerBase(view);
        m_sitButtons[view].setPosition(SEAT_POS[view]);
        m_cardTypes[view].setPosition(cardTypePos(view));
        // A hand type belongs to the seat's old view; the own one is shown again when a hand runs.
        m_cardTypes[view].hide();
    }
    for (const PlayerInfo& player : players())
        setPlayerView(viewOf(*player.seatId), player);
    if (m_state.turn)
        updateLight(*m_state.turn);
    if (isHandRunning())
        setDealTipPos({});
    updatePlayerView();
}

void Seats::updateSeatView()
{
    for (int view = 1; view <= viewCount; ++view)
        m_sitButtons[view].setVisible(!isSeated() || at(view).isVisible());
}

void Seats::updatePlayerView()
{
    for (const PlayerInfo& player : players()) {
        PlayerBase& seat = of(player);
        seat.updateJiFen(player.money);
        if (!player.isPlay || player.isLose == Loss::Folded)
            seat.setGeryHead();
        else
            seat.setBackGeryHead();
    }
}

void Seats::updateUserMoney(Seat seat, Chips money)
{
    PlayerInfo* found = m_state.bySeat(seat) ? byUid(m_state.bySeat(seat)->uid) : nullptr;
    if (!found)
        return;
    found->money = money;
    at(viewOf(seat)).updateJiFen(money);
}

void Seats::updateDeskInfo()
{
    // The blinds are written out whole.
    m_desk.parent()
        .find<Label>("txtDeskInfo")
        .setText(m_services.texts("stakes") + ":" + QString::number(base()) + "/" + QString::number(2 * base()));
    m_desk.parent().find("txtWait").setVisible(isSeated() && (!m_state.partake || status() == TableStatus::End));
}

void Seats::updateCardType(int view, int type)
{
    if (view < 1 || view > viewCount)
        return;
    const Node& plate = m_cardTypes[view];
    const QStringList names = m_services.texts.getLocalTable("dzpk_card_type");
    if (!isKnownCardType(type) || !at(view).isVisible() || type > names.size()) {
        plate.hide();
        return;
    }
    plate.find<Label>("text").setText(names[type - 1]);
    plate.show();
}

void Seats::hideCardTypes()
{
    for (int view = 1; view <= viewCount; ++view)
        m_cardTypes[view].hide();
}

void Seats::startTurn(Millis time, bool clearsTag, bool playsCue)
{
    if (!m_state.turn)
        return;
    const int view = viewOf(*m_state.turn);
    PlayerBase& widget = at(view);
    widget.updateTime(std::max(time, Millis(0)));
    if (clearsTag)
        widget.resetStatus();
    updateLight(*m_state.turn);
    if (isMyTurn()) {
        m_services.bridge.shakeOneTime();
        if (playsCue)
            m_services.sound.playSound("sound_self_xiazhu");
    }
}

void Seats::stopRings()
{
    for (int view = 1; view <= viewCount; ++view)
        at(view).StopTimeAction();
}

void Seats::updateLight(Seat seat)
{
    m_lit = seat;
    m_light.show();
    m_light.setRotation(lightRotation(seatPos(viewOf(seat))));
}

void Seats::setDealTipPos(Callback callback)
{
    if (!m_state.dealer) {
        if (callback)
            callback();
        return;
    }
    const int view = viewOf(*m_state.dealer);
    m_dealTip.show();
    m_dealTip.run(
        sequence(moveTo(DEALER_TIP_TIME, isOwnView(view) ? OWN_DEALER_TIP_POS : DEALER_TIP_POS[view]), call([callback] {
                     if (callback)
                         callback();
                 })));
}

void Seats::placeIdleDealer()
{
    m_dealTip.setPosition(DEALER_TIP_IDLE);
}

void Seats::updatePlayerStatus(int view, int status)
{
    const std::optional<ActionTag> tag = actionTag(status);
    if (!tag || view < 1 || view > viewCount)
        return;
    const bool allIn = status == int(Operate::AllIn);
    at(view).updateStatus(tag->image, tag->literal ? tag->text : m_services.texts(tag->text),
                          allIn ? QColor(255, 246, 0) : QColor(20, 40, 94));
}

void Seats::resetPlayerStatus()
{
    for (int view = 1; view <= viewCount; ++view)
        at(view).resetStatus();
}

} // namespace quorvel::dzpk
