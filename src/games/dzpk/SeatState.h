// What the hold'em table knows of its seats, as plain values: who sits where, where the own seat is drawn and how the
// own player stands in the hand, whose turn it is, who deals, at what stakes and for how long a turn runs.
#pragma once

#include "games/dzpk/Rules.h"
#include "games/dzpk/TableCfg.h"

namespace quorvel::dzpk {

struct SeatState {
    // The signed-in player.
    Uid uid = 0;
    // The snapshot has come.
    bool joined = false;
    SeatRing ring = holdemSeats;
    // In order of arrival, which is the order of the deal.
    std::vector<PlayerInfo> players;
    std::optional<Seat> mySeat;
    Own own = Own::Standing;
    // The own record says so: the player was dealt into the hand.
    bool partake = false;
    TableStatus status = TableStatus::None;
    std::optional<Seat> turn;
    std::optional<Seat> dealer;
    Chips base = 0;
    Millis turnTime{0};

    bool isSelf(Uid other) const { return other == uid; }
    bool isSeated() const { return mySeat.has_value(); }
    bool isOwnView(int view) const { return view == TableCfg::MY_VIEW_ID && isSeated(); }
    bool isMyTurn() const { return mySeat && mySeat == turn; }
    bool isHandRunning() const { return status == TableStatus::Start || status == TableStatus::Bet; }
    int viewOf(Seat seat) const { return ring.viewOf(seat); }

    const PlayerInfo* bySeat(std::optional<Seat> seat) const;
    PlayerInfo* byUid(Uid other);
    const PlayerInfo* byUid(Uid other) const;
    // One record to a uid and one to a seat: a newcomer replaces whoever the list still has there.
    PlayerInfo& put(const PlayerInfo& player);

    // The list is the snapshot's, the own record last; the own status follows the own record.
    void join(const Snapshot& snapshot);
    // True when the player is the own: the table then turns to his seat.
    bool sat(const PlayerInfo& player);
    // The seat's record goes; false when nobody sat there.
    bool stoodUp(Seat seat);
    // The hand start's list: each record takes the new one's fields, and the own status follows the own record.
    void startHand(const std::vector<PlayerInfo>& list);
    // The seat's record says so, and so does the own status when it is drawn at the own view.
    void folded(Seat seat);
    // The own entry of a settlement: out of the hand, or standing.
    void settled(const std::vector<SettleEntry>& settleInfo);
    // After a hand: nobody's turn, and a seated player waits for the next.
    void clearHand();

private:
    Own ownOf(const PlayerInfo& record) const;
};

} // namespace quorvel::dzpk
