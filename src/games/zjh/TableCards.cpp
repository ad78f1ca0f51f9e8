/*
 * Deals, flips, throws away and reveals the cards of a hand. Each view has three slots for backs
 * and three for faces, whose nodes hang in one layer, while the revealed cards hang in the widget
 * at a greater depth. The backs come from `SendCardAnimation`, or from `ShowCardToPoint` where no
 * deal is played; the flip, the throw and the reveal then work on them and turn or throw only
 * slots that hold one. Step and scale of the bottom view depend on `isSeated`. `clearCard` empties
 * all three rows and ends a running deal.
 */
#include "games/zjh/TableCards.h"

#include "services/Services.h"
#include "stage/Animation.h"

namespace quorvel::zjh {

namespace {

constexpr Millis dealStep = 100ms;
constexpr Millis flipHalf = 100ms;
constexpr double ownStep = 50;
constexpr double otherStep = 30;
constexpr double otherScale = 0.6;
constexpr double dealtScale = 0.1;

// Under the hand-type images.
constexpr int revealDepth = 5;

// The slot is emptied along with the removal, so that tests such as `hasFaces` read false at once.
void removeRow(CardRow& row)
{
    for (CardSprite& card : row)
        std::exchange(card, {}).remove();
}

} // namespace

TableCards::TableCards(Services& services, const Node& widget, Hooks hooks)
    : Lifetime(widget.owner()), m_services(services), m_widget(widget), m_layer(widget.add<Node>()),
      m_types(services, widget), m_hooks(std::move(hooks))
{
    m_layer.setName("layer_top");
    m_layer.setZOrder(2);
}

// For a spectator the bottom view is another player's seat, so it gets the narrow step and, in
// `scaleOf`, the small scale.
double TableCards::stepOf(int view) const
{
    return view == TableState::bottomView && m_hooks.isSeated() ? ownStep : otherStep;
}

double TableCards::scaleOf(int view) const
{
    return view == TableState::bottomView && m_hooks.isSeated() ? 1 : otherScale;
}

Point TableCards::firstCardAt(int view) const
{
    return TableCfg::dealTargets[view];
}

void TableCards::SendCardAnimation(const std::vector<int>& views, Callback done)
{
    // Emptying the layer takes the nodes of both rows with it, so the slots are reset too;
    // revealed cards lie outside the layer and stay until `clearCard` or the next reveal of their
    // view.
    m_layer.removeAllChildren();
    m_backs = {};
    m_faces = {};
    m_dealing = true;
    const int count = std::ssize(views);
    for (int c = 1; c <= CARD_COUNT_NORMAL; ++c) {
        for (int k = 1; k <= count; ++k) {
            const int view = views[k - 1];
            const bool spectatorsOwn = view == TableState::bottomView && !m_hooks.isSeated();
            const Point first = spectatorsOwn ? TableCfg::spectatorDealTarget : firstCardAt(view);
            const Point target = first + Point((c - 1) * stepOf(view), 0);

            const CardSprite card = m_hooks.createCard(m_layer, Card());
            card.setZOrder(c);
            card.setPosition(TableCfg::dealOrigin);
            card.setScale(dealtScale);
            card.hide();
            m_backs[view][c - 1] = card;

            // The running number sets the delay: with 5 views, the first card of the second round
            // is number 6 at 600 ms, and the last is number 15 at 1500 ms.
            const int index = (c - 1) * count + k;
            const bool last = c == CARD_COUNT_NORMAL && k == count;
            card.run(sequence(
                dealTo(index * dealStep, target, scaleOf(view), [this] { m_services.sound.playSound("sound_fapai"); }),
                call([this, last, done] {
                    if (!last)
                        return;
                    // Cleared before `done`, since `QiPaiAnimation` does nothing while the deal is
                    // on.
                    m_dealing = false;
                    done();
                })));
        }
    }
    // With no views there is no last card to report the end, so it is reported here.
    if (views.empty()) {
        m_dealing = false;
        done();
    }
}

void TableCards::ClearSitPlayerCard(const std::vector<int>& heldViews)
{
    for (const int view : allViews) {
        if (std::ranges::count(heldViews, view) == 0)
            removeRow(m_backs[view]);
    }
}

void TableCards::ShowCardToPoint(const std::vector<int>& views, bool visible)
{
    m_layer.removeAllChildren();
    m_backs = {};
    m_faces = {};
    for (const int view : views) {
        for (int j = 0; j < CARD_COUNT_NORMAL; ++j) {
            const CardSprite card = m_hooks.createCard(m_layer, Card());
            card.setZOrder(j + 1);
            card.setScale(scaleOf(view));
            card.setPosition(firstCardAt(view) + Point(j * stepOf(view), 0));
            card.setVisible(visible);
            m_backs[view][j] = card;
        }
    }
}

void TableCards::ShowOpenCard(const Hand& cards, bool grey)
{
    constexpr int own = TableState::bottomView;
    removeRow(m_faces[own]);
    for (int i = 0; i < CARD_COUNT_NORMAL; ++i) {
        const CardSprite& back = m_backs[own][i];
        if (!back)
            continue;
        const CardSprite face = m_hooks.createCard(m_layer, cards[i]);
        face.setZOrder(back.zOrder());
        face.setScale(back.scale());
        face.setPosition(m_backs[own][0].position());
        face.hide();
        face.ShowGery(grey);
        m_faces[own][i] = face;
        OpenCardAction(back, face, i + 1, stepOf(own), false);
    }
}

// The backs are hidden, not removed: `QiPaiAnimation` throws a face only where its back still
// exists.
void TableCards::layOwnFaces(const Hand& cards)
{
    constexpr int own = TableState::bottomView;
    removeRow(m_faces[own]);
    for (int i = 0; i < CARD_COUNT_NORMAL; ++i) {
        const CardSprite face = m_hooks.createCard(m_layer, cards[i]);
        face.setZOrder(i + 1);
        face.setScale(scaleOf(own));
        face.setPosition(firstCardAt(own) + Point(i * stepOf(own), 0));
        m_faces[own][i] = face;
        if (m_backs[own][i])
            m_backs[own][i].hide();
    }
}

// Back and face each take half of the turn. With step 50, backs at 0, 50 and 100 move by 100, 50
// and 0 while turning edge-on, then vanish; the faces go on from 270 to 360 degrees while moving
// by 0, 50 and 100 from the one place where the caller put them. Only an own flip reports its
// cards through `openCardCallback`; the reveal stays silent.
void TableCards::OpenCardAction(const CardSprite& back, const CardSprite& face, int index, double step, bool atReveal)
{
    back.run(sequence(spawn(moveBy(flipHalf, {(3 - index) * step, 0}), turn(flipHalf, 0, 90)), vanish(),
                      call([this, face, index, step, atReveal] {
                          if (!face)
                              return;
                          face.run(sequence(appear(),
                                            spawn(moveBy(flipHalf, {(index - 1) * step, 0}), turn(flipHalf, 270, 360)),
                                            call([this, index, atReveal] {
                                                if (!atReveal)
                                                    m_hooks.openCardCallback(index);
                                            })));
                      })));
}

// Each card flies to the dealer, shrinking, and is then put back on its place at full opacity and
// scale, so a folded hand stays on the seat. During a deal the call does nothing, and `grey` is
// not run either.
void TableCards::QiPaiAnimation(int view, std::optional<Hand> cards, HandType type, Callback grey)
{
    if (m_dealing)
        return;
    const bool own = view == TableState::bottomView && m_hooks.isSeated();
    const bool seen = own && hasFaces(view);
    for (int i = 0; i < CARD_COUNT_NORMAL; ++i) {
        const CardSprite card = seen ? m_faces[view][i] : m_backs[view][i];
        if (!card || (seen && !m_backs[view][i]))
            continue;
        const Point place = card.position();
        // Only the third card carries the flip, so that the type and the faces come once. It needs
        // an own hand not yet seen and known cards.
        const bool turnsOwn = own && !seen && i == CARD_COUNT_NORMAL - 1 && cards;
        card.run(sequence(spawn(fadeOut(200ms), moveTo(400ms, TableCfg::dealOrigin), scaleTo(400ms, dealtScale)),
                          call([this, card, place, view, grey, turnsOwn, cards, type] {
                              card.setPosition(place);
                              card.setOpacity(255);
                              card.setScale(scaleOf(view));
                              // Runs once for each card thrown, up to three times, so it must bear
                              // repeating.
                              grey();
                              if (turnsOwn) {
                                  m_types.GetCardType(type, m_hooks.isNewcomer && m_hooks.isNewcomer());
                                  ShowOpenCard(*cards, true);
                              }
                          })));
    }
}

void TableCards::OpenCardOnClick(int view, const Hand& cards, HandType type)
{
    m_types.OpenCardShowType(view, type);
    showTypeOverRow(view);
    for (const CardRow* row : {&m_backs[view], &m_faces[view]}) {
        for (const CardSprite& card : *row)
            card.hide();
    }
    if (view == TableState::bottomView)
        m_types.hideBanner();
    // The backs gather where the revealed row will lie, and turn from there. The row lies where the seat's cards were
    // dealt, beside the head: from the seat's card origin it would cover the head, its badges and the win plate.
    const double w = stepOf(view);
    const bool spectatorsOwn = view == TableState::bottomView && !m_hooks.isSeated();
    // One step before the first card, because the loop adds k + 1 steps: in view 0 with step 30
    // the places are 210, 240 and 270.
    const Point origin = (spectatorsOwn ? TableCfg::spectatorDealTarget : firstCardAt(view)) - Point(w, 0);
    for (int k = 0; k < CARD_COUNT_NORMAL; ++k) {
        const Point place(origin.x() + w * (k + 1), origin.y());
        for (const CardRow* row : {&m_backs[view], &m_faces[view]}) {
            if ((*row)[k])
                (*row)[k].setPosition(place);
        }
        if (m_backs[view][k])
            m_backs[view][k].show();
    }
    m_layer.setZOrder(2);
    // Without a first back the view shows its hand type but no cards.
    if (!m_backs[view][0])
        return;

    // Must match the shift in `showTypeOverRow`, or the type would no longer stand over the middle
    // card.
    const double shift = view == TableState::bottomView ? (m_hooks.isSeated() ? 10 : 30) : 0;
    for (int i = 0; i < CARD_COUNT_NORMAL; ++i) {
        std::exchange(m_revealed[view][i], {}).remove();
        const CardSprite face = m_hooks.createCard(m_widget, cards[i]);
        face.setZOrder(revealDepth);
        face.setScale(otherScale);
        face.setPosition(m_backs[view][0].position() + Point(shift, 0));
        face.hide();
        m_revealed[view][i] = face;
        if (m_backs[view][i])
            OpenCardAction(m_backs[view][i], face, i + 1, otherStep, true);
    }
}

void TableCards::showTypeOverRow(int view) const
{
    // Standing on the head of the revealed row, which is 60 points long at its scale: the foot of the row keeps the
    // seat's badge, the cards' corners stay in sight, and the place named for the type would cover the seat's head.
    const bool spectatorsOwn = view == TableState::bottomView && !m_hooks.isSeated();
    const Point first = spectatorsOwn ? TableCfg::spectatorDealTarget : firstCardAt(view);
    const double shift = view == TableState::bottomView ? (m_hooks.isSeated() ? 10 : 30) : 0;
    // The middle revealed card: for a spectator x is 585 + 30 + 30 = 645.
    m_types.placeLast(first + Point(shift + otherStep, CardSprite::bigSize.height() * otherScale / 2));
}

// The new card is taken as it stands: its parent, place, scale and depth are up to the caller.
void TableCards::replace(int view, int position, const CardSprite& card, bool isFace)
{
    CardSprite& slot = (isFace ? m_faces : m_backs)[view][position];
    slot.remove();
    slot = card;
}

void TableCards::CardVisible(int view, bool shown) const
{
    for (const CardRow* row : {&m_backs[view], &m_faces[view]}) {
        for (const CardSprite& card : *row)
            card.setVisible(shown);
    }
}

void TableCards::greyCards(int view, CardKind kind, bool grey) const
{
    for (const CardSprite& card : kind == CardKind::Backs ? m_backs[view] : m_faces[view])
        card.ShowGery(grey);
}

void TableCards::clearCard()
{
    for (const int view : allViews) {
        removeRow(m_backs[view]);
        removeRow(m_faces[view]);
        removeRow(m_revealed[view]);
    }
    // Catches cards of the layer that no slot holds any more.
    m_layer.removeAllChildren();
    // A deal whose cards are gone never reports its end.
    m_dealing = false;
}

} // namespace quorvel::zjh
