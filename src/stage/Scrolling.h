// Views whose content moves under the finger. In a layout each is a `Scroller`.
#pragma once

#include "stage/Widgets.h"

namespace quorvel {

// Clips to its box. Distances and percentages count from the top, or from the left when it is horizontal.
class ScrollView : public Node {
public:
    using Node::Node;
    static ScrollView make(Stage& stage, Size size);

    // The node that scrolls: add freely placed children here.
    Node content() const;
    void setContentSize(Size size) const;

    // It never scrolls while the content fits.
    bool canScroll() const;
    void setScrollEnabled(bool enabled) const { set("scrollEnabled", enabled); }
    double percent() const;
    void scrollToPercent(double percent, Millis duration = 0ms) const;
    void scrollToStart() const { scrollToPercent(0); }
    void scrollToEnd() const { scrollToPercent(100); }

    // The player has brought it to that edge. Each replaces the earlier listener.
    void onReachedStart(Callback listener) const;
    void onReachedEnd(Callback listener) const;
};

// Lines up its rows, and follows their sizes.
class ListView : public ScrollView {
public:
    using ScrollView::ScrollView;
    static ListView make(Stage& stage, Size size);

    Node append(const Node& row) const;
    Node append(const Template& rowTemplate) const { return append(rowTemplate.copy()); }
    Node insert(int index, const Node& row) const;
    std::vector<Node> rows() const { return content().children(); }
    int count() const { return int(rows().size()); }
    void clear() const;
};

// Fills a list of heavy rows, such as cards, in view first: the rows that the view shows at once are built now, and
// the rest one a frame after, in order, so that opening the list never waits for rows that nobody sees yet.
class RowsInViewFirst {
public:
    // Lives no longer than its owner, which holds the list.
    RowsInViewFirst(ListView list, Owner owner) : m_list(std::move(list)), m_building(std::move(owner)) {}

    // Appends `count` rows made by `make`, the first `inView` of them before this returns. Drops the rows of an
    // earlier `build` that were still to come.
    void build(int count, int inView, std::function<Node(int row)> make);
    // The rows still to come are not built.
    void stop() { m_building.renew(); }
    // Every row has been built.
    bool isDone() const { return m_next >= m_count; }

private:
    void buildNext();

    ListView m_list;
    Lifetime m_building;
    std::function<Node(int row)> m_make;
    int m_count = 0;
    int m_next = 0;
};

class GridView : public ListView {
public:
    using ListView::ListView;
    static GridView make(Stage& stage, Size size, int columns);
};

// A list of any length that makes cells only for the rows in view: a cell that scrolls out is handed to the row
// that scrolls in and filled again, so a fill writes everything that a row shows. Rows run from the top, centred
// across, with the layout's `spacing` between them and its `padding` at both ends. In a layout it is a `Scroller`
// with the cell as a `Template`.
class CellList : public ScrollView {
public:
    using Filler = std::function<void(const Node& cell, int row)>;

    using ScrollView::ScrollView;
    static CellList make(Stage& stage, Size size);

    // Every row is as tall as the first cell made, unless `setRowHeights` says otherwise.
    void setCells(const Template& cell, Filler fill) const;
    void setCells(std::function<Node()> make, Filler fill) const;
    // Asked for a row when it first comes into view, or a row below it does, and never again unless `reload` says
    // so. Until then a row counts as tall as the measured ones on average, so a long list opens at the cost of the
    // rows it shows, and its length and scroll bar settle as it scrolls.
    void setRowHeights(std::function<double(int row)> height) const;

    int count() const;
    // How tall all the rows are together, with their spacing and padding: what the list needs to show them all.
    // Every row is measured for it.
    double length() const;
    // Rows past the old count are new, and the scroll position stays: appending never moves what is in view.
    void setCount(int count) const;
    // Every row may have changed: heights are asked again and the cells in view filled again.
    void reload(int count) const;
    // Fills the row's cell again, if it is in view.
    void refill(int row) const;
    // The row's cell, when it is in view.
    Node cellOf(int row) const;
    // The cells in view, in the order of their rows.
    std::vector<Node> cells() const;
    // Shown and spare.
    int cellsMade() const;
    void scrollToRow(int row, Millis duration = 0ms) const;
    // Of the whole length, every row measured.
    void scrollToPercent(double percent, Millis duration = 0ms) const;
    void scrollToEnd() const { scrollToPercent(100); }
};

// Each row is a page as wide as the view.
class PageView : public ListView {
public:
    using ListView::ListView;
    static PageView make(Stage& stage, Size size);

    int page() const;
    void scrollToPage(int index) const;
    void jumpToPage(int index) const;
    // A page has come to rest, after a drag or `scrollToPage`. Replaces the earlier listener.
    void onTurned(std::function<void(int page)> listener) const;
};

} // namespace quorvel
