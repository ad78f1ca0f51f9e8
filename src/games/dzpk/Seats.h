// The nine seats of the hold'em table: who sits where, the own seat and status, whose turn it is, who deals and at
// what stakes, and what each seat shows: its widget here, its sit button (`SitButtons`) and its hand-type plate
// (`HandPlates`), with the turn light and the dealer button (`TurnMarks`).
#pragma once

#include "games/dzpk/HandPlates.h"
#include "games/dzpk/PlayerBase.h"
#include "games/dzpk/SeatState.h"
#include "games/dzpk/SitButtons.h"
#include "games/dzpk/TurnMarks.h"

namespace quorvel {
struct Services;
}

namespace quorvel::dzpk {

class Seats : public Lifetime {
public:
    // What a seat's taps ask of the table.
    struct Hooks {
        std::function<void(Seat)> sit;
        std::function<void(Uid)> profile;
        std::function<void(Uid)> vipTitle;
        // Three quarters through a seat's turn.
        std::function<void(PlayerBase&)> lateTurn;
    };
    // The layers: the desk under the cards, the roles above them.
    Seats(Services& services, const Node& desk, const Node& roles, Hooks hooks);

    // --- Who is where, and the table's course as the server tells it

    const SeatState& state() const { return m_state; }
    bool hasJoined() const { return m_state.joined; }
    const std::vector<PlayerInfo>& players() const { return m_state.players; }
    const PlayerInfo* bySeat(std::optional<Seat> seat) const { return m_state.bySeat(seat); }
    PlayerInfo* byUid(Uid uid) { return m_state.byUid(uid); }
    const PlayerInfo* byUid(Uid uid) const { return m_state.byUid(uid); }
    bool isSelf(Uid uid) const { return m_state.isSelf(uid); }
    std::optional<Seat> mySeat() const { return m_state.mySeat; }
    bool isSeated() const { return m_state.isSeated(); }
    bool isOwnView(int view) const { return m_state.isOwnView(view); }
    int viewOf(Seat seat) const { return m_state.viewOf(seat); }
    Seat seatAt(int view) const { return m_state.ring.seatAt(view); }
    // Where the seat's widget stands, the own seat's own place included.
    Point seatPos(int view) const;
    PlayerBase& at(int view) const { return *m_widgets[view]; }
    // The widget of a seated record.
    PlayerBase& of(const PlayerInfo& player) const { return at(viewOf(*player.seatId)); }

    Own own() const { return m_state.own; }
    TableStatus status() const { return m_state.status; }
    void setStatus(TableStatus status) { m_state.status = status; }
    bool isHandRunning() const { return m_state.isHandRunning(); }
    void setTurn(std::optional<Seat> seat) { m_state.turn = seat; }
    bool isMyTurn() const { return m_state.isMyTurn(); }
    void setDealer(std::optional<Seat> seat) { m_state.dealer = seat; }
    Chips base() const { return m_state.base; }
    Millis turnTime() const { return m_state.turnTime; }
    void startHand(const std::vector<PlayerInfo>& list) { m_state.startHand(list); }
    void folded(Seat seat) { m_state.folded(seat); }
    void settled(const std::vector<SettleEntry>& settleInfo) { m_state.settled(settleInfo); }

    // --- What changes who sits

    // A snapshot: every seat is cleared, then filled from the snapshot's list, the own record last.
    void join(const Snapshot& snapshot);
    // Each player's widget, with his turn ring running for the seconds left when it is his turn in a betting round.
    void drawJoined(std::chrono::seconds leftTime);
    void enter(const PlayerInfo& player);
    void sat(const PlayerInfo& player);
    // The seat's record goes and its widget hides; false when nobody sat there.
    bool stoodUp(Seat seat);
    // After a hand, or before a snapshot.
    void clearHand();

    // --- What the seats show

    void updateSeatView();
    void updatePlayerView();
    void updateDeskInfo();
    void updateUserMoney(Seat seat, Chips money);
    void updateCardType(int view, int type);
    void hideCardTypes() { m_plates.hideAll(); }
    // Whose turn it is: the ring for that long, the light on him and, on the own seat, the cue.
    void startTurn(Millis time, bool clearsTag, bool playsCue);
    void stopRings();
    void updatePlayerStatus(int view, int status);
    void resetPlayerStatus();
    void setDealTipPos(Callback callback);
    void placeIdleDealer() { m_marks.placeIdleDealer(); }
    void hideLight() { m_marks.hideLight(); }

private:
    void createPlayerBase(int view);
    void setPlayerView(int view, PlayerInfo player);
    // The table turns so that the own seat is at the bottom centre, and every seat is drawn anew.
    void resetShowView();
    void updateLight(Seat seat);

    Services& m_services;
    Node m_desk;
    Node m_roles;
    Hooks m_hooks;

    SeatState m_state;

    std::array<Weak<PlayerBase>, TableCfg::viewCount + 1> m_widgets;
    // The marks before the buttons, which lie over them.
    TurnMarks m_marks;
    SitButtons m_sitButtons;
    HandPlates m_plates;
};

} // namespace quorvel::dzpk
