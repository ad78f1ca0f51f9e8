/*
 * Lays the community cards on the desk, at once for a hand already under way or in flight for a
 * new street, and marks the best hand at the end. The list of laid cards grows in slot order, so
 * its size is also the next free slot, which is how missing cards are found. Each animated step
 * takes a continuation and calls it even when there is nothing to lay, so a chain of steps does
 * not stall. Clearing empties the list, which a new flop needs before it can be laid.
 */
#include "games/dzpk/Board.h"

#include "games/dzpk/Rules.h"
#include "games/dzpk/TableCfg.h"
#include "services/Services.h"

namespace quorvel::dzpk {

using namespace TableCfg;

namespace {

constexpr Millis boardFlight = 300ms;
constexpr Millis boardRest = 200ms;
constexpr Millis flipTime = 200ms;
constexpr Millis flopTurning = 300ms;
// Dark on the gold plate: a light ink with an outline was lost on it.
constexpr QColor cardTypeInk(60, 30, 0);
// Slim enough at its size to fit between the board and the own cards.
constexpr Size centreCardTypeSize{150, 27};

} // namespace

Board::Board(Services& services, const Node& desk, const Node& roles)
    : Lifetime(desk.owner()), m_services(services), m_desk(desk)
{
    m_centreCardType = roles.add<NineSlice>("game/card_type_bg.png", centreCardTypeSize, QRectF(19, 14, 1, 1));
    m_centreCardType.setName("centreCardType");
    m_centreCardType.setAnchor(anchor::centre);
    m_centreCardType.setPosition(CENTRE_CARD_TYPE_POS);
    m_centreCardType.setScale(1.5);
    const Label centreText = m_centreCardType.add<Label>(QString(), 19, cardTypeInk);
    centreText.setBold(true);
    // markBest() finds the label by this name.
    centreText.setName("text");
    centreText.setAnchor(anchor::centre);
    centreText.setPosition(m_centreCardType.centre());
    centreText.setFitWidth(m_centreCardType.width() - 10);
    m_centreCardType.hide();
}

CardSprite Board::createCard(Card card) const
{
    return CardSprite::make(m_services.stage, card);
}

// Slots count from 0 whatever is already laid, so this expects an empty board. Cards beyond the
// board's size are ignored.
void Board::layJoined(const std::vector<Card>& cards)
{
    for (int slot = 0; const Card card : cards) {
        if (slot >= boardSize)
            break;
        const CardSprite sprite = createCard(card);
        m_desk.addChild(sprite);
        sprite.setPosition(PUBLIC_CARD_POS[slot++]);
        sprite.setScale(boardCardScale);
        m_cards.push_back(sprite);
    }
}

void Board::layStreet(int round, const std::vector<Card>& cards, Callback then)
{
    if (round == 1)
        return layFlop(cards, std::move(then));
    // The turn goes to the fourth slot and the river to the fifth.
    if (const int slot = round + 1; round == 2 || round == 3)
        return layCard(slot, slot < int(cards.size()) ? cards[slot] : Card(), std::move(then));
    then();
}

void Board::layCard(int slot, Card card, Callback then)
{
    // A slot off the board or a card without a face is skipped, and the sequence goes on at once.
    if (slot >= boardSize || card.isBack())
        return then();
    const CardSprite sprite = createCard(card);
    m_desk.addChild(sprite);
    sprite.setPosition(CARD_ORIGIN);
    sprite.setScale(0.1);
    // Listed before the flight starts, so a card still in the air already counts as laid for
    // layMissing() and is removed by clear().
    m_cards.push_back(sprite);
    sprite.run(sequence(spawn(moveTo(boardFlight, PUBLIC_CARD_POS[slot]), scaleTo(boardFlight, boardCardScale)),
                        delay(boardRest), call([this, then] {
                            m_services.sound.playSound("sound_fapai");
                            then();
                        })));
}

void Board::layFlop(const std::vector<Card>& cards, Callback then)
{
    // A flop needs three cards and an empty board; otherwise it is passed over and the
    // continuation runs straight away.
    if (cards.size() < 3 || !m_cards.empty())
        return then();
    for (int slot = 0; slot < 3; ++slot) {
        const CardSprite sprite = createCard(Card());
        m_desk.addChild(sprite);
        sprite.setPosition(CARD_ORIGIN);
        sprite.setScale(0.1);
        m_cards.push_back(sprite);
        // The three turn together; the last one to turn goes on.
        Action last = slot == 2 ? call([this, then] {
            m_services.sound.playSound("bairen/sound_kaipai");
            then();
        })
                                : call([] {});
        // All three fly face down to the first slot, rest there, then spread to their own slots
        // and turn over. The turning begins after 300 + 200 + 300 = 800 ms, and only the first
        // card plays the dealing sound, so it is heard once.
        sprite.run(sequence(spawn(moveTo(boardFlight, PUBLIC_CARD_POS[0]), scaleTo(boardFlight, boardCardScale)),
                            delay(boardRest), call([this, slot] {
                                if (slot == 0)
                                    m_services.sound.playSound("sound_fapai");
                            }),
                            moveTo(flopTurning, PUBLIC_CARD_POS[slot]), sprite.flipTo(cards[slot], flipTime),
                            std::move(last)));
    }
}

void Board::layMissing(const std::vector<Card>& cards, Callback then)
{
    // After the flop the laying goes on from slot 3. With fewer than three cards both steps fall
    // through to `then`.
    if (m_cards.empty())
        return layFlop(cards, [this, cards, then] { layFrom(cards, 3, then); });
    // With three cards laid and five known, this lays slots 3 and 4.
    layFrom(cards, int(m_cards.size()), std::move(then));
}

void Board::layFrom(const std::vector<Card>& cards, int slot, Callback then)
{
    if (slot >= int(cards.size()) || slot >= boardSize)
        return then();
    // Each card starts the next from its own continuation, so they land one after another. The
    // list is copied into the callback because the caller's may be gone by then.
    layCard(slot, cards[slot], [this, cards, slot, then] { layFrom(cards, slot + 1, then); });
}

void Board::markBest(const std::vector<Card>& best, int cardType) const
{
    for (const CardSprite& card : m_cards) {
        // Cards are matched by value, so a board card outside the best hand is dimmed. An empty
        // `best` dims the whole board.
        const bool bright = std::ranges::count(best, card.getNCardValue()) > 0;
        card.showBright(bright);
        card.ShowGery(!bright);
    }
    const QStringList names = m_services.texts.getLocalTable("dzpk_card_type");
    // Types count from 1 and names from 0, so type 1 shows names[0]. An unknown type, or one past
    // the end of the list, leaves the plate as it was.
    if (isKnownCardType(cardType) && cardType <= names.size()) {
        m_centreCardType.find<Label>("text").setText(names[cardType - 1]);
        m_centreCardType.show();
    }
}

void Board::clear()
{
    // The list is emptied before the sprites are removed, so the board already counts as empty
    // while they go.
    for (const CardSprite& card : std::exchange(m_cards, {}))
        card.remove();
    m_centreCardType.hide();
}

} // namespace quorvel::dzpk
