// The cards of the three-card table: the deal, the backs on the seats, the own flip, the throw-away of a lost hand and
// the reveal at the end, with what names the hands (`HandTypes`).
#pragma once

#include "games/zjh/HandTypes.h"
#include "games/zjh/TableCfg.h"
#include "games/zjh/TableState.h"
#include "table/CardSprite.h"

namespace quorvel {
struct Services;
}

namespace quorvel::zjh {

using CardRow = std::array<CardSprite, CARD_COUNT_NORMAL>;

enum class GreyPart { Head = 1, Cards = 2, Both = 3 };
enum class CardKind { Backs = 1, Faces = 2 };

class TableCards : public Lifetime {
public:
    struct Hooks {
        // Each card is drawn through it, so that a wild card shows its wild face.
        std::function<CardSprite(const Node& parent, Card card)> createCard;
        // After own card 1 to 3 has turned face up.
        std::function<void(int index)> openCardCallback;
        // Whether the bottom view is the own seat.
        std::function<bool()> isSeated;
        // Whether the player is still in his first days, when a strong hand is shown with its animation and tip.
        std::function<bool()> isNewcomer;
    };

    TableCards(Services& services, const Node& widget, Hooks hooks);

    const Node& layer() const { return m_layer; }
    bool isDealing() const { return m_dealing; }
    const CardRow& backs(int view) const { return m_backs[view]; }
    const CardRow& faces(int view) const { return m_faces[view]; }
    // Of the reveal at the end of a hand.
    const CardRow& revealed(int view) const { return m_revealed[view]; }
    bool hasFaces(int view) const { return bool(m_faces[view][0]); }

    // The views in the order of the players, each given three cards in turn; `done` when the last one lands.
    void SendCardAnimation(const std::vector<int>& views, Callback done);
    // Removes what was dealt to views that nobody holds now.
    void ClearSitPlayerCard(const std::vector<int>& heldViews);
    void ShowCardToPoint(const std::vector<int>& views, bool visible);
    // Turns the own backs into these faces.
    void ShowOpenCard(const Hand& cards, bool grey);
    // Lays the own faces at once, as on rejoining.
    void layOwnFaces(const Hand& cards);
    // Throws the seat's cards to the dealer; an own blind hand is turned face up first, from `cards`.
    void QiPaiAnimation(int view, std::optional<Hand> cards, HandType type, Callback grey);
    void OpenCardOnClick(int view, const Hand& cards, HandType type);
    HandTypes& types() { return m_types; }

    // An exchanged card takes the place of the one given away.
    void replace(int view, int position, const CardSprite& card, bool isFace);
    void CardVisible(int view, bool shown) const;
    void greyCards(int view, CardKind kind, bool grey) const;
    void clearCard();

    Point firstCardAt(int view) const;

private:
    double stepOf(int view) const;
    double scaleOf(int view) const;
    void showTypeOverRow(int view) const;
    void OpenCardAction(const CardSprite& back, const CardSprite& face, int index, double step, bool atReveal);

    Services& m_services;
    Node m_widget;
    Node m_layer;
    HandTypes m_types;
    Hooks m_hooks;
    PerView<CardRow> m_backs;
    PerView<CardRow> m_faces;
    PerView<CardRow> m_revealed;
    bool m_dealing = false;
};

} // namespace quorvel::zjh
