// The compares of the three-card table: one player's challenge of another, and the all-in compare against every
// player still in, each drawn as a duel and then passing the turn on.
#pragma once

#include "games/zjh/TableParts.h"

namespace quorvel::zjh {

class Seating;
class Turns;

class Compares {
public:
    Compares(const TableParts& parts, Seating& seating, Turns& turns)
        : m_parts(parts), m_state(parts.state), m_seating(seating), m_turns(turns)
    {}

    void onSocketBiPai(const Compare& compare);
    void onSocketAutoBiPai(const AllInCompare& allIn);

private:
    // A compare whose loser has left still passes the turn.
    void ShowNextStutas(std::optional<Seat> loser);
    void AutoNextStutas(const AllInCompare& allIn);
    void startAllInCompare(int view, const std::vector<int>& opponents, const AllInCompare& allIn);

    TableParts m_parts;
    TableState& m_state;
    Seating& m_seating;
    Turns& m_turns;
};

} // namespace quorvel::zjh
