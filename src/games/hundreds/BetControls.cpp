/*
 * Draws the chip buttons from a ChipSelector, and lights, labels and opens the bet areas. In
 * ChipPanel a tap or a new enabled count changes the selector first, then draw() repaints every
 * button from it. BetAreas looks up its nodes once and reports a tap through the callback it was
 * given, without knowing the stake.
 */
#include "games/hundreds/BetControls.h"

#include "core/Formats.h"
#include "games/hundreds/HundredsAnimation.h"

namespace quorvel::hundreds {

namespace {

constexpr double raise = 20;
constexpr int dimmed = 123;
// Marks the delayed end of the blinking on the root, so that ClearBetEffect() can cancel it.
constexpr int blinkEndTag = 1;

} // namespace

ChipPanel::ChipPanel(const Formats& formats, Node panel) : m_formats(formats), m_panel(std::move(panel))
{
    for (int number = 1; number <= TableCfg::ChipButtonCount; ++number) {
        button(number).onTap([this, number] {
            m_selector.choose(number);
            draw();
        });
    }
    draw();
}

// No draw() is needed: position, opacity and glow depend on the enabled count and the choice, not
// on the values.
void ChipPanel::setChipsInfo(const ChipSelector::Values& values)
{
    m_selector.setChipsInfo(values);
    for (int number = 1; number <= TableCfg::ChipButtonCount; ++number) {
        button(number).setFace(TableCfg::getChipsButton(m_selector.value(number)));
        button(number).setTitle(m_formats.getStringGoldToBairen(m_selector.value(number)));
    }
}

void ChipPanel::setChipsTouchStutas(int count, bool isBanker)
{
    m_selector.setChipsTouchStutas(count, isBanker);
    draw();
}

Button ChipPanel::button(int number) const
{
    return m_panel.find<Button>(QString("btnChip%1").arg(number));
}

// For example, with button 5 chosen and the count falling to 3, the choice becomes 3: chip 3
// stands 20 higher and glows, while 4 and 5 are dimmed and take no touch.
void ChipPanel::draw() const
{
    for (int number = 1; number <= TableCfg::ChipButtonCount; ++number) {
        const Button chip = button(number);
        chip.setTouchEnabled(m_selector.isEnabled(number));
        chip.setOpacity(m_selector.isEnabled(number) ? 255 : dimmed);
        chip.setPosition(TableCfg::ChipsNormalPoint[number] + Point(0, m_selector.isRaised(number) ? raise : 0));
        chip.find("glow").setVisible(m_selector.isRaised(number));
    }
}

BetAreas::BetAreas(const Formats& formats, Node root, const std::function<void(Area)>& tapped)
    : m_formats(formats), m_root(std::move(root))
{
    for (const Area area : Area::all()) {
        const Node panel = m_root.find(QString("area%1").arg(area.number()));
        m_areas[area] = {panel, panel.find("light"), panel.find<Label>("txtTotal"), panel.find<Label>("txtOwn")};
        panel.setTag(area.plot());
        // The area is lit only while the finger is down or moving. Any other phase puts the light
        // out, and only Ended counts as a tap.
        panel.setTouchHandler([light = m_areas[area].light, area, tapped](const Touch& touch) {
            light.setVisible(touch.phase == Touch::Phase::Began || touch.phase == Touch::Phase::Moved);
            if (touch.phase == Touch::Phase::Ended)
                tapped(area);
        });
    }
    // Betting starts closed, until setTouchBet(true).
    setTouchBet(false);
}

void BetAreas::setTouchBet(bool on) const
{
    for (const Parts& area : m_areas)
        area.panel.setTouchEnabled(on);
}

void BetAreas::setBetArea(Area area) const
{
    const Node& light = m_areas[area].light;
    // A blink still running would otherwise go on beside the new one.
    light.stopAllActions();
    light.show();
    HundredsAnimation::BetGuang(light);
}

void BetAreas::ResultPoltEffect(const PerArea<AreaOutcome>& outcomes) const
{
    for (const Area area : Area::all()) {
        if (outcomes[area].result == AreaResult::Won)
            setBetArea(area);
    }
    // The areas stop together. Clearing earlier also cancels this timer, so that it can't cut
    // short a later blink.
    HundredsAnimation::DelayFunc(
        m_root, TableCfg::GameEndSeeCardTime::resultEffectTime, [this] { ClearBetEffect(); }, blinkEndTag);
}

void BetAreas::ClearBetEffect() const
{
    m_root.stopActions(blinkEndTag);
    for (const Parts& area : m_areas) {
        area.light.stopAllActions();
        area.light.hide();
        // A blink can be stopped at any opacity, and the press highlight only switches visibility,
        // so full opacity is restored here.
        area.light.setOpacity(255);
    }
}

void BetAreas::ClearBetText() const
{
    for (const Area area : Area::all()) {
        setBetText(area, 0);
        setSelfText(area, 0);
    }
}

// Zero gives an empty text, which is how ClearBetText() blanks the labels.
QString BetAreas::amountText(Chips amount) const
{
    return amount > 0 ? m_formats.number_format(amount) : QString();
}

} // namespace quorvel::hundreds
