// The own player's controls at the hold'em table: the action bar on his turn, the pre-action bar while another acts,
// and the raise slider. Which buttons show is decided by Rules.h from the server's numbers; a tap sends at once and
// the next broadcast brings the bars up to date.
#pragma once

#include "games/dzpk/DataProcessMgrDZPK.h"
#include "games/dzpk/RaiseLayer.h"
#include "games/dzpk/Seats.h"
#include "ui/UiMgr.h"

namespace quorvel::dzpk {

// The table's own buttons grow while pressed, where the shared ones shrink; the release clicks and calls.
void onGrowingClick(const UiMgr& ui, const Node& button, Callback callback);

class Bars : public Lifetime {
public:
    // The buttons lie on the operation layer, the slider on the choice layer below it.
    Bars(Services& services, const Seats& seats, const DataProcessMgrDZPK& processer, const Node& operate,
         const Node& choice);

    const SelfOperate& limits() const { return m_limits; }
    void setLimits(const SelfOperate& limits) { m_limits = limits; }
    // The bet to match in this betting round, and the own bet in it.
    void setBalanceBet(Chips bet) { m_balanceBet = bet; }
    void setMyBet(Chips bet) { m_myBetCount = bet; }
    // A new street: nothing to match and nothing bet yet.
    void newRound();
    BarState state() const;
    bool isPreOperating() const { return m_selected.has_value(); }

    // Closes an open slider and shows the bars that the numbers allow.
    void updateOperationBtn();
    // The server's word on the pre-action now in force; 0 is none.
    void onSocketPreOperation(int type);
    // Three quarters through a turn: on the own, a warning, and the slider's amount goes as it stands.
    void onLateTurn(PlayerBase& seat) const;
    // After a hand: no pre-action, nothing to call.
    void clear();

private:
    void createOperateBtns();
    void onRaise();
    void onConfirm();
    void submitRaise(Chips amount) const;

    Services& m_services;
    const Seats& m_seats;
    const DataProcessMgrDZPK& m_processer;
    Node m_operate;
    Node m_choice;

    SelfOperate m_limits;
    Chips m_balanceBet = 0;
    Chips m_myBetCount = 0;
    std::optional<PreAction> m_selected;

    std::map<ActionButton, Button> m_actions;
    std::map<PreAction, Button> m_preActions;
    Weak<RaiseLayer> m_raiseLayer;
};

} // namespace quorvel::dzpk
