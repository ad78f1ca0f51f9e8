#include "table/MenuLayer.h"

#include "stage/Action.h"
#include "table/GameSceneBase.h"

namespace quorvel {

namespace {

constexpr Point slide{0, 500};
constexpr Millis slideTime = 400ms;
constexpr Millis settleTime = 100ms;

} // namespace

MenuLayer::MenuLayer(UiServices& services)
    : Dialog(services, "MenuLayer"), m_services(services), m_panel(find("Image_1"))
{
    using enum TipsData::TableTag;
    addExit("Button_back", leave, &TableExits::SendExit);
    addExit("Button_changeTable", changeTable, &TableExits::SendChangeTable);
    addExit("Button_set", standUp, &TableExits::SendZhanQi);
    addItem("Button_paixing", [this](const GameSceneBase& table) { showHandRanks(table); });
    find("pnlMask").onTap([this] { slideAway(); });
}

void MenuLayer::onShow()
{
    m_panel.setPosition(m_panel.position() + slide);
    m_panel.run(sequence(moveBy(slideTime, -slide), delay(settleTime), call([this] { m_isTouch = true; })));
}

void MenuLayer::addItem(const QString& name, std::function<void(GameSceneBase&)> action)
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

void MenuLayer::addExit(const QString& name, TipsData::TableTag question, void (TableExits::*send)())
{
    addItem(name, [this, question, send](GameSceneBase& table) {
        if (table.isInRunningHand())
            m_services.dialogs.showDialog(routes::TipsDialogS,
                                          {.winType = TipsData::WinType::tipsZJH, .tag = question});
        else
            (table.*send)();
    });
}

void MenuLayer::showHandRanks(const GameSceneBase& table) const
{
    if (table.sceneMark() == TableKind::Holdem)
        m_services.dialogs.showDialog(routes::CardTypeLayer);
    else
        m_services.dialogs.showDialog(table.hasWildCards() ? routes::TSPaiXingLayer : routes::PaiXingLayer);
}

void MenuLayer::slideAway()
{
    if (std::exchange(m_isTouch, false))
        m_panel.run(sequence(moveBy(slideTime, slide), delay(settleTime), call([this] { clearDialog(); })));
}

} // namespace quorvel
