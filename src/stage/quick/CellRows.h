// The rows of a Scroller that makes cells only for the rows in view, and hands a cell that scrolls out to the row
// that scrolls in.
#pragma once

#include "stage/Node.h"

#include <functional>
#include <vector>

namespace quorvel {

class Scroller;

class CellRows {
public:
    using Make = std::function<Node()>;
    using Fill = std::function<void(const Node& cell, int row)>;
    using Height = std::function<double(int row)>;

    explicit CellRows(Scroller& scroller) : m_scroller(scroller) {}

    // Without a height for each row, every row is as tall as the first cell made.
    void setCells(Make make, Fill fill);
    void setRowHeight(Height height);

    int count() const { return int(m_tops.size()); }
    // Rows below the old count are new and only they are measured; with `changed`, every row is.
    void setCount(int count, bool changed);
    void refill(int row);
    // Distance of the row from the top of the content.
    double topOf(int row) const;
    // Of all the rows, with the padding at both ends.
    double length() const;
    Node cellOf(int row) const;
    // The cells in view, in the order of their rows.
    std::vector<Node> cells() const;
    int made() const { return int(m_shown.size() + m_spare.size()); }

    // The scroller has moved or changed size.
    void layout();

private:
    struct Shown {
        int row;
        Node cell;
    };

    double heightOf(int row) const;
    Node takeCell();
    void park(const Node& cell);

    Scroller& m_scroller;
    Make m_make;
    Fill m_fill;
    Height m_height;
    double m_cellHeight = 0;
    // The top of each row, and the bottom of the last.
    std::vector<double> m_tops;
    double m_bottom = 0;
    std::vector<Shown> m_shown;
    std::vector<Node> m_spare;
    bool m_laying = false;
};

} // namespace quorvel
