/*
 * Keeps one sprite for each card of the five hands and takes them through the deal, the reveal and
 * the clearing. Both ways of laying cards go through addCard, which fills the slots of m_Card that
 * the reveal later turns. Results and odds are read from the model when a hand's type or multiple
 * appears, so the outcomes must be in the model before the reveal starts. The amount moments come
 * from a hand's last turning card or from timers on m_pacer, and ClearCard drops cards and timers
 * together.
 */
#include "games/hundreds/DealtHands.h"

#include "core/SoundManager.h"
#include "games/hundreds/HundredsAnimation.h"
#include "games/hundreds/ShowRules.h"

namespace quorvel::hundreds {

namespace {

constexpr Point amountBelowMultiple{0, -60};

// The first entry of sitUserStartPoint is not a hand's place, hence the shift by one: position 0
// reads entry 1 and position 4 reads entry 5. Each further card moves one card width along x.
Point placeOf(int position, int index)
{
    return TableCfg::sitUserStartPoint[position + 1] + Point(index * TableCfg::CardWidth, 0);
}

} // namespace

DealtHands::DealtHands(SoundManager& sound, const TableModel& model, Node root)
    : m_sound(sound), m_model(model), m_root(std::move(root)), m_types(m_root.find("cardTypes"))
{}

void DealtHands::CreateAndSendCard(const FirstCards& firstCards)
{
    for (int position = 0; position < positionCount; ++position) {
        for (int index = 0; index < TableCfg::CardCount; ++index) {
            const CardSprite card = addCard(position, index, Card());
            card.hide();
            card.setPosition(TableCfg::CardInitPoint);
            // The hands follow each other by 500 ms and the cards within a hand by 100 ms, so the
            // second card at position 2 starts after 1100 ms. Only the first card of a hand is
            // given its value; the others get a default Card and wait for the reveal.
            HundredsAnimation::SendCard(m_sound, card, placeOf(position, index), position * 500ms + index * 100ms,
                                        index == 0 ? firstCards[position] : Card());
        }
    }
}

// Walks every slot instead of the list, so each position gets its sprites even if the list has no
// hand for it.
void DealtHands::CreateCard(const std::vector<Hand>& hands)
{
    for (int position = 0; position < positionCount; ++position) {
        for (int index = 0; index < TableCfg::CardCount; ++index)
            addCard(position, index, getCard(hands, position, index)).setPosition(placeOf(position, index));
    }
}

CardSprite DealtHands::addCard(int position, int index, Card card)
{
    const CardSprite sprite = m_root.add<CardSprite>(card);
    sprite.setScale(position == bankerPosition ? 0.7 : 0.5);
    sprite.setZOrder(TableCfg::CardZorder);
    // The slot takes the new sprite before the old one is removed, so laying cards twice does not
    // leave a second set on the table.
    std::exchange(m_Card[position][index], sprite).remove();
    return sprite;
}

void DealtHands::SeeCard(const std::vector<Hand>& hands, const AmountMoment& amountMoment)
{
    PerArea<bool> turning{};
    for (const Hand& hand : hands) {
        const auto area = areaAt(hand.pos);
        // setSeeCard stands first in the condition because it must run for the banker's hand too,
        // which has no area.
        if (setSeeCard(hand, amountMoment) && area)
            turning[*area] = true;
    }
    // An area whose third card does not turn (the settlement left its hand out, or it lies face up already) still
    // comes to its amount when its reveal would have, so that the reveal ends with area 4 all the same.
    std::exchange(m_pacer, m_root.add<Node>()).remove();
    for (const Area area : Area::all()) {
        if (!turning[area])
            HundredsAnimation::DelayFunc(m_pacer, revealDelay(area.number()) + HundredsAnimation::amountAfterReveal,
                                         [this, area, amountMoment] { amountMoment(area, amountPoint(area)); });
    }
}

// The callbacks copy the hand, the area and amountMoment, since they run after this call has
// returned. The banker's hand gets only the sound and the type. hand.pos indexes m_Card directly,
// which holds because the decoder drops positions outside the table.
bool DealtHands::setSeeCard(const Hand& hand, const AmountMoment& amountMoment) const
{
    HundredsAnimation::RevealMoments moments;
    moments.turnStarts = [this] { m_sound.playSound("bairen/sound_kaipai"); };
    moments.typeShown = [this, hand] { setCardType(hand.pos, hand.cardtype); };
    if (const auto area = areaAt(hand.pos)) {
        moments.multipleShown = [this, area] { ResultMultiple(*area); };
        moments.amountShown = [this, area, amountMoment] { amountMoment(*area, amountPoint(*area)); };
    }
    bool thirdTurns = false;
    for (int index = 0; index < TableCfg::CardCount; ++index) {
        const bool isLast = index == TableCfg::CardCount - 1;
        // Cards that lie face up already, such as the first one dealt, are not turned again.
        if (const CardSprite& card = m_Card[hand.pos][index]; card && card.getNCardValue().isBack()) {
            // Only the last card carries the moments, so the sound, the type and the amount come
            // once for a hand and not once for each card.
            HundredsAnimation::SeeCard(revealDelay(hand.pos), card, index, hand.cards[index],
                                       isLast ? moments : HundredsAnimation::RevealMoments{});
            thirdTurns = thirdTurns || isLast;
        }
    }
    return thirdTurns;
}

Point DealtHands::amountPoint(Area area) const
{
    return multipleLabel(area).position() + amountBelowMultiple;
}

void DealtHands::setCardType(int position, int cardtype) const
{
    const auto area = areaAt(position);
    // The banker's position has no area and therefore no result, so its picture follows from the
    // hand type alone and never gets the winning pop below.
    const auto result = area ? std::optional(m_model.m_outcomes[*area].result) : std::nullopt;
    const Picture type = typePicture(position);
    type.setPicture(getStringCardType(cardtype, result));
    type.show();
    if (result == AreaResult::Won) {
        type.setScale(1.5);
        type.run(scaleTo(200ms, 1));
    }
    if (const QString sound = cardTypeSound(cardtype); !sound.isEmpty())
        m_sound.playSound(sound);
}

void DealtHands::ResultMultiple(Area area) const
{
    const AreaOutcome& outcome = m_model.m_outcomes[area];
    const Label label = multipleLabel(area);
    label.setText(QString("x%1").arg(outcome.odd));
    // The face depends on which side the viewer is on: the same result can be a gain for the
    // banker and a loss for a bettor. Odds of 3 read "x3".
    label.set("face", favours(outcome.result, m_model.isBanker()) ? "gain" : "loss");
    label.setVisible(showsMultiple(outcome, m_model.isBanker()));
    HundredsAnimation::Scale(label);
}

void DealtHands::HideCardType() const
{
    for (int position = 0; position < positionCount; ++position)
        typePicture(position).hide();
    for (const Area area : Area::all())
        multipleLabel(area).hide();
}

void DealtHands::ClearCard()
{
    std::exchange(m_pacer, {}).remove();
    // m_Card is emptied before the sprites go, so no slot keeps a handle to a removed card that a
    // later reveal could try to turn.
    for (auto& hand : std::exchange(m_Card, {})) {
        for (const CardSprite& card : hand)
            card.remove();
    }
}

Picture DealtHands::typePicture(int position) const
{
    return m_types.find<Picture>(QString("imgType%1").arg(position));
}

Label DealtHands::multipleLabel(Area area) const
{
    return m_types.find<Label>(QString("txtMultiple%1").arg(area.number()));
}

} // namespace quorvel::hundreds
