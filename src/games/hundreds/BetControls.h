// What the player bets with: the five chip buttons and the four areas.
#pragma once

#include "games/hundreds/ChipSelector.h"
#include "stage/Widgets.h"

namespace quorvel {
class Formats;
}

namespace quorvel::hundreds {

class ChipPanel {
public:
    ChipPanel(const Formats& formats, Node panel);

    void setChipsInfo(const ChipSelector::Values& values);
    void setChipsTouchStutas(int count, bool isBanker);
    std::optional<Chips> stake() const { return m_selector.stake(); }

private:
    Button button(int number) const;
    void draw() const;

    const Formats& m_formats;
    Node m_panel;
    ChipSelector m_selector;
};

class BetAreas {
public:
    BetAreas(const Formats& formats, Node root, const std::function<void(Area)>& tapped);

    void setTouchBet(bool on) const;
    // The area's highlight blinks until it is cleared.
    void setBetArea(Area area) const;
    // The areas that beat the banker blink for a while.
    void ResultPoltEffect(const PerArea<AreaOutcome>& outcomes) const;
    void ClearBetEffect() const;

    void setBetText(Area area, Chips total) const { m_areas[area].total.setText(amountText(total)); }
    void setSelfText(Area area, Chips own) const { m_areas[area].own.setText(amountText(own)); }
    void ClearBetText() const;

private:
    struct Parts {
        Node panel;
        Node light;
        Label total;
        Label own;
    };

    QString amountText(Chips amount) const;

    const Formats& m_formats;
    Node m_root;
    PerArea<Parts> m_areas;
};

} // namespace quorvel::hundreds
