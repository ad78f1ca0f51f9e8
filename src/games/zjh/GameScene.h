// The card-exchange table: once a hand, a player who has seen his cards may pay to swap one of them on his turn.
// The cards given away lie face up in a row until the hand is cleared.
#pragma once

#include "games/zjh/GameScene_jindian.h"

namespace quorvel::zjh {

class GameScene : public GameScene_jindian {
public:
    explicit GameScene(Services& services);

    void onSocketRemandCards(int index) override;
    void onSocketChangeCardsSuccess(const Exchange& exchange) override;

    void ShowChangeButton(bool show);
    void ShowChangeData(bool show) const;
    Chips changemoney() const { return m_changemoney; }

private:
    void setRoomConfigSpecial(const Snapshot& room) override;
    void clearSpecialCard() override;
    void openCardCallback(int index) override;
    void onOwnCards(const ShownHand& hand) override;
    void offerOwnTurn() override;
    void withdrawOwnTurn() override;
    Bet autoFollowAfterBet(int) const override { return table().call(); }
    void onRejoined(const Snapshot& room) override;

    void setChangeData(const Hand& cards) const;
    void addToRow(Card card);
    Point nextRowPlace() const;

    Chips m_changemoney = 0;
    std::vector<CardSprite> OldChangeCardList;
    HandType selfType = 0;
    Node m_button;
    Node m_panel;
};

} // namespace quorvel::zjh
