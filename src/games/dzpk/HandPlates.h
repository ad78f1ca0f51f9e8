// The hand-type plates of the hold'em table, one beside each seat's head, and where each stands for the seat's view.
#pragma once

#include "games/dzpk/TableCfg.h"
#include "stage/Widgets.h"

namespace quorvel {
struct Services;
}

namespace quorvel::dzpk {

class HandPlates {
public:
    // On the layer of the seats, above the cards that a showdown reveals.
    HandPlates(Services& services, const Node& roles);

    // The own seat's plate lies above its own cards, the others' beside their heads.
    void place(int view, bool isOwn) const;
    void show(int view, const QString& name) const;
    void hide(int view) const { m_plates[view].hide(); }
    void hideAll() const;

private:
    static Point placeOf(int view);

    std::array<Node, TableCfg::viewCount + 1> m_plates;
};

} // namespace quorvel::dzpk
