#include "table/DropDownMenu.h"

#include "stage/Action.h"
#include "table/GameSceneBase.h"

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

void DropDownMenu::onShow()
{
    m_panel.setPosition(m_panel.position() + m_slide);
    m_panel.run(sequence(moveBy(slideTime, -m_slide), delay(settleTime), call([this] { m_isTouch = true; })));
}

void DropDownMenu::addItem(const QString& name, std::function<void(GameSceneBase&)> action)
{
    find(name).onTap([this, action = std::move(action)] {
        if (!m_isTouch)
            return;
        m_services.ui.playClick();
        clearDialog();
        if (const auto table = m_services.g_GameScene.as<GameSceneBase>())
            action(*table);
    });
}

void DropDownMenu::closeUI()
{
    if (std::exchange(m_isTouch, false))
        m_panel.run(sequence(moveBy(slideTime, m_slide), delay(settleTime), call([this] { clearDialog(); })));
}

} // namespace quorvel
