// The five hands on the table: their deal, their reveal, and the hand types and multiples beside them.
#pragma once

#include "games/hundreds/TableModel.h"
#include "table/CardSprite.h"

namespace quorvel {
class SoundManager;
}

namespace quorvel::hundreds {

class DealtHands {
public:
    // An area's reveal has come to the own amount, which belongs at that point.
    using AmountMoment = std::function<void(Area area, Point point)>;

    DealtHands(SoundManager& sound, const TableModel& model, Node root);

    void CreateAndSendCard(const FirstCards& firstCards);
    // Lays the hands down at once, for a player who joins a running round.
    void CreateCard(const std::vector<Hand>& hands);
    // Every area comes to its amount moment once, area 4 last, whichever hands the list holds.
    void SeeCard(const std::vector<Hand>& hands, const AmountMoment& amountMoment);
    void HideCardType() const;
    void ClearCard();

private:
    CardSprite addCard(int position, int index, Card card);
    // Whether the hand's third card turns, and so carries the hand's moments.
    bool setSeeCard(const Hand& hand, const AmountMoment& amountMoment) const;
    Point amountPoint(Area area) const;
    void setCardType(int position, int cardtype) const;
    void ResultMultiple(Area area) const;
    Picture typePicture(int position) const;
    Label multipleLabel(Area area) const;

    SoundManager& m_sound;
    const TableModel& m_model;
    Node m_root;
    Node m_types;
    std::array<std::array<CardSprite, TableCfg::CardCount>, positionCount> m_Card;
    // Holds the amount moments of the areas whose cards do not turn; it goes with the cards.
    Node m_pacer;
};

} // namespace quorvel::hundreds
