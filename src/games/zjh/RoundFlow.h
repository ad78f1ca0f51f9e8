// The events of one hand at the three-card table, in the order in which they come: the start with its antes,
// dealer and deal, then bets, sights and folds, each passing the turn on (`Turns`), and the compares (`Compares`).
// The end of the hand is the showdown's.
#pragma once

#include "games/zjh/Compares.h"
#include "games/zjh/TableParts.h"
#include "games/zjh/Turns.h"

namespace quorvel::zjh {

class Seating;
class Showdown;

class RoundFlow {
public:
    // `follow` sends an auto-follow bet as a tap on the bar would.
    RoundFlow(const TableParts& parts, Seating& seating, Showdown& showdown, std::function<void(Bet)> follow)
        : m_parts(parts), m_state(parts.state), m_seating(seating), m_showdown(showdown),
          m_turns(parts, std::move(follow)), m_compares(parts, seating, m_turns)
    {}

    Compares& compares() { return m_compares; }

    void onSocketStart(const HandStart& start);
    void onSocketXiaZhu(const BetMade& bet);
    void onSocketKanPai(Seat seat);
    void onSocketKanPaiDan(const ShownHand& hand);
    void onSocketQiPai(const Fold& fold);

    // The own bet about to go: false for more than the own money.
    bool takeOwnBet(Bet bet);
    void takeOwnFold();
    void setAllGen(bool ticked) { m_state.allGen = ticked; }
    // Still in the first days, when a strong hand is shown with its animation and tip.
    bool isNewcomer() const;

private:
    // The deal's end step also runs when nobody was dealt in.
    void onDealt();

    TableParts m_parts;
    TableState& m_state;
    Seating& m_seating;
    Showdown& m_showdown;
    Turns m_turns;
    Compares m_compares;
};

} // namespace quorvel::zjh
