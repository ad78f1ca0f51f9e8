/*
 * Draws players at views, which are counted from the own seat, while the records go by seat;
 * `viewOf` joins the two. `rebuild` has to make the widgets before anything else touches them, and
 * `fill` then binds a player to one and shows it. Badges and cards lie outside the seat widgets,
 * so hiding or greying a seat reaches for them separately. The dealer marker has to be added
 * before it can be placed.
 */
#include "games/zjh/Seats.h"

#include "services/Services.h"

namespace quorvel::zjh {

namespace {

// The badges lie on the lower edge of each seat's cards, so they and the seats draw above the card layer.
constexpr int seatDepth = 3;
// In the order of `Badge` without `Keep`, so a badge's text is at its value less one: `Folded` is
// 2 and takes entry 1.
constexpr std::array badgeKeys{"see_card", "fold_the_card", "compare_lose", "changed_card"};
constexpr QPointF badgeOnHead{70, 100};

} // namespace

Seats::Seats(Services& services, const Node& widget, const TableState& table, TableCards& cards, Taps taps)
    : m_services(services), m_widget(widget), m_table(table), m_cards(cards), m_taps(std::move(taps))
{}

// What a widget showed is lost with it, so the caller has to fill the taken seats again.
void Seats::rebuild()
{
    for (const int view : allViews) {
        m_widgets[view].node().remove();
        m_widgets[view] = createPlayerBase(view);
    }
}

Weak<PlayerBase> Seats::createPlayerBase(int view)
{
    const auto seat = m_widget.add<PlayerBase>(m_services, view);
    seat->setName(QString("seat_%1").arg(view));
    seat->setZOrder(seatDepth);
    seat->setPosition(TableCfg::HEAD_ICON_POS[view]);
    // The uid is read at the tap, not now, because one widget serves whoever is filled in later.
    seat->addHeadTouchCallBack([this, seat] { m_taps.head(seat->uid()); });
    seat->addVIPTouchCallBack([this, seat] { m_taps.vipTitle(seat->uid()); });
    seat->addVaritorCB([this, seat] {
        // Time warnings are for the own player alone.
        if (seat->uid() == m_table.uid)
            seat->warnOfTime();
    });
    return seat;
}

void Seats::fill(const PlayerInfo& player) const
{
    const int view = m_table.viewOf(player);
    const auto& seat = m_widgets[view];
    seat->show();
    seat->setPalyerInfo(player, !m_table.isOwnView(view));
}

void Seats::hide(int view) const
{
    const auto& seat = m_widgets[view];
    seat->hide();
    seat->StopTimeAction();
    // The badge hangs on the table's own panel and would stay behind if only the widget were
    // hidden.
    KanPaiVisivle(view, false);
    unGreyNode(view, GreyPart::Both, CardKind::Backs);
}

void Seats::showMoney(Seat seat, Chips money) const
{
    of(seat)->updateJiFen(money);
}

void Seats::KanPaiVisivle(int view, bool show, Badge kind) const
{
    if (m_table.isOwnView(view))
        return;
    const Surface badge = m_widget.find<Surface>(QString("Panel_kanpai/Image_%1").arg(view));
    badge.setVisible(show);
    // `Keep` has no text of its own and must not reach the lookup, where it would give index -1.
    if (kind != Badge::Keep) {
        badge.find<Label>("Label_24").setText(m_services.texts(badgeKeys[int(kind) - 1]));
        badge.setLook(kind == Badge::Folded || kind == Badge::Beaten ? "pill" : "title");
    }
}

void Seats::hideBadges() const
{
    for (const int view : allViews)
        KanPaiVisivle(view, false);
}

void Seats::setGreyNode(int view, GreyPart part, CardKind kind) const
{
    // `Both` passes this test and the next, so it greys the head and the cards.
    if (part != GreyPart::Cards)
        m_widgets[view]->setGeryHead();
    if (part != GreyPart::Head)
        m_cards.greyCards(view, kind, true);
}

void Seats::unGreyNode(int view, GreyPart part, CardKind kind) const
{
    if (part != GreyPart::Cards)
        m_widgets[view]->setBackGeryHead();
    if (part != GreyPart::Head)
        m_cards.greyCards(view, kind, false);
}

void Seats::startTurnRing(std::optional<Seat> seat, Millis time) const
{
    // No seat, or a seat without a player, starts no ring.
    if (!seat || !m_table.roster.at(*seat))
        return;
    of(*seat)->updateTime(time);
    if (m_table.isOwn(seat))
        m_services.bridge.shakeOneTime();
}

void Seats::stopRing(std::optional<Seat> seat) const
{
    if (seat)
        of(*seat)->StopTimeAction();
}

void Seats::stopRings() const
{
    for (const auto& seat : m_widgets)
        seat->StopTimeAction();
}

void Seats::ClearEffect() const
{
    for (const auto& seat : m_widgets)
        seat->setWinShow(false);
}

Picture Seats::putAllInBadge(int view)
{
    // A second badge for the same view replaces the first instead of lying on top of it.
    m_allinText[view].remove();
    const Picture badge = m_widgets[view]->head().add<Picture>("game/game_img_allin.png");
    badge.setPosition(badgeOnHead);
    badge.setZOrder(100);
    m_allinText[view] = badge;
    return badge;
}

void Seats::dropAllInBadge(int view)
{
    // The slot is emptied along with the badge, so dropping twice works on an empty node.
    std::exchange(m_allinText[view], {}).remove();
}

void Seats::ClearAllinEffect()
{
    for (const int view : allViews) {
        m_widgets[view]->setAllinShow(false);
        dropAllInBadge(view);
    }
}

void Seats::addDealer()
{
    m_dealer = m_widget.add<Picture>("zhuang.png");
    // One above the seats, and hidden until `placeDealer` finds a spot.
    m_dealer.setZOrder(seatDepth + 1);
    m_dealer.setPosition(TableCfg::potCentre);
    m_dealer.hide();
}

// `then` runs on each path, even without a dealer, because the deal hangs on it. It comes at once
// unless the marker slides; then it waits 1 s, 500 ms for the move and 500 ms of rest.
void Seats::placeDealer(bool sliding, Callback then) const
{
    const auto done = [then] {
        if (then)
            then();
    };
    if (!m_table.curZhuang) {
        m_dealer.hide();
        done();
        return;
    }
    const Point spot = TableCfg::ZhuangPoint[m_table.viewOf(*m_table.curZhuang)];
    m_dealer.show();
    if (!sliding) {
        m_dealer.setPosition(spot);
        done();
        return;
    }
    m_dealer.run(sequence(moveTo(500ms, spot), delay(500ms), call(done)));
}

} // namespace quorvel::zjh
