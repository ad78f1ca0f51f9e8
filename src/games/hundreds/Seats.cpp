/*
 * Creates the six seats and keeps track of the round's big winner. The hat's flight, the crowns
 * and late arrivals are tied together by bigWinnerUID, which outlives a change of seat.
 */
#include "games/hundreds/Seats.h"

#include "games/hundreds/TableCfg.h"
#include "stage/Action.h"

namespace quorvel::hundreds {

Seats::Seats(UiServices& services, Node root, const PlayerNode::Taps& taps) : m_root(std::move(root))
{
    for (int number = 1; number <= seatCount; ++number) {
        m_sitPlay[number - 1] = m_root.add<PlayerNode>(services, Seat{number}, taps);
        // Seat numbers start at 1: the array is indexed with number - 1, the point table with the
        // number itself.
        at(number).setPosition(TableCfg::sitUserPoint[number]);
        at(number).setZOrder(TableCfg::CardZorder);
    }
}

PlayerNode& Seats::seat(const PlayerInfo& player) const
{
    // Needs a seatId from 1 to 6, which isSeated() tells; at() throws on other numbers.
    PlayerNode& node = at(player.seatId->number);
    node.setUserInfo(player);
    // Comes after setUserInfo(), which hides the crown when the seat changes hands.
    if (bigWinnerUID == player.uid)
        node.setCrownVisible(true);
    return node;
}

void Seats::vacate(Seat seat) const
{
    at(seat.number).setUnUser();
    // The initial 0 and targets beyond 6 match no seat, so the hat is left alone for them.
    if (m_CurSeatHot == seat.number)
        HideBigWinHat();
}

void Seats::BigWinHat(Uid uid, int target, const Callback& landed)
{
    if (!m_winHot) {
        m_winHot = m_root.add<Picture>("Polt/Game_bairen_polt11.png");
        m_winHot.setName("winHot");
        m_winHot.setZOrder(1);
    }
    // The hat is reused, and its last flight left it small, tilted and hidden, so each flight
    // starts by undoing that.
    m_winHot.setPosition(600, 450);
    m_winHot.setScale(1);
    m_winHot.setRotation(0);
    m_winHot.show();
    m_CurSeatHot = target;
    setBigWinnerUID(uid);

    const auto crown = [this, uid] {
        for (const Weak<PlayerNode>& node : m_sitPlay) {
            // Compared again on landing, as the winner may have been replaced or cleared during
            // the 200 ms flight.
            if (node->uid() == uid && bigWinnerUID == uid)
                node->setCrownVisible(true);
        }
    };
    // The hat shrinks to 0.25 and tilts to -20, just like a seat's crown, which appears before the
    // hat vanishes.
    m_winHot.run(
        sequence(spawn(moveTo(200ms, TableCfg::sitUserHot[target]), scaleTo(200ms, 0.25), rotateTo(200ms, -20)),
                 call(crown), call(landed), vanish()));
}

void Seats::HideBigWinHat() const
{
    m_winHot.hide();
}

void Seats::hideAllCrown() const
{
    // bigWinnerUID stays set, so seat() would crown that player again until it is cleared.
    for (const Weak<PlayerNode>& node : m_sitPlay)
        node->setCrownVisible(false);
}

} // namespace quorvel::hundreds
