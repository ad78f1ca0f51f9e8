// What names a hand at the three-card table: the hand-type image over each row revealed at the end of a hand, and the
// own hand-type banner at the foot of the own cards, with the newcomer's animation for a strong hand.
#pragma once

#include "games/zjh/Hands.h"
#include "stage/Widgets.h"

namespace quorvel {
struct Services;
}

namespace quorvel::zjh {

class HandTypes {
public:
    HandTypes(Services& services, const Node& widget);

    // The type's image over the seat's head, grown for a moment; the last one shown can then stand over its row.
    void OpenCardShowType(int view, HandType type);
    // The last image shown stands with its foot here.
    void placeLast(Point foot) const;
    void ClearCardType();
    void GetCardType(HandType type, bool isNewcomer);
    void hideBanner() const;

private:
    Services& m_services;
    Node m_widget;
    Node m_banner;
    std::vector<Node> m_types;
};

} // namespace quorvel::zjh
