// The two panels that show a head with its marks, a name and chips: the own player's and the banker's.
#pragma once

#include "games/hundreds/PlayerInfo.h"
#include "stage/Widgets.h"

namespace quorvel {
struct UiServices;
}

namespace quorvel::hundreds {

// Shows the title of a valid membership, or hides the mark.
void showVipMark(const Picture& mark, int valid, int level);
// Replaces the mark that hangs on the frame's lower edge.
void showSVipMark(const Node& frame, int level, double scale);

class PlayerPanel {
public:
    PlayerPanel(UiServices& services, Node panel, double svipScale);

    void setInfo(const PlayerInfo& player);
    void setGold(Chips amount) const;
    QString goldText() const { return m_gold.text(); }
    void setVipInfo(const PlayerInfo& player) const;

    const Node& panel() const { return m_panel; }
    Node head() const { return m_panel.find("head"); }
    Picture vipMark() const { return m_panel.find<Picture>("imgVip"); }

private:
    UiServices& m_services;
    Node m_panel;
    Label m_gold;
    double m_svipScale;
    Uid m_uid = 0;
};

class BankerPanel {
public:
    struct Taps {
        std::function<void(Uid, Chips money)> head;
        Callback button;
    };

    BankerPanel(UiServices& services, const Node& root, const Taps& taps);

    void setBankInfo(const PlayerInfo& banker);
    void setBankMoney(Chips amount) const { m_player.setGold(amount); }
    void setBankVipInfo(const PlayerInfo& banker) const { m_player.setVipInfo(banker); }
    // Also unlocks a button that was locked by asking to step down.
    void setBankButton(bool isBanker) const;
    void showSteppingDown() const { drawButton("disabled", "hundreds_stepping_down", false); }

private:
    void drawButton(const QString& look, const QString& caption, bool touchable) const;

    UiServices& m_services;
    PlayerPanel m_player;
    Node m_systemDealer;
    Button m_button;
    std::optional<Uid> bankId;
    Chips bankMoney = 0;
};

} // namespace quorvel::hundreds
