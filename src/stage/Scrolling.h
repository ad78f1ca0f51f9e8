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

class GridView : public ListView {
public:
    using ListView::ListView;
    static GridView make(Stage& stage, Size size, int columns);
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
