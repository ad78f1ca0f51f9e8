/*
 * Keeps the choice within the enabled chips, so that a stake exists only while the chosen button
 * is enabled.
 */
#include "games/hundreds/ChipSelector.h"

namespace quorvel::hundreds {

void ChipSelector::setChipsTouchStutas(int count, bool isBanker)
{
    m_enabled = isBanker ? 0 : std::clamp(count, 0, TableCfg::ChipButtonCount);
    // The choice can fall but not rise: from 4, a count of 2 gives 2, and a later 5 leaves it
    // there.
    if (!isBanker)
        m_CurChipsIndex = std::clamp(m_enabled, 1, m_CurChipsIndex);
}

void ChipSelector::choose(int button)
{
    if (isEnabled(button))
        m_CurChipsIndex = button;
}

std::optional<Chips> ChipSelector::stake() const
{
    return isEnabled(m_CurChipsIndex) ? std::optional(value(m_CurChipsIndex)) : std::nullopt;
}

} // namespace quorvel::hundreds
