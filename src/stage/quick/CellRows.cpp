/*
 * Lays out a long list by keeping two records apart: row tops, measured in order from row 0, and
 * cells, which pass between the shown and the spare ones. A change of cells, heights or count
 * drops what no longer holds, gives the scroller a partly guessed length, then runs layout, which
 * measures down to the bottom of the view, parks cells that left it and fills cells for rows that
 * entered. Asking for a row's top may measure further and so change the content size. Nothing is
 * placed until a fill is set.
 */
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
    // A negative height counts as 0, so that a row never ends above its own top.
    return m_height ? std::max(m_height(row), 0.0) : m_cellHeight;
}

void CellRows::setCount(int count, bool changed)
{
    m_count = std::max(count, 0);
    const size_t kept = changed ? 0 : std::min(m_tops.size(), size_t(m_count));
    if (kept < m_tops.size()) {
        // The last row kept ends where the next one began, less the spacing.
        m_bottom = kept > 0 ? m_tops[kept] - m_scroller.spacing() : 0;
        // With padding 10, spacing 5 and rows of 40, the tops are 10, 55, 100; cutting to two rows
        // sets the bottom to 100 - 5 = 95, read before the third top is dropped.
        m_tops.resize(kept);
    }
    if (changed) {
        for (const Shown& shown : std::exchange(m_shown, {}))
            park(shown.cell);
    }
    // The scroller keeps its offset as far as the new length allows, and lays the cells out.
    resize();
    layout();
}

void CellRows::measureOne()
{
    const auto row = int(m_tops.size());
    m_tops.push_back(row == 0 ? m_scroller.padding() : m_bottom + m_scroller.spacing());
    m_bottom = m_tops.back() + heightOf(row);
}

bool CellRows::measureWhileAbove(double end)
{
    bool measured = false;
    while (std::ssize(m_tops) < m_count &&
           (m_tops.empty() ? m_scroller.padding() : m_bottom + m_scroller.spacing()) < end) {
        measureOne();
        measured = true;
    }
    return measured;
}

void CellRows::measureTo(int row)
{
    // With no rows this gives -1, and the signed comparison below returns at once.
    row = std::min(row, m_count - 1);
    if (std::ssize(m_tops) > row)
        return;
    while (std::ssize(m_tops) <= row)
        measureOne();
    resize();
}

// Padding 10, spacing 5, four rows, of which two are measured at 40 and 60: the bottom is 115, the
// average (115 - 10 - 5) / 2 = 50, and the length 115 + 5 + 2 * 50 + 5 + 10 = 235.
double CellRows::guessedLength() const
{
    if (m_count == 0)
        return 0;
    const auto measured = std::ssize(m_tops);
    const auto left = double(m_count - measured);
    const double spacing = m_scroller.spacing();
    double bottom = m_bottom;
    if (left > 0) {
        const double average = measured > 0
                                   ? (m_bottom - m_tops.front() - double(measured - 1) * spacing) / double(measured)
                                   : m_cellHeight;
        bottom = (measured > 0 ? m_bottom + spacing : m_scroller.padding()) + left * average + (left - 1) * spacing;
    }
    return bottom + m_scroller.padding();
}

void CellRows::resize()
{
    m_scroller.setContentSize({m_scroller.width(), guessedLength()});
}

double CellRows::length()
{
    measureTo(m_count - 1);
    return guessedLength();
}

double CellRows::topOf(int row)
{
    if (row < 0 || row >= count())
        return 0;
    measureTo(row);
    return m_tops[size_t(row)];
}

void CellRows::refill(int row)
{
    // A row without a cell needs nothing here: layout fills it when it comes into view.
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
    // New rows are appended as they come in, so after scrolling up the shown cells are out of
    // order.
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
    // A parked cell is hidden but stays a child of the content, ready for takeCell to show again.
    cell.hide();
    m_spare.push_back(cell);
}

void CellRows::layout()
{
    if (m_laying || !m_fill)
        return;
    // A fill may resize what it fills, which asks for a layout again.
    m_laying = true;
    // The rows that come into view are measured, with any above them, and the length is guessed again.
    while (measureWhileAbove(m_scroller.offset() + m_scroller.height()))
        resize();
    const double from = std::max(m_scroller.offset(), 0.0);
    const double to = m_scroller.offset() + m_scroller.height();
    // With tops 10, 55, 100, 145 and a view from 60 to 140, first is 1, the last row starting at
    // or above 60, and end is 3, the first starting at or below 140: rows 1 and 2 get cells.
    const auto first = int(std::ranges::upper_bound(m_tops, from) - m_tops.begin()) - 1;
    const auto end = int(std::ranges::lower_bound(m_tops, to) - m_tops.begin());
    const int begin = std::max(first, 0);

    // Parking comes before the loop that takes cells, so that a row coming in can reuse one that
    // just left.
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
        // Recorded before the fill, so that cellOf already finds the cell while it is being
        // filled.
        m_shown.push_back({row, cell});
        m_fill(cell, row);
    }
    // Placed after the fills, since a fill may change the width by which a cell is centred.
    for (const Shown& shown : m_shown) {
        QQuickItem& item = shown.cell.state()->item;
        item.setPosition({(m_scroller.width() - item.width()) / 2, m_tops[size_t(shown.row)]});
    }
    m_laying = false;
}

} // namespace quorvel
