// What the card-exchange and wild-card tables change of the classic one. The parts of the table call these at the
// moments named here; the classic table keeps the defaults.
#pragma once

#include "games/zjh/Messages.h"

namespace quorvel::zjh {

class VariantHooks {
public:
    // Nothing but at the wild-card table, once the card is named; every card is drawn with it.
    virtual Card wildCard() const { return {}; }
    // A variant may keep the see button back.
    virtual bool maySee() const { return true; }

    // The snapshot's own part, before its cards are drawn.
    virtual void setRoomConfigSpecial(const Snapshot&) {}
    // After the classic table's rejoin of a running hand.
    virtual void onRejoined(const Snapshot&) {}
    // Whenever the table clears all cards.
    virtual void clearSpecialCard() {}
    // Own card 1 to 3 has turned face up.
    virtual void openCardCallback(int /*index*/) {}
    // The own cards have come, also after the hand is settled.
    virtual void onOwnCards(const ShownHand&) {}
    // The turn has come to the own seat and no auto-follow bet went.
    virtual void offerOwnTurn() = 0;
    // The turn has gone elsewhere, or the hand is over for the own player.
    virtual void withdrawOwnTurn() {}
    // What auto-follow bets after a bet at this multiple.
    virtual Bet autoFollowAfterBet(int multiple) const = 0;

protected:
    ~VariantHooks() = default;
};

} // namespace quorvel::zjh
