// The end of a hand at the three-card table: the settlement with its win displays, the split of the pot and the
// reveal of the hands, the clearing that follows, and the reset that readies the table for the next start.
#pragma once

#include "games/zjh/TableParts.h"
#include "table/PerView.h"

namespace quorvel::zjh {

class Seating;

class Showdown {
public:
    Showdown(const TableParts& parts, Seating& seating) : m_parts(parts), m_state(parts.state), m_seating(seating) {}

    void onSocketJieSuan(const Settlement& settlement);
    // The hand reset: by the start, 2 s after a settlement without winners and on an empty game end.
    void reSetData();
    // The next start cancels every timed step of the hand and the win labels still on show.
    void cancel();

private:
    void endWithoutWinners();
    void WinGoldAnimation(int view, const Winner& winner, std::optional<std::size_t> pile);
    // The win label rises above the revealed cards, then takes the table's marks with it.
    void showWinLabel(int view, const Winner& winner);
    void AllUesrSeeCard() const;
    void afterSettlement();
    void clearTableMarks() const;
    // Round and pot back to 0.
    void clearLabels();

    TableParts m_parts;
    TableState& m_state;
    Seating& m_seating;
    Settlement m_settlement;
    PerView<Node> m_winMoney;
};

} // namespace quorvel::zjh
