// The state of the five chip buttons: their values, how many are enabled, and which one is chosen.
#pragma once

#include "games/hundreds/Records.h"

namespace quorvel::hundreds {

// Buttons count from 1. The choice changes only by a tap, or when fewer chips are enabled than it needs.
class ChipSelector {
public:
    using Values = decltype(ChipsInfo::betNum);

    void setChipsInfo(const Values& values) { m_ChipsConfig = values; }
    // The banker has no chip enabled and none raised, and finds the earlier choice again afterwards.
    void setChipsTouchStutas(int count, bool isBanker);
    void choose(int button);

    Chips value(int button) const { return m_ChipsConfig.at(button - 1); }
    bool isEnabled(int button) const { return button >= 1 && button <= m_enabled; }
    bool isRaised(int button) const { return button == m_CurChipsIndex && isEnabled(button); }
    // What a tap on an area bets: nothing while no chip is enabled.
    std::optional<Chips> stake() const;

private:
    Values m_ChipsConfig{};
    int m_enabled = TableCfg::ChipButtonCount;
    int m_CurChipsIndex = 1;
};

} // namespace quorvel::hundreds
