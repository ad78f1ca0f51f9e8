#include "games/dzpk/Payout.h"

#include "services/Services.h"
#include "table/JettonSprite.h"

namespace quorvel::dzpk {

using namespace TableCfg;

namespace {

constexpr Millis sweepTime = 300ms;
constexpr Millis returnTime = 400ms;
constexpr Millis payoutPause = 500ms;
constexpr Millis potFlight = 700ms;
constexpr Millis riseTime = 500ms;
// Behind every seat, the lowest of which lies at 0.
constexpr int winnerDepth = -1;
// The amount won rises from over the head by this much. Where that would carry it off the screen, onto a corner button
// or onto the hand or the name of the seat above, it starts lower, so that it ends at the highest point it may reach.
constexpr double winLabelRise = 120;
constexpr std::array<double, viewCount + 1> winLabelCeiling{0, 670, 611, 400, 208, 720, 200, 400, 611, 670};
// The own amount rises left of the own cards, whose left edge it would cover.
constexpr Point ownWinLabelAside{-20, 0};
// The plate's own chip lies this far into it.
constexpr Point plateChip{18, 0};
// A pot's name over its flying plate, at most this wide.
constexpr double potNameWidth = 160;

Callback once(Callback callback)
{
    return [callback = std::make_shared<Callback>(std::move(callback))] {
        if (const Callback run = std::exchange(*callback, {}))
            run();
    };
}

} // namespace

Payout::Payout(Services& services, Seats& seats, const Node& table, const Node& desk, const Node& flights)
    : Lifetime(desk.owner()), m_services(services), m_seats(seats), m_flights(flights),
      m_potPlate(table.find("potPlate")), m_potLabel(table.find<Label>("potPlate/txtPot"))
{
    for (int view = 1; view <= viewCount; ++view) {
        const Picture plate = desk.add<Picture>("game/s_jetton_bg.png");
        plate.setName(QString("chipBg%1").arg(view));
        plate.setAnchor(anchor::left);
        plate.setPosition(CHIP_BG_POS[view]);
        const Picture chip = plate.add<Picture>("game/s_jetton.png");
        chip.setAnchor(anchor::centre);
        chip.setPosition(plateChip.x(), plate.height() / 2);
        const Label amount = plate.add<Label>(QString(), 20, QColor(255, 239, 101));
        amount.setName("amount");
        amount.setAnchor(anchor::left);
        amount.setPosition(36, plate.height() / 2);
        amount.setFitWidth(plate.width() - 42);
        plate.hide();
        m_plates[view] = plate;
    }
}

Chips Payout::potShown() const
{
    return m_potLabel.text().toLongLong();
}

Point Payout::chipBgPos(int view) const
{
    return m_seats.isOwnView(view) ? OWN_CHIP_BG_POS : CHIP_BG_POS[view];
}

void Payout::setBetPlate(int view, Chips amount) const
{
    m_plates[view].setPosition(chipBgPos(view));
    m_plates[view].find<Label>("amount").setText(m_services.formats.getStringGold(amount, 1));
    m_plates[view].show();
}

void Payout::flyBet(Seat seat, Callback then)
{
    const int view = m_seats.viewOf(seat);
    // A token: the plate says the amount once the chip is there.
    const auto chip = m_flights.add<JettonSprite>(m_services.stage, m_services.formats, 1, 1);
    chip->setScale(0.5);
    chip->setPosition(m_seats.seatPos(view));
    chip->run(sequence(ease(QEasingCurve::InOutSine, moveTo(BET_ACT_TIME, chipBgPos(view))),
                       call([this, view, seat, then] {
                           if (m_seats.status() == TableStatus::End || m_bets[seat.number] <= 0)
                               return;
                           setBetPlate(view, m_bets[seat.number]);
                           if (then)
                               then();
                       }),
                       removeSelf()));
}

void Payout::replace()
{
    for (int view = 1; view <= viewCount; ++view) {
        m_plates[view].hide();
        if (const Chips bet = m_bets[m_seats.seatAt(view).number]; bet > 0 && m_seats.bySeat(m_seats.seatAt(view)))
            setBetPlate(view, bet);
    }
}

void Payout::sweep(Callback then)
{
    Callback arrived = once(std::move(then));
    bool any = false;
    for (int view = 1; view <= viewCount; ++view) {
        const Seat seat = m_seats.seatAt(view);
        const Chips amount = m_bets[seat.number];
        if (amount <= 0)
            continue;
        any = true;
        m_plates[view].hide();
        m_bets[seat.number] = 0;
        const auto copy = m_flights.add<JettonSprite>(m_services.stage, m_services.formats, 1, amount);
        copy->setScale(0.5);
        copy->setPosition(chipBgPos(view) + plateChip);
        copy->run(sequence(moveTo(sweepTime, POT_POS), call(arrived), removeSelf()));
    }
    if (!any)
        arrived();
}

void Payout::takeBack(Seat seat, Chips amount)
{
    m_bets[seat.number] = std::max<Chips>(0, m_bets[seat.number] - amount);
    PlayerBase& widget = m_seats.at(m_seats.viewOf(seat));
    widget.updateJiFen(landed(widget.player().money, amount));
}

void Payout::flyBack(Seat seat, Chips amount)
{
    const int view = m_seats.viewOf(seat);
    const auto copy = m_flights.add<JettonSprite>(m_services.stage, m_services.formats, 1, amount);
    copy->setScale(0.5);
    copy->setPosition(chipBgPos(view));
    copy->run(sequence(moveTo(returnTime, m_seats.seatPos(view)), removeSelf()));
}

void Payout::showPot(Chips amount) const
{
    // The pot is written out whole, without units or separators.
    m_potLabel.setText(QString::number(amount));
}

void Payout::pay(std::vector<PotPayout> plan, std::function<void(const PoolUser&)> paying, Callback then)
{
    if (plan.empty()) {
        if (then)
            then();
        return;
    }
    const PotPayout pot = plan.front();
    plan.erase(plan.begin());
    Callback next = once([this, plan, paying, then] { pay(plan, paying, then); });
    // The plate keeps what the pots still to be paid hold.
    Chips waiting = 0;
    for (const PotPayout& later : plan)
        waiting = landed(waiting, later.betTotal);
    const QString name =
        pot.index == 0 ? m_services.texts("main_pot")
                       : m_services.texts("side_pot") + (m_sidePots > 1 ? QString(" %1").arg(pot.index) : QString());
    bool any = false;
    for (const PoolUser& paid : pot.paid) {
        if (!m_seats.byUid(paid.uid))
            continue;
        paying(paid);
        WinGoldAnimation(paid, name, any ? Callback() : next);
        any = true;
    }
    showPot(waiting);
    if (!any)
        next();
}

void Payout::WinGoldAnimation(const PoolUser& paid, const QString& pot, Callback then)
{
    const Seat seat = *m_seats.byUid(paid.uid)->seatId;
    const int view = m_seats.viewOf(seat);
    PlayerBase& widget = m_seats.at(view);
    if (m_seats.isOwnView(view))
        m_services.sound.playSound("sound_win");
    const auto done = [then] {
        if (then)
            then();
    };
    // Added to what the seat shows when the chips land: the next pot may start while this seat's chips from the last
    // one are still on their way.
    const auto credit = [this, seat, amount = paid.backChip] {
        m_seats.updateUserMoney(seat, landed(m_seats.at(m_seats.viewOf(seat)).player().money, amount));
    };
    if (paid.winLoseChip <= 0) {
        payOutAct(pot, paid.backChip, view, [credit, done] {
            credit();
            done();
        });
        return;
    }
    // Its glow reaches past the head: behind the other seats it leaves their tags and names in sight.
    widget.setZOrder(winnerDepth);
    widget.setLightShow(true);
    widget.setWinShow(m_winnerView != view, view != MY_VIEW_ID);
    m_winnerView = view;
    m_flights.after(payoutPause, [this, pot, paid, view, credit, done] {
        payOutAct(pot, paid.backChip, view, [this, paid, view, credit, done] {
            const Label won =
                m_flights.add<Label>("+" + m_services.formats.getStringGold(paid.backChip), 34, QColor(255, 217, 94));
            won.setName(QString("won%1").arg(view));
            won.setBold(true);
            won.setOutline(QColor(80, 40, 0));
            won.setAnchor(anchor::centre);
            won.setPosition(winLabelStart(view));
            credit();
            won.run(sequence(moveBy(riseTime, Point(0, winLabelRise)), delay(riseTime), call(done), removeSelf()));
        });
    });
}

Point Payout::winLabelStart(int view) const
{
    const Point head = m_seats.isOwnView(view) ? OWN_SEAT_POS + ownWinLabelAside : SEAT_POS[view];
    return {head.x(), std::min(head.y(), winLabelCeiling[view] - winLabelRise)};
}

void Payout::payOutAct(const QString& pot, Chips amount, int view, Callback then)
{
    const Picture copy = m_flights.add<Picture>("game/jetton_bg.png");
    copy.setName("potPayout");
    copy.setAnchor(anchor::centre);
    copy.setPosition(POT_POS);
    // Which pot it is, above its amount, so that a side pot reads as one.
    const Label title = copy.add<Label>(pot, 20, QColor(255, 255, 255));
    title.setName("name");
    title.setOutline(QColor(40, 20, 0));
    title.setAnchor(anchor::bottom);
    title.setPosition(copy.width() / 2, copy.height());
    title.setFitWidth(potNameWidth);
    const Label label = copy.add<Label>(QString::number(amount), 26, QColor(255, 217, 94));
    label.setName("amount");
    label.setAnchor(anchor::centre);
    label.setPosition(copy.centre());
    label.setBold(true);
    copy.run(sequence(moveTo(potFlight, m_seats.seatPos(view)), call(then), removeSelf()));
}

void Payout::clear()
{
    m_pot = 0;
    m_bets = {};
    m_winnerView = 0;
    for (int view = 1; view <= viewCount; ++view)
        m_plates[view].hide();
    m_potLabel.setText("0");
    m_potPlate.show();
}

} // namespace quorvel::dzpk
