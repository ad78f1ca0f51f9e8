#include "stage/quick/CellRows.h"

#include "stage/quick/Backstage.h"
#include "stage/quick/Items.h"
#include "stage/quick/NodeState.h"

#include <algorithm>

namespace quorvel {

void CellRows::setCells(Make make, Fill fill)
{
    m_make = std::move(make);
    m_fill = std::move(fill);
    for (const Shown& shown : std::exchange(m_shown, {}))
        shown.cell.remove();
    for (const Node& cell : std::exchange(m_spare, {}))
        cell.remove();
    // The first cell is made at once to measure the rows; it waits for a row among the spare ones.
    if (const Node cell = takeCell()) {
        m_cellHeight = cell.height();
        park(cell);
    }
    setCount(count(), true);
}

void CellRows::setRowHeight(Height height)
{
    m_height = std::move(height);
    setCount(count(), true);
}

double CellRows::heightOf(int row) const
{
    return m_height ? std::max(m_height(row), 0.0) : m_cellHeight;
}

void CellRows::setCount(int count, bool changed)
{
    count = std::max(count, 0);
    const int kept = changed ? 0 : std::min(this->count(), count);
    m_tops.resize(size_t(kept));
    // Measured once per row, so the list's length is known without a cell for every row.
    double bottom = kept > 0 ? m_tops.back() + heightOf(kept - 1) : 0;
    for (int row = kept; row < count; ++row) {
        m_tops.push_back(row == 0 ? m_scroller.padding() : bottom + m_scroller.spacing());
        bottom = m_tops.back() + heightOf(row);
    }
    m_bottom = count > 0 ? bottom : 0;
    if (changed) {
        for (const Shown& shown : std::exchange(m_shown, {}))
            park(shown.cell);
    }
    // The scroller keeps its offset as far as the new length allows, and lays the cells out.
    m_scroller.setContentSize({m_scroller.width(), length()});
    layout();
}

double CellRows::length() const
{
    return m_tops.empty() ? 0 : m_bottom + m_scroller.padding();
}

double CellRows::topOf(int row) const
{
    return row >= 0 && row < count() ? m_tops[size_t(row)] : 0;
}

void CellRows::refill(int row)
{
    if (const Node cell = cellOf(row); cell && m_fill)
        m_fill(cell, row);
}

Node CellRows::cellOf(int row) const
{
    const auto shown = std::ranges::find(m_shown, row, &Shown::row);
    return shown == m_shown.end() ? Node() : shown->cell;
}

std::vector<Node> CellRows::cells() const
{
    std::vector<Shown> sorted = m_shown;
    std::ranges::sort(sorted, {}, &Shown::row);
    std::vector<Node> cells;
    for (const Shown& shown : sorted) {
        if (shown.cell)
            cells.push_back(shown.cell);
    }
    return cells;
}

Node CellRows::takeCell()
{
    while (!m_spare.empty()) {
        const Node cell = m_spare.back();
        m_spare.pop_back();
        if (cell) {
            cell.show();
            return cell;
        }
    }
    const Node cell = m_make ? m_make() : Node();
    if (!cell)
        return {};
    cell.state()->forgetPosition();
    Node(&m_scroller.node().state()->backstage.state(m_scroller.content())).addChild(cell);
    return cell;
}

void CellRows::park(const Node& cell)
{
    if (!cell)
        return;
    cell.hide();
    m_spare.push_back(cell);
}

void CellRows::layout()
{
    if (m_laying || !m_fill)
        return;
    // A fill may resize what it fills, which asks for a layout again.
    m_laying = true;
    const double from = std::max(m_scroller.offset(), 0.0);
    const double to = m_scroller.offset() + m_scroller.height();
    const auto first = int(std::ranges::upper_bound(m_tops, from) - m_tops.begin()) - 1;
    const auto end = int(std::ranges::lower_bound(m_tops, to) - m_tops.begin());
    const int begin = std::max(first, 0);

    std::erase_if(m_shown, [&](const Shown& shown) {
        const bool gone = !shown.cell || shown.row < begin || shown.row >= end;
        if (gone)
            park(shown.cell);
        return gone;
    });
    for (int row = begin; row < end; ++row) {
        if (cellOf(row))
            continue;
        const Node cell = takeCell();
        if (!cell)
            break;
        m_shown.push_back({row, cell});
        m_fill(cell, row);
    }
    for (const Shown& shown : m_shown) {
        QQuickItem& item = shown.cell.state()->item;
        item.setPosition({(m_scroller.width() - item.width()) / 2, m_tops[size_t(shown.row)]});
    }
    m_laying = false;
}

} // namespace quorvel
