/*
 * Draws a card by way of showFrame, which picks the picture, sets the size and records what is
 * shown: the frame in the node's name, the card in its tag. Big cards also get two hidden overlays
 * as children, which ShowGery, showBright and isGrey look up by name. dealTo builds the separate
 * action that flies a card to its place.
 */
#include "table/CardSprite.h"

#include "stage/Stage.h"

namespace quorvel {

namespace {

// Each overlay's file name is also its node name, so `init` and the lookups must use the same
// constant.
const QString greyOverlay = "card_gery.png";
const QString brightOverlay = "card_bright.png";

} // namespace

CardSprite CardSprite::make(Stage& stage, Card card, Card wildCard)
{
    const CardSprite sprite(Picture::make(stage).state());
    sprite.init(card, wildCard);
    return sprite;
}

const CardSprite& CardSprite::init(Card card, Card wildCard) const
{
    const bool wild = card.isWildUnder(wildCard);
    showFrame(getCardString(card, wild), card, wild, bigSize);
    // Clears earlier overlays, so calling `init` again does not stack a second pair; other
    // children go too.
    removeAllChildren();
    for (const QString& name : {greyOverlay, brightOverlay}) {
        const Picture overlay = add<Picture>(name);
        overlay.setName(name);
        overlay.setPosition(centreOf(bigSize));
        overlay.hide();
    }
    return *this;
}

const CardSprite& CardSprite::initSmall(Card card) const
{
    removeAllChildren();
    showFrame(getCardSmallString(card), card, false, smallSize);
    return *this;
}

void CardSprite::setSpriteTex(Card card) const
{
    showFrame(getCardString(card), card, false, bigSize);
}

const CardSprite& CardSprite::ShowGery(bool shown) const
{
    // A small card has no overlays, hence findIfAny.
    findIfAny(greyOverlay).setVisible(shown);
    return *this;
}

const CardSprite& CardSprite::showBright(bool shown) const
{
    findIfAny(brightOverlay).setVisible(shown);
    return *this;
}

bool CardSprite::isGrey() const
{
    return findIfAny(greyOverlay).isVisible();
}

Action CardSprite::flipTo(Card card, Millis duration) const
{
    // Copies the handle, because the action runs later than this call and `*this` may be a
    // temporary.
    return flip(duration, [sprite = *this, card] { sprite.setSpriteTex(card); });
}

QString CardSprite::getCardString(Card card, bool isJoker)
{
    if (card.isBack())
        return "back.png";
    // A wild face depends on rank alone: rank 5 gives "Joker_5.png", while suit 2 and rank 5
    // otherwise give "big_2_5.png".
    return isJoker ? QString("Joker_%1.png").arg(card.rank())
                   : QString("big_%1_%2.png").arg(card.suit()).arg(card.rank());
}

QString CardSprite::getCardSmallString(Card card)
{
    return card.isBack() ? "small_back.png" : QString("small_%1_%2.png").arg(card.suit()).arg(card.rank());
}

// The theme paints every card, unless an update has brought a picture of the frame's name.
void CardSprite::showFrame(const QString& frame, Card card, bool wild, Size size) const
{
    // An empty handle stops here, before the stage is asked for.
    if (!*this)
        return;
    const QString painted = wild ? QString("wildcard/%1").arg(card.rank()) : QString("card/%1").arg(card.byte());
    setPicture(stage()->gallery().has(frame) ? frame : painted);
    set("width", size.width());
    set("height", size.height());
    // The name stays the frame's even when the `painted` picture is the one drawn.
    setName(frame);
    setNCardValue(card);
}

Action dealTo(Millis wait, Point target, double scale, Callback leaving, Millis flight)
{
    // It shows as it leaves, out of nothing: at its tenth at the deal's point it looked like a card left on the rail.
    return sequence(delay(wait), fadeTo(0ms, 0), appear(), call(std::move(leaving)),
                    spawn(moveTo(flight, target), scaleTo(flight, scale), fadeIn(flight)));
}

} // namespace quorvel
