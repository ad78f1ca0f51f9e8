#include "games/hundreds/MenuLayer.h"

#include "games/hundreds/GameScene.h"
#include "routes/Hundreds.h"
#include "stage/Action.h"
#include "ui/UiServices.h"

namespace quorvel::hundreds {

namespace {

constexpr Point hidingPlace{0, 200};

Action slide(Point offset, Callback then)
{
    return sequence(moveBy(400ms, offset), delay(100ms), call(std::move(then)));
}

} // namespace

MenuLayer::MenuLayer(UiServices& services)
    : Dialog(services, "HundredsMenuLayer"), m_services(services), m_panel(find("bg")), m_rest(m_panel.position())
{
    find("pnlMask").onTap([this] {
        if (isTouch)
            closeUI();
    });
    onEntry("btnLeave", [this] {
        if (const auto table = g_scene.as<GameScene>())
            table->sendGameExit();
    });
    onEntry("btnRule", [this] { m_services.dialogs.showDialog(routes::RuleLayer); });
}

void MenuLayer::onEntry(const char* name, Callback action)
{
    find(name).onTap([this, action = std::move(action)] {
        if (!isTouch)
            return;
        m_services.ui.playClick();
        action();
        clearDialog();
    });
}

void MenuLayer::onShow(const Weak<Scene>& scene)
{
    g_scene = scene;
    m_panel.setPosition(m_rest + hidingPlace);
    m_panel.run(slide(-hidingPlace, [this] { isTouch = true; }));
}

void MenuLayer::closeUI()
{
    isTouch = false;
    m_panel.run(slide(hidingPlace, [this] { clearDialog(); }));
}

} // namespace quorvel::hundreds
