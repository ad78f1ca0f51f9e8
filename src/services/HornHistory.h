// The loudspeaker's recent messages, as the lobby and the tables' chat panels list them.
#pragma once

#include "base/Lifetime.h"
#include "routes/Horn.h"
#include "stage/Widgets.h"
#include "ui/ListFiller.h"

namespace quorvel {

struct CoreServices;

// In the reply's order. A request that fails is only logged.
void fetchHornHistory(CoreServices& core, Owner owner, std::function<void(const std::vector<HornLine>&)> received);

struct HornListLook {
    int fontSize = 24;
    // Empty for the theme's.
    QString font;
    // A longer line wraps.
    double wrapWidth = 436;
    // What a row has beyond its text, below it.
    double rowMargin = 0;
    std::function<QColor(const HornLine& line, int index)> colour;
};

// A cell list of the history: a line that names its sender opens the sender's profile when tapped.
class HornList {
public:
    HornList(CellList list, HornListLook look, std::function<void(Uid sender)> senderTapped);

    void fill(std::vector<HornLine> lines) { m_lines.fill(std::move(lines)); }
    const std::vector<HornLine>& lines() const { return m_lines.rows(); }
    CellList list() const { return m_lines.list(); }

private:
    Node makeCell() const;
    void fillCell(const Node& cell, const HornLine& line, int index) const;
    Label makeText() const;
    double heightOf(const HornLine& line) const;

    HornListLook m_look;
    std::function<void(Uid)> m_senderTapped;
    ListFiller<HornLine> m_lines;
    // Measures each line once, as it comes, so that only the lines in view need a cell.
    const TextMetrics m_metrics;
};

} // namespace quorvel
