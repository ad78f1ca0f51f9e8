/*
 * Runs a table menu whose panel starts displaced by the slide distance, glides into place and only
 * then takes taps. m_isTouch gates both ways out: an item closes the menu at once and then acts on
 * the table, while a tap on the mask first plays the slide backwards.
 */
#include "table/DropDownMenu.h"

#include "stage/Action.h"
#include "ui/UiServices.h"

namespace quorvel {

namespace {

constexpr Millis slideTime = 400ms;
constexpr Millis settleTime = 100ms;

} // namespace

DropDownMenu::DropDownMenu(UiServices& services, const QString& layoutStem, double slide)
    : Dialog(services, layoutStem), m_services(services), m_panel(find("Image_1")), m_slide(0, slide)
{
    find("pnlMask").onTap([this] { closeUI(); });
}

void DropDownMenu::onShow(const TableMenuData& data)
{
    m_table = data.table;
    m_panel.setPosition(m_panel.position() + m_slide);
    m_panel.run(sequence(moveBy(slideTime, -m_slide), delay(settleTime), call([this] { m_isTouch = true; })));
}

void DropDownMenu::addItem(const QString& name, std::function<void(TableExits&)> action)
{
    find(name).onTap([this, action = std::move(action)] {
        if (!m_isTouch)
            return;
        m_services.ui.playClick();
        clearDialog();
        if (TableExits* table = m_table.get())
            action(*table);
    });
}

void DropDownMenu::closeUI()
{
    // The flag is tested and cleared in one step, so a second tap on the mask cannot start a
    // second slide.
    if (std::exchange(m_isTouch, false))
        m_panel.run(sequence(moveBy(slideTime, m_slide), delay(settleTime), call([this] { clearDialog(); })));
}

} // namespace quorvel
