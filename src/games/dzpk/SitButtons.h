// The sit buttons of the hold'em table, one on each view, which ask for the seat drawn there.
#pragma once

#include "games/dzpk/TableCfg.h"
#include "stage/Widgets.h"

namespace quorvel::dzpk {

class SitButtons {
public:
    // `tapped` is given the view whose button was tapped.
    SitButtons(const Node& desk, const std::function<void(int view)>& tapped);

    void place(int view, Point place) const { m_buttons[view].setPosition(place); }
    void setShown(int view, bool shown) const { m_buttons[view].setVisible(shown); }

private:
    std::array<Node, TableCfg::viewCount + 1> m_buttons;
};

} // namespace quorvel::dzpk
