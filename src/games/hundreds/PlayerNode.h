// One of the six seats: a mark to sit down on, or a player's head with marks, crown and chips.
#pragma once

#include "games/hundreds/PlayerInfo.h"
#include "stage/View.h"
#include "stage/Widgets.h"

namespace quorvel {
struct UiServices;
}

namespace quorvel::hundreds {

class PlayerNode : public View {
public:
    struct Taps {
        std::function<void(const PlayerNode&)> frame;
        std::function<void(const PlayerNode&)> vipMark;
    };

    PlayerNode(UiServices& services, Seat seat, const Taps& taps);

    void setUserInfo(const PlayerInfo& player);
    void setUnUser();
    // The entrance of a VIP.
    void EffectType(const PlayerInfo& player) const;
    void updateGold(Chips amount);
    // Changes only what is shown.
    void updateGoldstr(const QString& text) const { m_goldText.setText(text); }
    void showSVipHeadMark(int level) const;
    void setCrownVisible(bool visible) const { m_crown.setVisible(visible); }
    // A nod towards the middle of the table.
    void shakeHead() const;

    Seat seatId() const { return m_seatId; }
    // Nothing while the seat is empty.
    std::optional<Uid> uid() const { return m_uid; }
    Chips gold() const { return m_gold; }

private:
    void EnterEffect(int effect) const;
    Picture addPart(const QString& name, const QString& picture, int depth) const;

    UiServices& m_services;
    Seat m_seatId;
    std::optional<Uid> m_uid;
    Chips m_gold = 0;
    // A picture on its way ends with the stay of the player it shows.
    Lifetime m_stay{this};

    Picture m_crown;
    Node m_icon;
    Picture m_Unseat;
    Picture m_head;
    Picture m_vipImage;
    Picture m_nameBg;
    Label m_goldText;
};

} // namespace quorvel::hundreds
