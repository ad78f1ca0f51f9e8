// The wild-card table: each hand the server names a card, and every card of its rank is wild.
#pragma once

#include "games/zjh/GameScene_jindian.h"

namespace quorvel::zjh {

class GameScene_laizi : public GameScene_jindian {
public:
    explicit GameScene_laizi(Services& services) : GameScene_jindian(services, Variant::Wild) {}

    void showLaizi(Card card) override;
    bool maySee() const override { return !JokerCard.isBack(); }
    Card wildCard() const override { return JokerCard; }

private:
    void setRoomConfigSpecial(const Snapshot& room) override;
    void clearSpecialCard() override;
    void JokerAnimation();
    void park(Card card);

    Card JokerCard;
    Node JokerCardSprite;
    // The reveal's own pieces, gone with the next clearing.
    std::vector<Node> m_reveal;
};

} // namespace quorvel::zjh
