// The two marks that point at a seat of the hold'em table: the light that turns towards the seat whose turn it is, and
// the dealer button that moves to the dealer's seat.
#pragma once

#include "games/dzpk/Records.h"
#include "games/dzpk/TableCfg.h"
#include "stage/Widgets.h"

namespace quorvel::dzpk {

class TurnMarks {
public:
    explicit TurnMarks(const Node& desk);

    // The seat that the light points at, at the seat's place.
    std::optional<Seat> lit() const { return m_lit; }
    void light(Seat seat, Point seatPlace);
    void hideLight();
    // The button moves to the place, then `done`.
    void moveDealer(Point place, Callback done) const;
    void stopDealer() const { m_dealTip.stopAllActions(); }
    void placeIdleDealer() const { m_dealTip.setPosition(TableCfg::DEALER_TIP_IDLE); }

private:
    Picture m_dealTip;
    Picture m_light;
    std::optional<Seat> m_lit;
};

} // namespace quorvel::dzpk
