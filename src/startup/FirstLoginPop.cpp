/*
 * Lays the districts out as pages of flags and keeps the tapped one until it is confirmed. The
 * choice lives in m_selected and its highlight in m_selectedFrame, which change together.
 * Confirming saves the district, puts it and its language in force, and only then runs the
 * callback that lets the start go on.
 */
#include "startup/FirstLoginPop.h"

#include "ui/UiServices.h"

namespace quorvel {
namespace {

constexpr int flagsPerRow = 4;
constexpr int flagsPerPage = 8;

// Takes a slot from 0 to 7, the upper row first: slot 5 is the second of the lower row, at (330,
// 105).
Point placeOnPage(int slot)
{
    return {110.0 + 220 * (slot % flagsPerRow), slot < flagsPerRow ? 325.0 : 105.0};
}

} // namespace

FirstLoginPop::FirstLoginPop(UiServices& services)
    : Dialog(services, "fristLoginPop"), m_services(services), m_page(find<PageView>("popBg/page"))
{
    setStateItem();
    services.ui.onClick(find("btnClose"), {});
    UiMgr::addTouchEventListenerCCS(find("btnOk"), {.endedCall = [this](auto) { confirm(); }});
    for (const auto& [arrow, step] : {std::pair{"arrowLeft", -1}, {"arrowRight", 1}}) {
        // No bound is checked here, because setArrowShow hides the arrow that would lead past the
        // first or last page.
        const auto turn = [this, by = step](auto) { m_page.scrollToPage(m_page.page() + by); };
        UiMgr::addTouchEventListenerCCS(find(arrow), {.endedCall = turn});
    }
    m_page.onTurned([this](int index) { setArrowShow(index); });
}

void FirstLoginPop::setStateItem()
{
    Node page;
    for (int index = 0; const District& district : Districts) {
        // The ninth district has index 8 and so slot 0, which opens a second page.
        const int slot = index++ % flagsPerPage;
        if (slot == 0)
            page = m_page.append(find<Template>("countryItem"));
        const QString name = district.name;
        const Node item = find<Template>("iconBg").copy();
        page.addChild(item);
        item.setName(name);
        item.setPosition(placeOnPage(slot));
        item.find<Picture>("icon").setPicture("firstLoginPop/" + name + ".png");
        item.find<Label>("name").setText(m_services.texts("district_" + name));
        item.onTap([this, name, frame = item.find("select")] { setSelectRecShow(name, frame); });
    }
    setArrowShow(0);
}

// A second tap on the chosen flag leaves none chosen.
void FirstLoginPop::setSelectRecShow(const QString& district, const Node& frame)
{
    // With nothing chosen, m_selected is empty and equals no name, so a first tap always selects.
    const bool isSelectCancel = m_selected == district;
    m_selectedFrame.hide();
    m_selected = isSelectCancel ? std::nullopt : std::optional(district);
    m_selectedFrame = isSelectCancel ? Node() : frame;
    m_selectedFrame.show();
}

void FirstLoginPop::setArrowShow(int index) const
{
    find("arrowLeft").setVisible(index > 0);
    find("arrowRight").setVisible(index < m_page.count() - 1);
}

void FirstLoginPop::confirm()
{
    const auto district = resultOfSelected();
    if (!district)
        return m_services.ui.showToast(m_services.texts("select_your_country"));
    // This is the key that restoreDistrict reads at the next start.
    m_services.gameData.setGameData("district", *district);
    m_services.ui.playClick();
    m_services.publicUtils.setMyDistrict(*district);
    m_services.publicUtils.setLanguageByDistrict(*district);
    if (m_callback)
        m_callback();
    clearDialog();
}

} // namespace quorvel
