// The chips on the three-card table: thrown into the pot by a bet, split into piles for several winners, and flown
// to the winners at the end.
#pragma once

#include "games/zjh/Stakes.h"
#include "table/JettonSprite.h"

namespace quorvel {
struct Services;
}

namespace quorvel::zjh {

class Pot : public Lifetime {
public:
    Pot(Services& services, const Node& widget);

    // From a seat's place into the pot.
    void XiaZhuAnimation(Point from, const std::vector<Jetton>& chips);
    // Lies there already, as on joining.
    void initGoldList(Chips total, const Stakes& stakes);
    // The pot gives way to one pile for each winner.
    void split(const std::vector<Chips>& plots, const Stakes& stakes);
    // The whole pot, or pile `winner` of a split pot, goes to that place.
    void flyTo(std::optional<std::size_t> winner, Point to) const;
    void clear();

    std::size_t chipCount() const { return m_GoldList.size(); }

private:
    Weak<JettonSprite> addChip(const Jetton& chip) const;
    static Point randomPoint();

    Services& m_services;
    Node m_widget;
    std::vector<Weak<JettonSprite>> m_GoldList;
    std::vector<std::vector<Weak<JettonSprite>>> m_GameEnd;
};

} // namespace quorvel::zjh
