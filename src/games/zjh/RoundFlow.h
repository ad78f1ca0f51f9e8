// The events of one hand at the three-card table, in the order in which they come: the start with its antes,
// dealer and deal, then bets, sights, folds, compares and all-in compares, each passing the turn on. The end of the
// hand is the showdown's.
#pragma once

#include "games/zjh/TableParts.h"

namespace quorvel::zjh {

class Seating;
class Showdown;

class RoundFlow {
public:
    // `follow` sends an auto-follow bet as a tap on the bar would.
    RoundFlow(const TableParts& parts, Seating& seating, Showdown& showdown, std::function<void(Bet)> follow)
        : m_parts(parts), m_state(parts.state), m_seating(seating), m_showdown(showdown), m_follow(std::move(follow))
    {}

    void onSocketStart(const HandStart& start);
    void onSocketXiaZhu(const BetMade& bet);
    void onSocketKanPai(Seat seat);
    void onSocketKanPaiDan(const ShownHand& hand);
    void onSocketQiPai(const Fold& fold);
    void onSocketBiPai(const Compare& compare);
    void onSocketAutoBiPai(const AllInCompare& allIn);

    // The own bet about to go: false for more than the own money.
    bool takeOwnBet(Bet bet);
    void takeOwnFold();
    void setAllGen(bool ticked) { m_state.allGen = ticked; }
    // Still in the first days, when a strong hand is shown with its animation and tip.
    bool isNewcomer() const;

private:
    // The deal's end step also runs when nobody was dealt in.
    void onDealt();
    // The bar part of passing the turn: an auto-follow bet, the own turn, or the others' bar.
    void onBarAfterTurn(std::optional<Seat> next);
    // After a fold, a compare or an all-in compare: the ring and then the bar.
    void passTurn(std::optional<Seat> next);
    void throwAway(int view, std::optional<Hand> cards, HandType type);
    // A compare whose loser has left still passes the turn.
    void ShowNextStutas(std::optional<Seat> loser);
    void AutoNextStutas(const AllInCompare& allIn);
    void startAllInCompare(int view, const std::vector<int>& opponents, const AllInCompare& allIn);

    TableParts m_parts;
    TableState& m_state;
    Seating& m_seating;
    Showdown& m_showdown;
    std::function<void(Bet)> m_follow;
};

} // namespace quorvel::zjh
