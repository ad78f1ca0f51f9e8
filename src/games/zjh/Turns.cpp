/*
 * Passes the turn on and throws lost hands away; the bar follows whoever is next, and an
 * auto-follow bet takes the place of the own turn.
 */
#include "games/zjh/Turns.h"

#include "games/zjh/ActionBar.h"
#include "games/zjh/Seats.h"

namespace quorvel::zjh {

void Turns::onBarAfterTurn(std::optional<Seat> next)
{
    m_parts.variant.withdrawOwnTurn();
    if (!next || !m_state.isOwn(next)) {
        m_parts.bar.OtherBtnStutas();
        return;
    }
    if (const auto bet = autoFollowBet(m_state))
        m_follow(*bet);
    else
        m_parts.variant.offerOwnTurn();
}

void Turns::passTurn(std::optional<Seat> next)
{
    m_parts.seats.startTurnRing(next);
    onBarAfterTurn(next);
}

void Turns::throwAway(int view, std::optional<Hand> cards, HandType type)
{
    if (view == TableState::bottomView)
        m_parts.widget.find("Button_kanpai").hide();
    m_parts.cards.QiPaiAnimation(view, cards, type, [this, view] {
        // Asked when a card has landed, not at the throw: an own blind hand has no faces yet, so
        // its backs turn grey here and `ShowOpenCard` greys the faces.
        const bool seen = m_state.isOwnView(view) && m_parts.cards.hasFaces(view);
        m_parts.seats.setGreyNode(view, GreyPart::Both, seen ? CardKind::Faces : CardKind::Backs);
    });
}

} // namespace quorvel::zjh
