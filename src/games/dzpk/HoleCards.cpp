/*
 * Keeps the hole cards of each view and takes them through a hand: laid at once from a snapshot or
 * flown out by a deal, thrown in on a fold, turned at a showdown, marked for a winner and removed.
 * All of it works on m_cards, where a card is entered as soon as it is on a layer, so that
 * clearing also finds cards still in flight. The own cards lie face up on the role layer, the
 * others as backs on the card layer until reveal moves them. deal and reveal report their end
 * through a callback, also when there is nothing to show, because the hand's next step waits for
 * it.
 */
#include "games/dzpk/HoleCards.h"

#include "services/Services.h"

namespace quorvel::dzpk {

using namespace TableCfg;

namespace {

constexpr Millis dealFlight = 100ms;
// Half of foldTime, and both start together: a thrown-in card is out of sight midway on its
// flight.
constexpr Millis fadeTime = 200ms;
constexpr Millis foldTime = 400ms;
constexpr Millis flipTime = 200ms;
// Above the seats, below the hand-type plates.
constexpr int revealDepth = 30;
constexpr double revealScale = 0.5;
constexpr double revealAside = 16;

} // namespace

HoleCards::HoleCards(Services& services, const Seats& seats, const Node& cards, const Node& roles)
    : Lifetime(cards.owner()), m_services(services), m_seats(seats), m_cardLayer(cards), m_roleLayer(roles)
{}

CardSprite HoleCards::createCard(Card card) const
{
    return CardSprite::make(m_services.stage, card);
}

void HoleCards::keep(int view, const CardSprite& card)
{
    m_cards[view].push_back(card);
}

// Adds to what the view already holds, so the caller must have cleared it first. The second card
// lies 10 to the right of the first, which leaves both visible.
void HoleCards::addBackCards(int view)
{
    for (int i = 0; i < cardsNumber; ++i) {
        const CardSprite card = createCard(Card());
        m_cardLayer.addChild(card);
        card.setPosition(SEND_CARD_POS[view] + Point(10.0 * i, 0));
        card.setScale(otherCardScale);
        keep(view, card);
    }
}

// The own cards are drawn whatever the status, as many as the snapshot holds; the others get backs
// only while betting is on. The lists must be empty before, which onLoginSucc sees to with
// resetData.
void HoleCards::layJoined(const OwnCards& own)
{
    for (const PlayerInfo& player : m_seats.players()) {
        if (!player.isPlay)
            continue;
        const int view = m_seats.viewOf(*player.seatId);
        if (m_seats.isOwnView(view)) {
            for (int i = 0; i < int(own.cards.size()); ++i) {
                const CardSprite card = createCard(own.cards[i]);
                m_roleLayer.addChild(card, ownCardDepth);
                card.setPosition(ownCardPos(i));
                card.setScale(ownCardScale);
                keep(view, card);
            }
        } else if (m_seats.status() == TableStatus::Bet) {
            addBackCards(view);
        }
    }
}

void HoleCards::relay()
{
    clearAll();
    // While a deal is pending, deal lays the cards itself; backs put down now would stay under
    // them as extra cards.
    if (!m_seats.isHandRunning() || m_dealPending)
        return;
    for (const PlayerInfo& player : m_seats.players()) {
        if (player.inHand())
            addBackCards(m_seats.viewOf(*player.seatId));
    }
}

void HoleCards::deal(const OwnCards& own, const Node& flights, Callback then)
{
    std::vector<int> order;
    for (const PlayerInfo& player : m_seats.players()) {
        if (player.isPlay)
            order.push_back(m_seats.viewOf(*player.seatId));
    }
    const int n = int(order.size());
    // Dropped before the exit for an empty table too, or relay would go on waiting for a deal that
    // is over.
    m_dealPending = false;
    if (n == 0)
        return then();
    // One card to each player, then the second round, as at a real table.
    for (int i = 0; i < cardsNumber; ++i) {
        for (int k = 0; k < n; ++k) {
            const int view = order[k];
            const bool mine = m_seats.isOwnView(view);
            // Where no own card is known for this place, a blank one is dealt instead.
            const Card face = mine && i < int(own.cards.size()) ? own.cards[i] : Card();
            const CardSprite card = createCard(face);
            if (mine)
                m_roleLayer.addChild(card, ownCardDepth);
            else
                m_cardLayer.addChild(card);
            card.setPosition(CARD_ORIGIN);
            card.setScale(0.1);
            card.hide();
            keep(view, card);

            // Numbers the cards from 1 across both rounds to space their starts. With three
            // players, the first card of the second round has i = 1 and k = 0, so 1 * 3 + 0 + 1 =
            // 4, and it waits four steps.
            const int number = i * n + k + 1;
            const Point target = mine ? ownCardPos(i) : SEND_CARD_POS[view] + Point(10.0 * i, 0);
            card.run(dealTo(
                DEAL_STEP * number, target, mine ? ownCardScale : otherCardScale,
                [this] { m_services.sound.playSound("sound_fapai"); }, dealFlight));
        }
    }
    // When the last card has landed, even if the table was redrawn under the flying cards.
    flights.after(DEAL_STEP * (2 * n) + dealFlight, std::move(then));
}

// The cards of others fly off and are gone. The own ones return grey to where they lay, so the
// player still sees what he folded.
void HoleCards::throwIn(int view)
{
    const bool own = m_seats.isOwnView(view);
    for (const CardSprite& card : m_cards[view]) {
        const Action throwIn =
            spawn(fadeOut(fadeTime), moveTo(foldTime, CARD_ORIGIN), scaleTo(foldTime, own ? 0.1 : 0.2));
        if (own) {
            const Point place = card.position();
            card.run(sequence(throwIn, call([card, place] {
                                  card.setPosition(place);
                                  card.setScale(ownCardScale);
                                  card.setOpacity(255);
                                  card.ShowGery(true);
                              })));
        } else {
            card.run(sequence(throwIn, removeSelf()));
        }
    }
    // The list is emptied at once, while the sprites are still flying: reveal and markBest no
    // longer find them, and each removes itself on landing. The own cards stay listed, so clearAt
    // can remove them.
    if (!own)
        m_cards[view].clear();
}

void HoleCards::reveal(const GameResult& result, Callback then)
{
    // Shared, since the flip's end may come after this method has returned. It is emptied before
    // it runs, so it cannot run twice.
    auto shown = std::make_shared<Callback>(std::move(then));
    bool any = false;
    for (const SettleEntry& entry : result.settleInfo) {
        const PlayerInfo* player = m_seats.byUid(entry.uid);
        if (entry.isFold || m_seats.isSelf(entry.uid) || !player)
            continue;
        const int view = m_seats.viewOf(*player->seatId);
        std::vector<CardSprite>& cards = m_cards[view];
        // A hand that is not on the table as two cards cannot be turned.
        if (cards.size() < 2)
            continue;
        // All the flips start together and last equally long, so one signal is enough: with three
        // hands, six cards turn and only the second card of the first hand goes on.
        const bool first = !any;
        any = true;
        for (int i = 0; i < 2; ++i) {
            const CardSprite& card = cards[i];
            // Taken off the card layer before it joins the role layer, where it lies above the
            // seats. It stays in m_cards, so a reset still removes it.
            card.detach();
            m_roleLayer.addChild(card, revealDepth);
            card.setScale(revealScale);
            card.setPosition(REVEAL_POS[view] + Point(i == 0 ? -revealAside : revealAside, 0));
            const Card face = i < int(entry.handCards.size()) ? entry.handCards[i] : Card();
            card.run(first && i == 1 ? sequence(card.flipTo(face, flipTime), call([shown] {
                                                    if (const Callback run = std::exchange(*shown, {}))
                                                        run();
                                                }))
                                     : card.flipTo(face, flipTime));
        }
    }
    // With no hand to turn, no flip will report, so the callback runs here; otherwise the end of
    // the hand would stop at this step.
    if (!any && *shown)
        std::exchange(*shown, {})();
}

void HoleCards::markBest(const GameResult& result, std::optional<Seat> winner, const std::vector<Card>& best) const
{
    // The pots are paid one after another, so the marks of the previous winner go first. Folded
    // hands are passed over, which leaves the own folded cards grey.
    for (const SettleEntry& other : result.settleInfo) {
        const PlayerInfo* player = other.isFold ? nullptr : m_seats.byUid(other.uid);
        if (!player)
            continue;
        for (const CardSprite& card : m_cards[m_seats.viewOf(*player->seatId)]) {
            card.showBright(false);
            card.ShowGery(false);
        }
    }
    // A winner without a seat has no cards to mark; the old marks are gone all the same.
    if (!winner)
        return;
    for (const CardSprite& card : m_cards[m_seats.viewOf(*winner)]) {
        // Each card is either bright or grey: if only one of the two belongs to the best five,
        // that one lights up and the other is greyed.
        const bool bright = std::ranges::count(best, card.getNCardValue()) > 0;
        card.showBright(bright);
        card.ShowGery(!bright);
    }
}

void HoleCards::clearAt(int view)
{
    // The list is empty before the sprites go, so a second call finds nothing to remove.
    for (const CardSprite& card : std::exchange(m_cards[view], {}))
        card.remove();
}

void HoleCards::clearAll()
{
    for (int view = 1; view <= viewCount; ++view)
        clearAt(view);
}

} // namespace quorvel::dzpk
