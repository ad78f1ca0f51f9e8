// A playing card on the table.
#pragma once

#include "stage/Action.h"
#include "stage/Widgets.h"
#include "wire/Card.h"

namespace quorvel {

// A handle like any other node's, anchored at its centre. The node's name is the name of the frame that it shows.
class CardSprite : public Picture {
public:
    static constexpr Size bigSize{118, 160};
    static constexpr Size smallSize{68, 92};

    using Picture::Picture;
    // A big card: `parent.add<CardSprite>(card)`. One of the wild card's rank shows its wild face.
    static CardSprite make(Stage& stage, Card card = {}, Card wildCard = {});

    const CardSprite& init(Card card, Card wildCard = {}) const;
    // A small card has no overlays.
    const CardSprite& initSmall(Card card) const;
    // Shows another big card, never a wild face, and leaves the overlays as they are.
    void setSpriteTex(Card card) const;

    const CardSprite& ShowGery(bool shown) const;
    const CardSprite& showBright(bool shown) const;
    bool isGrey() const;

    Card getNCardValue() const { return Card(tag()); }
    // Records a card without changing the picture.
    void setNCardValue(Card card) const { setTag(card.byte()); }

    // Turns edge-on, takes the face, and turns back.
    Action flipTo(Card card, Millis duration) const;

    static QString getCardString(Card card, bool isJoker = false);
    static QString getCardSmallString(Card card);

private:
    void showFrame(const QString& frame, Card card, bool wild, Size size) const;
};

// For a card that waits hidden at the dealer's hand: it shows after the wait, then flies to its place and size.
Action dealTo(Millis wait, Point target, double scale, Callback leaving, Millis flight = 100ms);

} // namespace quorvel
