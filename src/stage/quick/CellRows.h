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

    int count() const { return m_count; }
    // Rows past the old count are new; with `changed`, every row is, and each is measured again when it is needed.
    void setCount(int count, bool changed);
    void refill(int row);
    // Distance of the row from the top of the content. The rows down to it are measured.
    double topOf(int row);
    // Of all the rows, with the padding at both ends. Every row is measured.
    double length();
    // Every row from the first down to this one has its height.
    void measureTo(int row);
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
    // Rows are measured from the top, as they come into view: a row's height is asked only when the row or one
    // below it is shown, so that the rows in view stand where they stay, and opening a long list measures only
    // what it shows. Those not yet measured are taken to be as tall as the measured ones are on average.
    bool measureWhileAbove(double end);
    void measureOne();
    double guessedLength() const;
    void resize();
    Node takeCell();
    void park(const Node& cell);

    Scroller& m_scroller;
    Make m_make;
    Fill m_fill;
    Height m_height;
    double m_cellHeight = 0;
    int m_count = 0;
    // The top of each measured row, and the bottom of the last of them.
    std::vector<double> m_tops;
    double m_bottom = 0;
    std::vector<Shown> m_shown;
    std::vector<Node> m_spare;
    bool m_laying = false;
};

} // namespace quorvel
