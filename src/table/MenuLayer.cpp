#include "table/MenuLayer.h"

#include "table/GameSceneBase.h"

namespace quorvel {

MenuLayer::MenuLayer(UiServices& services) : DropDownMenu(services, "MenuLayer", 500)
{
    using enum TipsData::TableTag;
    addExit("Button_back", leave, &TableExits::SendExit);
    addExit("Button_changeTable", changeTable, &TableExits::SendChangeTable);
    addExit("Button_set", standUp, &TableExits::SendZhanQi);
    addItem("Button_paixing", [this](const GameSceneBase& table) { showHandRanks(table); });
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

} // namespace quorvel
